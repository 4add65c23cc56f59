/*
 * Paints the small signs of the world map and picks the right one by the name of the place.
 * map_landmark moves the canvas to the foot of the sign, searches its table for the name and calls
 * the painter beside it. The painters therefore take only a canvas and draw round {0, 0}, with y
 * negative upward. They build their pictures from a few shared pieces, such as house, temple and
 * map_peak, and paint from back to front, so the order of calls decides what is hidden. Peaks and
 * trees also draw on the canvas's chance, so two signs from one painter can differ.
 */
#include "backdrops/towns/map_signs.hpp"

#include "backdrops/wild/traces.hpp"
#include "parts/monuments.hpp"
#include "parts/street.hpp"

namespace lanchuan::pack {
namespace {

constexpr Rgb thatch = paint::gold;
constexpr Rgb snow_shade = pale(paint::azurite, 0.4);

// Drawn on a grid where the width counts as 16, then scaled. The walls take 12 of it and the eaves
// 20, so a house of width 20 has walls 15 across, eaves 25 across and a ridge about 14 up.
void house(Canvas& c, Vec foot, double width, Rgb walls = paint::white, Rgb tiles = paint::indigo) {
  const auto here = c.at(foot, width / 16);
  block(c, box({-6, -6}, {6, 0}), walls, 0.6);
  c.fill(box({-1.4, -4.2}, {1.4, 0}), paint::lacquer);
  // The roof comes down to -5.4, just over the top of the walls at -6, so no gap shows between
  // them.
  block(c,
        {{-10, -7.4},
         {-7, -7.8},
         {-4.5, -11.5},
         {4.5, -11.5},
         {7, -7.8},
         {10, -7.4},
         {7, -5.4},
         {-7, -5.4}},
        tiles, 0.6);
}

// The upper hall is painted first and the lower roof hides its base. For a width of 20 it stands
// 9.6 up, while the lower ridge reaches about 14.
void temple(Canvas& c, Vec foot, double width, Rgb tiles = paint::gamboge) {
  house(c, foot - Vec{0, width * 0.48}, width * 0.78, paint::cinnabar, tiles);
  house(c, foot, width, paint::cinnabar, tiles);
}

// Despite the name there are three peaks, the tallest first and two lower ones before it. A height
// of 46 gives others of about 31 and 23.
void twin_peaks(Canvas& c, double height, Rgb top, Rgb below = paint::malachite) {
  map_peak(c, {-3, 0}, 34, height, top, below);
  map_peak(c, {14, 1}, 26, height * 0.68, top, below);
  map_peak(c, {-16, 2}, 22, height * 0.5, top, below);
}

// The two peaks barely meet at the middle, which leaves room there for what the valley holds.
void valley(Canvas& c, Rgb top) {
  map_peak(c, {-14, 0}, 26, 25, top);
  map_peak(c, {15, 0}, 26, 20, top);
}

// Goes from the far wall through the houses to the near wall, the gate tower and last the dark
// gateway. Each step covers the base of the one before it.
void walled_town(Canvas& c) {
  block(c, {{-23, -5}, {-16, -18}, {16, -18}, {23, -5}}, paint::silk, 1.8);
  house(c, {-11, -10}, 10);
  house(c, {11, -10}, 10);
  // Eleven battlements. The step of 4.35 brings the right edge of the last one to 23, level with
  // the end of the wall, and the near wall then covers their feet.
  for (double x = -23; x < 22; x += 4.35) block(c, box({x, -10}, {x + 2.5, -7}), paint::tile, 0.4);
  block(c, {{-24, 0}, {-23, -8}, {23, -8}, {24, 0}}, pale(paint::tile, 0.4), 0.7);
  temple(c, {0, -8}, 15, paint::indigo);
  c.fill(arc({0, 0}, 3, 6, 180, 360), paint::ink);
}

void shaolin(Canvas& c) {
  map_peak(c, {-12, 0}, 30, 24, paint::azurite);
  pagoda(c, {16, 0}, 27, 5);
  temple(c, {0, 0}, 20);
}

void mountain_sect(Canvas& c) {
  twin_peaks(c, 33, paint::azurite);
  temple(c, {5, 0}, 14, paint::indigo);
}

void sect_at_the_foot(Canvas& c) {
  map_peak(c, {-16, 0}, 24, 14, paint::azurite);
  map_peak(c, {17, 0}, 24, 16, paint::azurite);
  house(c, {0, 0}, 18, paint::cinnabar);
}

void summit(Canvas& c) { twin_peaks(c, 46, paint::indigo, paint::azurite); }
void snow_peaks(Canvas& c) { twin_peaks(c, 33, paint::white, snow_shade); }

void sect_in_the_snow(Canvas& c) {
  snow_peaks(c);
  house(c, {4, 0}, 14, paint::cinnabar);
}

void fire_altar(Canvas& c) {
  house(c, {0, 0}, 20, paint::white, paint::cinnabar);
  for (const double x : {-21.0, 17.0}) pennant(c, {x, 0}, 15, 9, paint::gamboge);
}

void black_cliff(Canvas& c) {
  twin_peaks(c, 34, paint::ink, paint::grey_ink);
  // Set 26 up, so that the house sits high on the main peak and not at its foot.
  house(c, {-3, -26}, 11, paint::cinnabar, paint::ink);
}

void manor(Canvas& c) {
  map_tree(c, {-21, -2}, paint::cinnabar);
  house(c, {-11, -3}, 14);
  house(c, {12, -3}, 14);
  // The main house comes last and stands 3 lower than the wings, so it overlaps both.
  house(c, {0, 0}, 20);
}

void escort_agency(Canvas& c) {
  house(c, {-4, 0}, 20);
  pennant(c, {12, 0}, 17, 11, paint::gamboge);
}

void home(Canvas& c) {
  map_tree(c, {-15, -1}, paint::sap_green);
  house(c, {0, 0}, 18, paint::white, thatch);
}

void three_pagodas(Canvas& c) {
  for (const double x : {-13.0, 13.0}) pagoda(c, {x, 0}, 27, 5);
  pagoda(c, {0, 0}, 40, 7);
}

void dark_valley(Canvas& c) {
  valley(c, paint::indigo);
  for (const double x : {-4.0, 4.0}) map_tree(c, {x, 0}, deep(paint::malachite, 0.6));
}

void flower_valley(Canvas& c) {
  map_peak(c, {0, 0}, 44, 19, paint::malachite);
  for (const double x : {-18.0, -7.0, 6.0, 17.0}) map_tree(c, {x, 0}, paint::rouge);
}

void forge(Canvas& c) {
  valley(c, paint::umber);
  // The smoke starts at -9, inside the kiln, which is 12 high and painted next. It then seems to
  // rise from the top.
  c.stroke(curve({{0, -9}, {-2, -16}, {3, -22}, {0, -30}}), {.width = 3, .opacity = 0.35});
  form(c, arc({0, 0}, 7, 12, 180, 360), paint::ochre, 0.6);
  c.fill(arc({0, 0}, 3, 6, 180, 360), paint::cinnabar);
}

void sword_tomb(Canvas& c) {
  // The blade goes in before the mound, which covers its lower end, so the sword looks driven into
  // the earth.
  block(c, {{-1.3, -4}, {-1.3, -13}, {1.3, -13}, {1.3, -4}}, paint::white, 0.6);
  rule(c, {{-4, -13}, {4, -13}}, 1.6, 1);
  rule(c, {{0, -13}, {0, -18}}, 1.6, 1);
  form(c, arc({0, 0}, 11, 6, 180, 360), paint::tile, 0.6);
}

void ruined_temple(Canvas& c) {
  map_tree(c, {14, 0}, paint::ochre);
  // From here on the picture is turned by -7. The tree is already painted and stays upright, while
  // the house and the hole in its roof tilt together.
  const auto leaning = c.at({-2, 0}, 1, -7);
  house(c, {0, 0}, 20, paint::ochre, paint::grey_ink);
  // The hole begins at -15, just above the ridge at about -14.4, so it breaks the line of the
  // roof.
  c.fill({{1, -15}, {3, -9}, {5, -11}, {8, -10}, {6, -15}}, paint::silk);
}

void cave(Canvas& c) {
  twin_peaks(c, 28, paint::azurite);
  c.fill(arc({-1, 0}, 5.5, 10, 180, 360), deep(paint::indigo, 0.7));
}

void ferry(Canvas& c) { sampan(c, {4, -3}, 30, true); }

}  // namespace

// Makes an uneven peak from one outline, mirrored by chance and with its points shifted a little.
// The base is 1.1 times the width. The height must not be 0, since the shading divides by it.
void map_peak(Canvas& c, Vec foot, double width, double height, Rgb top, Rgb below) {
  const auto here = c.at(foot);
  const double side = c.chance.happens(0.5) ? -1 : 1;
  Path line;
  for (const Vec share : {Vec{-0.55, 0},
                          {-0.36, -0.3},
                          {-0.27, -0.58},
                          {-0.17, -0.64},
                          {-0.08, -0.95},
                          {0.06, -0.97},
                          {0.18, -0.66},
                          {0.3, -0.36},
                          {0.55, 0}}) {
    // The upright shift is a tenth of the point's own height, so the two feet, at 0, stay on the
    // ground line.
    const Vec off = c.chance.around(share, {0.03, share.y * 0.1});
    line.push_back({off.x * width * side, off.y * height});
  }
  line = curve(line);
  // A starting place of its own in the cloud pattern, so that peaks are not all mottled alike.
  const Vec own = c.chance.somewhere();
  c.shade(line, Blend::cover, [&](Vec at) {
    // Runs from 0 at the full height to 1 at the foot, before the mottling is added. It governs
    // both the change of colour and the fading.
    const double down = 1 + at.y / height + 0.2 * clouds(own + Vec{at.x / 5, at.y / 14});
    const Rgb color =
        mix(mix(top, below, ease(0.15, 0.6, down)), paint::gold, ease(0.55, 1.1, down));
    // The shadow deepens toward positive x even on a mirrored peak, so the light on the whole map
    // comes from one side. The limits 1.08 and 0.72 are given in reverse, so the paint thins out
    // toward the foot.
    return Pigment{deep(pale(color, 0.16), 0.14 * ease(-1, 4, at.x)), ease(1.08, 0.72, down)};
  });
  // The ends of the outline are left off, so the ink does not close at the ground.
  c.stroke(part_of(line, 0.04, 0.96), {.width = 1.1, .opacity = 0.75, .dry = 0.2, .rough = 0.8});
  for (const double share : {0.3, 0.48, 0.6}) {
    const Vec from = along(line, share);
    // Each crease starts on the outline and ends lower and further out: one from {4, -20} ends at
    // {5.2, -6}.
    c.stroke(curve({from, from + Vec{side * 2, height * 0.22}, {from.x * 1.3, from.y * 0.3}}),
             {.width = 0.8, .opacity = 0.4, .taper = Taper::nail, .dry = 0.3});
  }
}

void map_tree(Canvas& c, Vec foot, Rgb color) {
  c.stroke({foot, foot - Vec{0.5, 7}}, {.width = 1.1, .taper = Taper::tip});
  for (int leaf = 0; leaf < 13; ++leaf) {
    // Turning 137 degrees, close to the golden angle, while the distance grows with the square
    // root spreads the dabs evenly. The first is at the top of the trunk and the last about 3.6
    // away.
    const Vec at = foot + Vec{0, -7} + heading(leaf * 137.0) * std::sqrt(leaf * 1.1);
    c.dab(at, 1.4, mix(pale(color, 0.3), deep(color, 0.2), c.chance.between(0, 1)), 0.8,
          Blend::cover);
  }
}

void map_landmark(Canvas& c, std::string_view place, Vec foot) {
  // Pairs a place name with its painter. Places may share one, as the walled towns do.
  struct Landmark {
    std::string_view place;
    void (*paint)(Canvas&);
  };
  // clang-format off
  static constexpr Landmark landmarks[] = {
      {"少林寺", shaolin},          {"嵩山派", mountain_sect},   {"聚贤庄", manor},
      {"华山派", sect_at_the_foot}, {"长白山", snow_peaks},      {"昆仑派", sect_in_the_snow},
      {"青城派", mountain_sect},    {"武当派", mountain_sect},   {"黑木崖", black_cliff},
      {"万劫谷", dark_valley},      {"天龙寺", three_pagodas},   {"襄阳城", walled_town},
      {"百花谷", flower_valley},    {"铸剑谷", forge},           {"主角家", home},
      {"衡阳城", walled_town},      {"渡口", ferry},             {"剑冢", sword_tomb},
      {"破庙", ruined_temple},      {"明教总坛", fire_altar},    {"华山之巅", summit},
      {"福威镖局", escort_agency},  {"无量山洞", cave},
  };
  // clang-format on
  const auto here = c.at(foot);
  // A name that is not in the table paints nothing. The search does not stop at a match, so a name
  // listed twice would have both pictures painted over each other.
  for (const Landmark& landmark : landmarks) {
    if (landmark.place == place) landmark.paint(c);
  }
}

}  // namespace lanchuan::pack
