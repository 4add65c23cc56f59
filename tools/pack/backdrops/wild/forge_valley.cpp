#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {
namespace {

// A rock that rests on the crag by a corner, with the print of a fist in it: it invites a touch.
void fist_rock(Canvas& c, Vec centre) {
  const auto here = c.at(centre);
  halo(c, {0, 0}, 76, paint::white, 0.7);
  crag(c, {{-12, 40}, {-34, 18}, {-36, -16}, {-14, -38}, {20, -36}, {37, -8}, {30, 24}, {10, 40}},
       {.color = paint::dressed_stone, .ink = 0.8, .slab = {70, 90}});
  halo(c, {0, 0}, 36, paint::gamboge, 0.9);
  const auto dent = [&](const Path& outline) {
    c.wash(outline, {.color = deep(paint::umber, 0.3), .opacity = 0.85, .rim = 0.6});
  };
  for (const Vec knuckle : {Vec{-13, -5}, {-4.4, -8}, {4.4, -7.5}, {13, -4}})
    dent(ellipse(knuckle, 3.9, 9.5));
  dent(blob({{-18, 7}, {-6, 5}, {7, 6}, {6, 12}, {-10, 15}}));
}

void furnace(Canvas& c, Vec foot) {
  const auto here = c.at(foot);
  plume(c, {{0, -140}, {14, -190}, {60, -236}, {90, -300}}, 76, pale(paint::grey_ink, 0.4), 0.5);
  open_fire(c, {0, -130}, 40);
  ground_shadow(c, {6, 0}, 160, 0.4);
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
    const auto inside = c.clip(body);
    double stagger = 0;
    for (double y = -120; y < 0; y += 10, stagger = 8 - stagger) {
      rule(c, curve({{-56, y - 2}, {0, y + 2}, {56, y - 2}}), 0.8, 0.45);
      for (double x = stagger - 56; x < 56; x += 16) rule(c, {{x, y + 1}, {x, y + 10}}, 0.7, 0.35);
    }
    c.stroke(part_of(body, 0.55, 1), {.width = 40, .opacity = 0.4, .dry = 0.4, .soft = 3});
  }
  block(c, box({-24, -134}, {24, -126}), paint::dark_wood);
  form(c, curve({{-22, 0}, {-20, -32}, {0, -48}, {20, -32}, {22, 0}}), paint::lacquer, 2);
  open_fire(c, {0, -1}, 40);
}

}  // namespace

void paint_forge_valley(Canvas& c) {
  constexpr Rgb red_rock = pale(mix(paint::cinnabar, paint::ochre, 0.62), 0.3);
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
  waterfall(c, {572, 176}, 13, 130);
  mist(c, {300, 296}, 420, 70);
  plain(c, {{-20, 300}, {300, 296}, {620, 302}}, pale(red_rock, 0.25), pale(paint::silk, 0.2));
  trail(c, {{576, 300}, {540, 330}, {580, 380}, {640, 430}}, 50, 130, pale(paint::azurite, 0.5));
  furnace(c, {140, 326});

  // The anvil under its roof, with a blade still red.
  straw_shelter(c, {300, 320}, 130, 66);
  ground_shadow(c, {302, 322}, 80, 0.3);
  form(c, {{283, 322}, {286, 304}, {314, 304}, {317, 322}}, paint::timber);
  block(c, {{288, 304}, {292, 297}, {272, 289}, {320, 288}, {318, 295}, {308, 298}, {312, 304}},
        paint::grey_ink);
  halo(c, {298, 284}, 30, paint::gamboge, 0.8);
  c.stroke({{330, 284}, {278, 286}},
           {.width = 4, .color = paint::cinnabar, .taper = Taper::tip, .blend = Blend::cover});
  for (const Vec at :
       {Vec{392, 322}, {420, 330}, {450, 318}, {474, 334}, {44, 400}, {78, 420}, {490, 430}})
    planted_sword(c, at, (at.y - 200) * 0.5, c.chance.around(0, 14));
  pebbles(c, {200, 336}, {26, 6}, 14, deep(paint::grey_ink, 0.4));
  pebbles(c, {300, 410}, {260, 50}, 12, red_rock);
  tussocks(c, {520, 380}, {30, 40}, 5);
}

}  // namespace lanchuan::pack
