/*
 * Builds each piece from a few flat shapes and rods, laid mostly from back to front so that nearer
 * parts cover the joints of farther ones. Heights are negative, since y grows downwards from the
 * floor. The chair, trestle, throne, hassock and spear rack are drawn at a fixed size and scaled
 * to the one asked for; table only moves the origin, and the others work in the caller's
 * coordinates. The value returned by c.at is kept in a local for as long as the piece is being
 * painted.
 */
#include "parts/furniture.hpp"

#include "parts/mounting.hpp"

namespace lanchuan::pack {

void table(Canvas& c, Vec foot, double width, double height, Rgb wood) {
  const auto here = c.at(foot);
  const double half = width / 2, depth = height * 0.2, leg = 1 + height * 0.04;
  ground_shadow(c, {0, -depth * 0.4}, width * 1.15);
  // The back legs stand closer to the middle, at 0.74 of the half width against 0.86, and stop a
  // fifth of the height above the floor. That makes the table look deep without any perspective
  // being worked out.
  for (const double side : {-1.0, 1.0}) {
    const double back = side * half * 0.74, front = side * half * 0.86;
    block(c, box({back - leg * 0.8, -height}, {back + leg * 0.8, -depth}), deep(wood, 0.2), 0.6);
    block(c, box({front - leg, -height}, {front + leg, 0}), wood, 0.7);
    const Vec corner{front - side * leg, -height * 0.84};
    form(c,
         Path{corner} + curve({corner + Vec{-side * height * 0.26, 0},
                               corner + Vec{-side * height * 0.08, height * 0.07},
                               corner + Vec{0, height * 0.22}}),
         wood, 0.5);
  }
  block(c, box({-half * 0.92, -height}, {half * 0.92, -height * 0.84}), wood, 0.7);
  // The far edge is shorter and higher than the near one. The front board comes after it and
  // covers the near edge.
  block(c,
        {{-half, -height},
         {-half * 0.87, -height - depth},
         {half * 0.87, -height - depth},
         {half, -height}},
        pale(wood, 0.25), 0.8);
  block(c, box({-half, -height}, {half, -height * 0.93}), wood, 0.7);
}

void draped_table(Canvas& c, const Room& room, Vec foot, double width, double height, Rgb cloth) {
  const Vec corner = foot - Vec{width / 2, height};
  ground_shadow(c, foot, width * 1.2);
  solid(c, room, corner, foot + Vec{width / 2, 0}, 0.1, cloth);
  for (double x = 8; x < width; x += 13) {
    c.stroke({corner + Vec{x, height}, corner + Vec{x + c.chance.around(0, 2), height * 0.3}},
             {.width = 2.5, .opacity = 0.2, .taper = Taper::tip, .dry = 0.5});
  }
  block(c, box(corner, corner + Vec{width, height * 0.26}), mix(cloth, paint::gold, 0.75), 0.7);
  for (double x = 14; x < width - 8; x += 24)
    cloud_curl(c, corner + Vec{x, height * 0.13}, height * 0.22, deep(cloth, 0.2), 0.8);
}

void counter(Canvas& c, const Room& room, Vec foot, double width, double height) {
  const Vec corner = foot - Vec{width / 2, height};
  ground_shadow(c, foot, width * 1.15);
  solid(c, room, corner, foot + Vec{width / 2, 0}, 0.1, room.wood);
  // The panels are stretched to fill the front exactly: a width of 200 gives 4 panels of 50. Below
  // 24 the count rounds to 0 and the front stays plain.
  const double panels = std::round(width / 48), each = width / panels;
  for (double i = 0; i < panels; ++i) {
    form(c,
         notched({corner + Vec{i * each + 6, 13}, corner + Vec{(i + 1) * each - 6, height - 9}}, 5),
         pale(room.wood, 0.25), 0.6);
  }
  solid(c, room, corner - Vec{5, 0}, corner + Vec{width + 5, 6}, 0.13, paint::dark_wood);
}

void chair(Canvas& c, Vec foot, double height, Rgb wood) {
  // The figures below are for a chair about 80 high, so a height of 40 halves everything, the
  // thickness of the rods included.
  const auto here = c.at(foot, height / 80);
  form(c, blob({{-5, -76}, {5, -76}, {4, -58}, {5, -38}, {-5, -38}, {-4, -58}}), wood, 0.6);
  rod(c, curve({{-23, -79}, {-15, -76.5}, {0, -79.5}, {15, -76.5}, {23, -79}}), 2.8, wood);
  for (const double side : {-1.0, 1.0}) rod(c, {{side * 15, -77}, {side * 17, -38}}, 2.8, wood);
  // A small table serves as seat and legs, and brings the shadow with it. It must follow the back,
  // whose posts end at -38, just below the far edge of the seat at -39.6.
  table(c, {0, 0}, 44, 33, wood);
  rod(c, {{-19, -7}, {19, -7}}, 2.4, wood);
  for (const double side : {-1.0, 1.0}) {
    rod(c, curve({{side * 16, -56}, {side * 22, -53}, {side * 23, -48}, {side * 20, -35}}), 2.6,
        wood);
  }
}

void trestle(Canvas& c, Vec foot, double width, Rgb wood) {
  const auto here = c.at(foot, width / 80);
  ground_shadow(c, {0, 0}, 86);
  for (const double side : {-1.0, 1.0}) {
    rod(c, {{side * 25, -24}, {side * 26, -4}}, 3, deep(wood, 0.25));
    rod(c, {{side * 28, -24}, {side * 34, 0}}, 3.6, wood);
  }
  // The seat comes last, because it hides the tops of all four legs at -24.
  block(c, {{-40, -23}, {-40, -27}, {-37, -30}, {37, -30}, {40, -27}, {40, -23}}, wood, 0.8);
}

void throne(Canvas& c, Vec foot, double height, Rgb wood, Rgb cushion) {
  const auto here = c.at(foot, height / 100);
  // Only the right half, from the crest down to the arm; the mirrored copy closes the back. Points
  // given twice hold the curve to a corner.
  const Path side = curve({{0, -100},
                           {13, -97},
                           {22, -88},
                           {22, -88},
                           {38, -86},
                           {44, -72},
                           {44, -72},
                           {55, -68},
                           {55, -54},
                           {52, -34}});
  ground_shadow(c, {0, 0}, 140, 0.3);
  form(c, reversed(side) + mirrored(side), wood, 1);
  inlay(c, reversed(side) + mirrored(side), 2.6);
  form(c, rounded({{-27, -80}, {27, -36}}, 9), cushion, 0.8);
  cloud_curl(c, {-2, -59}, 24, paint::gold, 0.9);
  block(c, {{-54, -28}, {-46, -38}, {46, -38}, {54, -28}}, pale(cushion, 0.15));
  for (const double way : {-1.0, 1.0}) {
    // A scale of -1 across flips the drawing, so one set of figures serves both arms. It ends with
    // each pass, or the second flip would build on the first.
    const auto half = c.at({0, 0}, {way, 1});
    cloud_curl(c, {39, -58}, 14, paint::gold, 0.9);
    form(c, blob({{52, -30}, {52, -46}, {60, -55}, {68, -48}, {61, -42}, {61, -30}}), paint::gold);
    form(c, blob({{42, -20}, {61, -22}, {62, -10}, {57, 0}, {46, 0}, {52, -8}}), wood);
  }
  block(c, box({-61, -29}, {61, -16}), wood);
  for (double x = -48; x < 50; x += 19) cloud_curl(c, {x, -22.5}, 11, paint::gold, 0.9);
}

void hassock(Canvas& c, Vec foot, double width, Rgb color) {
  const auto here = c.at(foot, width / 50);
  ground_shadow(c, {0, -2}, 60);
  form(c, ellipse({0, -6}, 25, 8), deep(color, 0.18), 0.7);
  form(c, ellipse({0, -10}, 24, 6.5), color, 0.6);
  for (const double radius : {6.0, 12.0, 18.0})
    rule(c, arc({0, -10}, radius, radius * 0.26, 20, 350), 0.5, 0.4);
}

void folding_screen(Canvas& c, Vec foot, Vec size, int leaves,
                    const std::function<void()>& picture) {
  Path hem;
  // One more point than there are leaves, with every other one raised by 7 for the folds. Four
  // leaves on a width of 200 put them at -100, -50, 0, 50 and 100.
  for (int i = 0; i <= leaves; ++i)
    hem.push_back(foot + Vec{size.x * (1.0 * i / leaves - 0.5), i % 2 == 0 ? 0.0 : -7.0});
  const Vec up{0, -size.y};
  ground_shadow(c, foot, size.x * 1.1);
  // The picture is painted once through the outline of all the leaves. The tints and frames
  // follow, so that the folds show over it.
  opening(c, hem + reversed(shifted(hem, up)), picture);
  for (std::size_t i = 1; i < hem.size(); ++i) {
    const Vec left = hem[i - 1], right = hem[i];
    c.wash({left, right, right + up, left + up},
           {.color = paint::ochre, .opacity = i % 2 == 0 ? 0.12 : 0.3});
    block(c, {left, right, right + up * 0.15, left + up * 0.15}, paint::dark_wood);
    rod(c, closed({left, right, right + up, left + up}), 3);
  }
}

void spear_rack(Canvas& c, Vec foot, double width, double height) {
  const auto here = c.at(foot, height / 150);
  // The width is converted into the units of a rack 150 high, because the scale will shrink it
  // again. A rack 200 wide and 100 high has a half of 150 here, which comes out as 100.
  const double half = width / 2 * 150 / height;
  const Rgb steel = pale(paint::tile, 0.5);
  ground_shadow(c, {0, 0}, half * 2.4);
  bool halberd = false;
  for (double x = 11 - half; x < half - 5; x += 17, halberd = !halberd) {
    const auto one = c.at({x, -6}, 1, c.chance.around(0, 1.5));
    rod(c, {{0, 0}, {0, -120}}, 2.4, halberd ? paint::dark_wood : paint::timber);
    form(c,
         halberd ? blob({{-2, -112}, {6, -117}, {8, -134}, {-3, -152}, {-3, -152}, {-1, -132}})
                 : Path{{0, -118}, {3.6, -126}, {0, -146}, {-3.6, -126}},
         steel, 0.6);
    c.stroke({{0, -117}, {-1, -98}},
             {.width = 7, .color = paint::cinnabar, .dry = 0.5, .blend = Blend::cover});
  }
  // The rails and posts follow the weapons, so that the shafts stand behind them.
  for (const double y : {-8.0, -68.0})
    rod(c, {{-half - 4, y}, {half + 4, y}}, 5, paint::red_timber);
  for (const double x : {-half, half}) rod(c, {{x, 0}, {x, -78}}, 5, paint::red_timber);
}

void straw(Canvas& c, Vec centre, double width) {
  c.wash(ellipse(centre, width * 0.42, width * 0.08),
         {.color = pale(paint::ochre, 0.2), .opacity = 0.8, .soft = 6, .blend = Blend::cover});
  for (double i = 0; i < width * 1.5; ++i) {
    // An even draw of the distance, not of the area, crowds the stalks towards the middle. The
    // next line flattens the heap to 0.22 so that it lies on the floor.
    const Vec off = heading(c.chance.between(0, 360)) * c.chance.between(0, width * 0.48);
    const Vec at = centre + Vec{off.x, off.y * 0.22}, way = heading(c.chance.around(0, 34)) * 11;
    c.stroke({at - way, at + way},
             {.width = 1.1,
              .color = c.chance.happens(0.3) ? paint::umber : pale(paint::gamboge, 0.35),
              .blend = Blend::cover});
  }
}

}  // namespace lanchuan::pack
