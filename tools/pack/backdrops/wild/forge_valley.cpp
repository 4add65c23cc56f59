/*
 * Paints a swordsmith's valley with red cliffs, a waterfall, a burning furnace and an anvil. The
 * two helpers draw around a local origin that they set through the canvas, so the scene just
 * chooses where the centre or the foot goes. It calls them after the cliffs they stand on or
 * before. The furnace paints its chimney fire ahead of the brickwork that hides the base of the
 * flames.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/rock_line.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

// A rock that rests on the crag by a corner, where some boxer has left his mark: it invites a
// touch.
void fist_rock(Canvas& c, Vec centre) {
  // The named object holds the shifted frame until the function returns, so the coordinates below
  // are relative to the centre. With the centre at y 110 the rock's lowest corner lands at 153, a
  // little below the cliff edge near 147.
  const auto here = c.at(centre);
  halo(c, {0, 0}, 84, paint::white, 0.9);
  crag(c, {{-8, 43}, {-30, 30}, {-44, -4}, {-26, -36}, {14, -44}, {40, -22}, {34, 20}, {12, 43}},
       {.color = paint::dressed_stone, .ink = 0.8, .slab = {70, 90}});
  mist(c, {-2, 0}, 60, 66, 0.9, pale(paint::gamboge, 0.6));
  rock_inscription(c, "拳", {-2, -2}, 44);
  // Scaling one point twice gives a crack that aims at the centre: (22, -22) runs from (31.9,
  // -31.9) in to (18.7, -18.7).
  for (const Vec crack : {Vec{22, -22}, {-26, 14}, {20, 20}})
    c.stroke(weathered(c, {crack * 1.45, crack * 0.85}, 2, 5),
             {.width = 1.6, .taper = Taper::nail});
}

void furnace(Canvas& c, Vec foot) {
  const auto here = c.at(foot);
  plume(c, {{0, -140}, {14, -190}, {60, -236}, {90, -300}}, 76, pale(paint::grey_ink, 0.4), 0.5);
  flame(c, {0, -130}, 38, 40);
  ground_shadow(c, {6, 0}, 160, 0.4);
  // The doubled points make hard corners at the flat top. The shading below relies on the order of
  // the points, from the left foot over the top to the right foot.
  const Path body = curve({{-54, 0},
                           {-54, -44},
                           {-34, -88},
                           {-20, -112},
                           {-19, -130},
                           {-19, -130},
                           {19, -130},
                           {19, -130},
                           {20, -112},
                           {34, -88},
                           {54, -44},
                           {54, 0}});
  form(c, body, pale(mix(paint::umber, paint::cinnabar, 0.25), 0.3), 1.4);
  {
    // The courses run out to 56 on both sides, wider than the body, and need this clip to trim
    // them. It has to end before the lid, which reaches 24 to the side where the neck reaches 19.
    const auto inside = c.clip(body);
    double stagger = 0;
    // The stagger flips between 0 and 8, half the brick's width of 16, so the joints start at -56
    // in one course and at -48 in the next.
    for (double y = -120; y < 0; y += 10, stagger = 8 - stagger) {
      rule(c, curve({{-56, y - 2}, {0, y + 2}, {56, y - 2}}), 0.8, 0.45);
      for (double x = stagger - 56; x < 56; x += 16) rule(c, {{x, y + 1}, {x, y + 10}}, 0.7, 0.35);
    }
    // The last 45 percent of the outline is the right flank, and the clip keeps the inner half of
    // this wide stroke.
    c.stroke(part_of(body, 0.55, 1), {.width = 40, .opacity = 0.4, .dry = 0.4, .soft = 3});
  }
  block(c, box({-24, -134}, {24, -126}), paint::dark_wood);
  form(c, curve({{-22, 0}, {-20, -32}, {0, -48}, {20, -32}, {22, 0}}), paint::lacquer, 2);
  flame(c, {0, -1}, 36, 42);
}

}  // namespace

void paint_forge_valley(Canvas& c) {
  constexpr Rgb red_rock = pale(mix(paint::cinnabar, paint::ochre, 0.75), 0.4);
  graded_sky(c, pale(paint::ochre, 0.55), paint::paper, 240);
  constexpr Stone far{.ink = 0.45, .top = red_rock, .tint = 0.6, .craggy = 2};
  mountain(c, {350, 96}, 170, 210, far);
  mountain(c, {220, 130}, 160, 180, far);
  constexpr Crag rock{.color = red_rock, .shade = paint::lacquer, .ink = 0.9, .slab = {76, 40}};
  crag(c, {{-15, 50}, {60, 60}, {104, 100}, {112, 190}, {150, 310}, {-15, 310}}, rock);
  crag(c,
       {{420, 310},
        {444, 220},
        {456, 164},
        {484, 147},
        {540, 150},
        {566, 176},
        {615, 168},
        {615, 310}},
       rock);
  fist_rock(c, {500, 110});
  // The fall starts at y 176 and is 130 long, so it ends about where the brook begins; the later
  // mist hides the join.
  waterfall(c, {572, 176}, 13, 130);
  mist(c, {300, 296}, 420, 70);
  plain(c, {{-20, 300}, {300, 296}, {620, 302}}, pale(red_rock, 0.25), pale(paint::silk, 0.2));
  brook(c, {{576, 300}, {548, 330}, {590, 380}, {690, 430}}, 50, 130, pale(paint::azurite, 0.6));
  mist(c, {572, 302}, 120, 40, 1);
  furnace(c, {140, 326});

  // The anvil under its roof, with a blade still red.
  straw_shelter(c, {300, 320}, 130, 66);
  ground_shadow(c, {302, 322}, 80, 0.3);
  form(c, {{283, 322}, {286, 304}, {314, 304}, {317, 322}}, paint::timber);
  block(c, {{288, 304}, {292, 297}, {272, 289}, {320, 288}, {318, 295}, {308, 298}, {312, 304}},
        paint::grey_ink);
  halo(c, {298, 284}, 30, paint::gamboge, 0.7);
  c.stroke({{330, 284}, {278, 286}},
           {.width = 4, .color = paint::cinnabar, .taper = Taper::tip, .blend = Blend::cover});
  // Nearer swords stand taller: y 324 gives 62 and y 400 gives 100. The last one goes in before
  // the bank, whose edge then covers its point.
  for (const Vec at : {Vec{390, 324}, {424, 336}, {456, 318}, {488, 338}, {36, 400}})
    planted_sword(c, at, (at.y - 200) * 0.5, c.chance.around(0, 8));
  bank(c, {{-40, 396}, {80, 404}, {200, 440}, {330, 486}}, 110, {.top = paint::umber});
  boulder(c, {96, 432}, 84, 42, {.top = red_rock});
  pebbles(c, {200, 336}, {26, 6}, 14, deep(paint::grey_ink, 0.4));
  pebbles(c, {380, 410}, {110, 40}, 8, red_rock);
  leafy_tree(c, {56, 62}, 56, 0.6);
  tussocks(c, {520, 380}, {30, 40}, 5);
}

}  // namespace lanchuan::pack
