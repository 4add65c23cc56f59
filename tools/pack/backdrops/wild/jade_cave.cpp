/*
 * Paints a jade statue on a lotus seat inside a dim cave, with water in front. The statue is
 * assembled from overlapping pieces by two helpers, one for solid shapes and one for lines, so the
 * drawing order is what puts sleeves, hands and hair in front of or behind each other. The scene
 * lays the back wall, arch and light first, then places the statue in a shifted and enlarged
 * frame. Dark rock in front and a final dimming close the picture.
 */
#include "backdrops/wild/places.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

// These are the light and dark ends of the shading in carve; the dark one also colours the seat.
constexpr Rgb jade = mix(paint::white, paint::malachite, 0.12);
constexpr Rgb jade_shade = mix(paint::white, paint::malachite, 0.6);

constexpr Rgb jade_hair = deep(paint::malachite, 0.5);

// Fills a shape, then outlines it. The fill turns from light to dark between x -12 and 34 of the
// current frame, not of the shape, so the statue's pieces share one light from the left. Full
// opacity with cover blending lets a later piece hide an earlier one.
void carve(Canvas& c, const Path& outline) {
  c.wash(outline, {.color = jade,
                   .opacity = 1,
                   .wobble = 0.1,
                   .mottle = 0,
                   .turns_to = jade_shade,
                   .turning = {{-12, 0}, {34, 0}},
                   .blend = Blend::cover});
  c.stroke(
      closed(outline),
      {.width = 0.7, .color = deep(paint::malachite, 0.3), .opacity = 0.7, .taper = Taper::none});
}

// Smooths the points, so callers pass just a few. It also draws the belt, the sword's guard and
// the eyes and brows, which is why the width can be set.
void fold(Canvas& c, const Path& through, double width = 0.9) {
  c.stroke(curve(through),
           {.width = width, .color = deep(paint::malachite, 0.45), .opacity = 0.75});
}

// A lady in court dress, with a sword held low. She stands on the origin.
void statue(Canvas& c) {
  // Mirrored by side and painted first, so that these strips hang behind the figure.
  for (const double side : {-1.0, 1.0}) {
    c.stroke(curve({{side * 14, -112},
                    {side * 32, -96},
                    {side * 30, -62},
                    {side * 44, -36},
                    {side * 38, -12}}),
             {.width = 5, .color = jade_shade, .blend = Blend::cover});
  }
  c.fill(blob({{-8, -140}, {8, -140}, {11, -116}, {-10, -116}}), jade_hair);  // hair down her back
  carve(c, curve({{-9, -96},
                  {-13, -66},
                  {-13, -28},
                  {-25, 0},
                  {-25, 0},
                  {0, 2},
                  {28, 0},
                  {28, 0},
                  {16, -28},
                  {14, -66},
                  {9, -96}}));
  // The factors grow from 0.6 at the waist to 2 at the hem, so the folds fan out with the skirt: x
  // = 9 goes from 5.4 to 18.
  for (const double x : {-7.0, -2.0, 4.0, 9.0})
    fold(c, {{x * 0.6, -88}, {x + 1, -50}, {x * 1.1, -22}, {x * 2, 0}});
  carve(c, box({-2.8, -130}, {2.8, -116}));
  carve(c, curve({{-4, -122},
                  {-14, -116},
                  {-11, -102},
                  {-9, -92},
                  {-9, -92},
                  {9, -92},
                  {9, -92},
                  {11, -102},
                  {14, -116},
                  {4, -122},
                  {0, -115}}));
  fold(c, {{5, -121}, {-1, -109}, {-7, -100}});
  fold(c, {{-9, -97}, {0, -96}, {9, -97}}, 2.4);
  // One sleeve is drawn to her breast; the other arm hangs with the sword.
  carve(c, curve({{13, -117},
                  {19, -104},
                  {22, -88},
                  {20, -58},
                  {20, -58},
                  {8, -72},
                  {3, -100},
                  {3, -100},
                  {11, -99},
                  {11, -108}}));
  fold(c, {{10, -96}, {14, -80}, {18, -66}});
  carve(c, blob({{5, -98}, {-1, -103}, {-2, -108}, {4, -104}}));
  // The blade comes before the guard, the hand and the sleeve, in that order, so that the fist
  // closes over the hilt and the cuff over the wrist.
  c.stroke({{-25, -80}, {-56, -28}}, {.width = 3.2,
                                      .color = paint::white,
                                      .opacity = 1,
                                      .taper = Taper::tip,
                                      .blend = Blend::cover});
  // The guard crosses the blade at nearly a right angle: the directions (10, 6) and (-31, 52) have
  // a dot product of 2.
  fold(c, {{-34, -76}, {-29, -73}, {-24, -70}}, 2.2);
  carve(c, ellipse({-26, -79}, 3, 4));
  carve(c, curve({{-13, -117},
                  {-20, -103},
                  {-28, -84},
                  {-28, -84},
                  {-21, -76},
                  {-17, -56},
                  {-17, -56},
                  {-12, -80},
                  {-11, -104}}));
  carve(c, blob({{0, -125.5}, {-6, -130}, {-7.5, -139}, {0, -146}, {7.5, -139}, {6, -130}}));
  // Two buns and a cap of hair go over the finished head. The cap's underside rises to -142 in the
  // middle, which leaves the face bare.
  for (const Path& hair : {ellipse({-4, -154}, 4.5, 6.5), ellipse({4.5, -153}, 4.5, 6),
                           blob({{0, -142},
                                 {-5, -139.5},
                                 {-8, -134},
                                 {-9, -143},
                                 {0, -150},
                                 {9, -143},
                                 {8, -134},
                                 {5, -139.5}})})
    c.fill(hair, jade_hair);
  c.stroke({{-11, -151}, {13, -147}},
           {.width = 1.3, .color = paint::gamboge, .blend = Blend::cover});
  for (const double side : {-1.0, 1.0}) {
    fold(c, {{side * 1.3, -135.4}, {side * 3.2, -134.8}, {side * 5, -135.8}}, 1.1);
    fold(c, {{side * 1.3, -138}, {side * 3.2, -138.6}, {side * 5, -138}}, 0.5);
  }
  c.stroke({{-1.6, -129.3}, {1.6, -129.3}}, {.width = 1.2, .color = paint::rouge});
}

}  // namespace

void paint_jade_cave(Canvas& c) {
  constexpr Rgb teal = mix(paint::malachite, paint::indigo, 0.55);
  crag(c, box({60, 20}, {540, 330}),
       {.color = pale(teal, 0.15), .ink = 0.45, .slab = {50, 130}, .moss = 0});
  halo(c, {300, 190}, 190, pale(paint::malachite, 0.5), 0.5);
  plain(c, {{-20, 300}, {300, 292}, {620, 300}}, pale(teal, 0.2), pale(teal, 0.55));
  constexpr Crag middle{.color = pale(teal, 0.3), .ink = 0.75, .moss = 0.2};
  rock_arch(c,
            {{150, 316},
             {132, 230},
             {146, 130},
             {210, 62},
             {320, 44},
             {420, 76},
             {462, 160},
             {456, 250},
             {440, 316}},
            middle);
  // These points follow the arch's roof, such as (210, 60) against its (210, 62), so a change to
  // the arch must be carried over here.
  stalactites(c, {{156, 116}, {210, 60}, {260, 50}}, 66, middle);
  stalactites(c, {{350, 52}, {420, 74}, {448, 124}}, 70, middle);
  light_shaft(c, {326, 30}, {374, 30}, {206, 360}, {374, 360}, 0.33);

  // This disc sits behind the head: with the statue's foot at 285 and its scale of 1.15, a face at
  // about -137 comes to y 127. It has to be painted before the statue.
  orb(c, {300, 132}, 34, pale(paint::malachite, 0.72));

  // Her lotus seat, and the cushion on which visitors kneel.
  ground_shadow(c, {300, 316}, 150, 0.4);
  block(c, box({256, 300}, {344, 316}), jade_shade);
  // The outer petals come first and the middle one last, so that it overlaps its neighbours. For x
  // = 40 the petal stands at 332 and is turned by 32.
  for (const double x : {-40.0, 40.0, -27.0, 27.0, -14.0, 14.0, 0.0}) {
    const auto petal = c.at({300 + x * 0.8, 302}, 1, x * 0.8);
    carve(c, curve({{-5, 0}, {-8, -9}, {0, -19}, {0, -19}, {8, -9}, {5, 0}}));
  }
  {
    // The frame's origin becomes the statue's feet. At y 285 the hem falls across the tips of the
    // petals, which reach up to about 283.
    const auto here = c.at({300, 285}, 1.15);
    statue(c);
  }
  ground_shadow(c, {302, 352}, 80, 0.35);
  form(c, ellipse({300, 345}, 31, 10), paint::gold);
  // The rings keep one ratio of height to width, so they seem to lie flat on the cushion: 26 gives
  // 6.76 and 10 gives 2.6.
  for (const double ring : {26.0, 18.0, 10.0})
    rule(c, closed(ellipse({300, 343}, ring, ring * 0.26)), 0.7, 0.5);

  brook(c, {{590, 350}, {470, 380}, {330, 420}, {250, 500}}, 90, 420,
        pale(mix(paint::azurite, teal, 0.5), 0.2));
  constexpr Crag near{.color = deep(teal, 0.12), .shade = paint::ink, .moss = 0.4};
  crag(c,
       {{-15, -15}, {130, -15}, {74, 70}, {44, 200}, {58, 330}, {120, 440}, {130, 495}, {-15, 495}},
       near);
  crag(c,
       {{500, -15},
        {615, -15},
        {615, 495},
        {490, 495},
        {510, 410},
        {560, 320},
        {566, 170},
        {540, 70}},
       near);
  flurry(c, {300, 200}, {120, 110}, 30, 1.3, paint::white);
  // This comes last so that it dims the foreground rock as well.
  gloom(c, 0.3, paint::indigo);
}

}  // namespace lanchuan::pack
