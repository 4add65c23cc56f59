// The world map: an old painted chart, laid out round the buttons that stand on it.
#include <algorithm>

#include "backdrops/backdrops.hpp"
#include "backdrops/towns/map_signs.hpp"
#include "backdrops/towns/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "kit/lettering.hpp"
#include "parts/land.hpp"
#include "parts/mounting.hpp"
#include "parts/street.hpp"
#include "script/01_data/map_places.hpp"

namespace lanchuan::pack {
namespace {

// Shared by the sea, the lakes and three of the rivers, so that waters which meet agree in colour.
constexpr Rgb sea_green = mix(paint::azurite, paint::malachite, 0.35);

// Places are measured from the middle of the backdrop with y upwards, while the canvas counts y
// downwards, hence the minus sign: a place at (100, 50) lands 100 right of the middle and 50 above
// it.
Vec centre_of(const MapPlace& place) { return backdrop_size * 0.5 + Vec{place.x, -place.y}; }

// Whether a hill or tree standing there would crowd a button, its landmark or an encounter spot.
bool taken(Vec foot) {
  const auto within = [&](double above, double below) {
    // The returned test outlives this call's parameters, so it captures by copy. The zone is a box
    // round the button: for a width of 40, a foot less than 23 to either side is taken if it is
    // also within the limits above and below.
    return [=](const MapPlace& place) {
      const Vec off = foot - centre_of(place);
      return std::abs(off.x) < place.width / 2 + 3 && off.y > -above && off.y < below;
    };
  };
  return std::ranges::any_of(map_places, within(30, 22)) ||
         std::ranges::any_of(map_encounters, within(16, 28));
}

// Smooths the path, cuts it finely, then pushes each point by cloud noise, so neighbours move
// together and the line bends without jagging. Each call picks its own patch of noise: the same
// path given twice yields two different lines, so a caller that needs a line again must keep the
// result. End points move as well.
Path wandering(Canvas& c, const Path& through, double by) {
  const Vec own = c.chance.somewhere();
  Path line = subdivided(curve(through), 1.5);
  for (Vec& point : line) {
    // The scale of 1/22 sets the length of the bends. The second sample is taken at an offset so
    // that x and y do not move in step.
    const Vec at = own + point * (1.0 / 22);
    point = point + Vec{clouds(at), clouds(at + Vec{9, 4})} * by;
  }
  return line;
}

void tint_land(Canvas& c) {
  // Lays one soft-edged patch of colour. The value out is 0 at the centre and 1 on the ellipse of
  // the given radii; the tint is full up to 0.4 and gone by 1.1, with cloud shifting both limits
  // to make the edge ragged. The shaded shape is 1.3 times as large, which leaves room for that
  // edge.
  const auto region = [&](Vec centre, Vec radii, Rgb color, double opacity, Blend blend) {
    const Vec own = c.chance.somewhere();
    c.shade(ellipse(centre, radii.x * 1.3, radii.y * 1.3), blend, [&](Vec at) {
      const double out = Vec{(at.x - centre.x) / radii.x, (at.y - centre.y) / radii.y}.length();
      const double cloud = clouds(own + Vec{at.x / 60, at.y / 26});
      return Pigment{color, opacity * ease(1.1, 0.4, out + 0.3 * cloud) * (1 + 0.3 * cloud)};
    });
  };
  c.ground(mix(paint::paper, paint::silk, 0.7));
  region({330, 400}, {340, 190}, paint::malachite, 0.3, Blend::glaze);
  region({400, 210}, {150, 80}, paint::sap_green, 0.18, Blend::glaze);
  region({70, 120}, {190, 75}, mix(paint::ochre, paint::gamboge, 0.4), 0.42, Blend::glaze);
  // The white patches cover where the others glaze, because white has to hide the ground colour to
  // show.
  region({370, 10}, {240, 85}, paint::white, 0.85, Blend::cover);
  region({70, 10}, {170, 55}, paint::white, 0.8, Blend::cover);
  for (int dune = 0; dune < 34; ++dune) {
    const Vec at = c.chance.around({86, 122}, {80, 42});
    const Path crest = curve({at - Vec{13, -2}, at - Vec{3, 2}, at + Vec{2, -3}, at + Vec{12, 2}});
    c.stroke(crest, {.width = 1, .color = paint::umber, .opacity = 0.45});
    c.stroke(shifted(part_of(crest, 0.5, 1), {-1, 2}),
             {.width = 4, .color = paint::ochre, .opacity = 0.3, .dry = 0.4});
  }
}

// Low hills in pale wash, so that the plains are not bare.
void downs(Canvas& c) {
  for (int hill = 0; hill < 110; ++hill) {
    const Vec foot{c.chance.between(10, 500), c.chance.between(70, 480)};
    // Keeps the hills out of the dune country in the upper left corner. A skipped hill is not
    // replaced, so fewer than 110 may be drawn.
    if (foot.x < 190 && foot.y < 190) continue;
    // A negative x factor mirrors the hill, so one outline serves for both directions, at 0.6 to
    // 1.2 of its size.
    const auto here =
        c.at(foot, Vec{c.chance.happens(0.5) ? -1.0 : 1.0, 1} * c.chance.between(0.6, 1.2));
    const Path line = curve({{-26, 2}, {-13, -6}, {-4, -11}, {6, -5}, {14, -7}, {28, 2}});
    c.wash(line, {.color = foot.y < 110 ? paint::azurite : paint::malachite,
                  .opacity = 0.26,
                  .fade = Ramp{{0, -11}, {0, 2}}});
    c.stroke(part_of(line, 0.1, 0.8), {.width = 0.8, .opacity = 0.22, .dry = 0.4});
  }
}

// Takes its points from source to mouth, with the width at the mouth. The bank and the water are
// two strokes along the same line, the lower one 1.6 wider, which leaves a dark edge of 0.8 on
// either side.
void river(Canvas& c, const Path& through, double mouth, Rgb color) {
  // Drawn upstream, so that it thins towards its source.
  const Path line = reversed(wandering(c, through, 5));
  Brush brush{.width = mouth + 1.6,
              .color = deep(color, 0.55),
              .opacity = 0.75,
              .taper = Taper::tip,
              .rough = 0.1,
              .blend = Blend::cover};
  c.stroke(line, brush);
  brush.width = mouth;
  brush.color = pale(color, 0.35);
  brush.opacity = 1;
  c.stroke(line, brush);
}

void lake(Canvas& c, Vec centre, Vec radii) {
  Path coves;
  for (int i = 0; i < 10; ++i) {
    // Odd points are pulled in and even ones pushed out, so the shore alternates between coves and
    // headlands. With ten points, 36 degrees apart, the alternation also holds where the ring
    // closes.
    const Vec way =
        heading(i * 36) * (i % 2 ? c.chance.between(0.6, 0.9) : c.chance.between(0.95, 1.3));
    // The share of way.y added to x slants the lake, its lower shore to the right and its upper
    // shore to the left.
    coves.push_back(centre + Vec{way.x * radii.x + way.y * 5, way.y * radii.y});
  }
  const Path shore = closed(blob(coves));
  c.fill(shore, pale(sea_green, 0.42));
  c.stroke(shore, {.width = 0.9, .color = paint::indigo, .taper = Taper::none, .rough = 0.8});
  for (const Vec at : {Vec{-5, -2}, {4, 2}})
    c.stroke(arc(centre + at, 5, 1.5, 180, 360), {.width = 0.7, .color = paint::indigo});
}

void sea(Canvas& c) {
  // clang-format off
  const Path coast = wandering(c, {
      {530, -10}, {512, 34}, {488, 70}, {470, 104}, {456, 88}, {428, 98}, {416, 120}, {444, 132},
      {484, 124}, {512, 132}, {488, 156}, {480, 186}, {500, 226}, {522, 266}, {520, 292},
      {536, 308}, {514, 330}, {532, 356}, {540, 384}, {522, 424}, {498, 458}, {456, 492}}, 7);
  // clang-format on
  const Path waters = coast + Path{{610, 492}, {610, -10}};
  // The coast runs from north to south, and two corners beyond the right edge close it into the
  // water's outline. The same coast serves for the wash, the clip and the shore strokes, so they
  // cannot drift apart.
  c.wash(waters, {.color = pale(sea_green, 0.56),
                  .opacity = 1,
                  .wobble = 0,
                  .cloud = {70, 30},
                  .turns_to = pale(paint::azurite, 0.4),
                  .turning = {{480, 0}, {620, 0}},
                  .blend = Blend::cover});
  {
    // Holds the waves inside the coast, and lets only the seaward half of the wide soft stroke
    // below show as shallows. The dark coastline comes after the braces and keeps its full width.
    const auto offshore = c.clip(waters);
    // Waves like fish scales, which come and go in patches.
    for (int row = 0; row < 70; ++row) {
      // Odd rows start 9 further right, half the spacing of 18, so each scale sits between two of
      // the row above.
      for (double x = 410 + row % 2 * 9; x < 610; x += 18) {
        const Vec at = c.chance.around({x, row * 7.0}, {1, 0.6});
        // Noise under -0.45 gives no strength and over 0.4 gives full strength; neighbouring waves
        // get similar values, which makes the patches.
        const double strength = ease(-0.45, 0.4, noise(at * (1.0 / 55)));
        for (const double radius : {9.0, 6.0, 3.0}) {
          c.stroke(arc(at, radius, radius * 0.62, 195, 345),
                   {.width = 0.7, .color = paint::indigo, .opacity = 0.42 * strength});
        }
      }
    }
    c.stroke(coast,
             {.width = 13, .color = sea_green, .opacity = 0.45, .taper = Taper::none, .soft = 4});
  }
  c.stroke(coast, {.width = 1.3, .opacity = 0.7, .taper = Taper::none, .dry = 0.2, .rough = 0.9});
  for (const Vec island : {Vec{568, 428}, {548, 452}, {566, 290}}) {
    form(c, wandering(c, closed(ellipse(island, 14, 5)), 4), paint::silk, 0.7);
    map_peak(c, island + Vec{0, 2}, 21, c.chance.between(12, 22), paint::azurite);
  }
  sampan(c, {546, 226}, 22, true);
}

void roads(Canvas& c) {
  // clang-format off
  const Path ways[] = {
      {{103, 60}, {120, 100}, {150, 150}, {225, 174}, {297, 196}, {356, 194}, {432, 176}},
      {{432, 176}, {398, 150}, {384, 104}, {399, 58}},
      {{356, 194}, {372, 250}, {376, 307}, {342, 356}, {350, 404}, {393, 454}, {473, 424}, {500, 392}, {530, 360}},
      {{83, 222}, {160, 246}, {249, 268}, {323, 290}, {376, 307}, {430, 350}, {470, 378}},
      {{249, 268}, {200, 310}, {155, 326}, {74, 338}},
      {{155, 326}, {150, 370}, {188, 406}, {260, 424}, {350, 406}},
      {{188, 406}, {150, 440}, {89, 456}},
  };
  // clang-format on
  for (const Path& way : ways) {
    const Path line = wandering(c, way, 4);
    // A dash is a share of the whole length, so it stays 3 long on every road: a road of 150 gives
    // 0.02, which makes 25 dashes with gaps of the same length.
    const double dash = 3 / length_of(line);
    for (double from = 0; from < 1; from += 2 * dash) {
      c.stroke(part_of(line, from, from + dash),
               {.width = 1.3, .color = deep(paint::cinnabar, 0.25), .opacity = 0.55});
    }
  }
}

void frontier_wall(Canvas& c) {
  const Path line =
      wandering(c, {{166, 74}, {214, 52}, {270, 50}, {318, 80}, {368, 92}, {426, 92}}, 5);
  // The upper edge is the same line moved up by 4, and is reversed so that the outline goes round
  // the strip instead of crossing itself.
  c.fill(line + reversed(shifted(line, {0, -4})), pale(paint::ochre, 0.3));
  rule(c, line, 0.7);
  rule(c, shifted(line, {0, -4}), 0.6);
  // Counting from 0 to 72 inclusive puts a tower on both ends: 7 towers, at every twelfth step,
  // and 66 small dabs between them. The division needs 72.0, as whole numbers would give 0 until
  // the last step.
  for (int merlon = 0; merlon <= 72; ++merlon) {
    const Vec at = along(line, merlon / 72.0);
    if (merlon % 12 == 0)
      block(c, box(at - Vec{3, 9}, at + Vec{3, 1}), paint::ochre, 0.6);
    else
      c.dab(at - Vec{0, 4.8}, 0.9, paint::umber);
  }
}

void ranges_and_woods(Canvas& c) {
  struct Range {
    Vec from, to;
    double height;
    Rgb top, below = paint::malachite;
  };
  constexpr Rgb ice = pale(paint::azurite, 0.4);
  // clang-format off
  static constexpr Range ranges[] = {
      {{10, 50},   {190, 38},  28, paint::white, ice},
      {{270, 36},  {486, 48},  19, paint::white, ice},
      {{322, 118}, {376, 122}, 19, paint::azurite},
      {{176, 140}, {190, 196}, 22, paint::azurite},
      {{14, 206},  {44, 250},  30, paint::indigo, paint::azurite},
      {{120, 232}, {178, 236}, 24, paint::azurite},
      {{236, 212}, {286, 230}, 18, paint::malachite, paint::sap_green},
      {{392, 232}, {440, 222}, 17, paint::malachite, paint::sap_green},
      {{18, 304},  {26, 384},  30, paint::azurite},
      {{66, 384},  {144, 384}, 26, paint::azurite},
      {{196, 346}, {262, 368}, 24, paint::azurite},
      {{140, 466}, {336, 468}, 23, paint::azurite},
      {{12, 468},  {48, 470},  22, paint::azurite},
      {{440, 468}, {470, 458}, 16, paint::malachite},
  };
  // clang-format on
  for (const Range& range : ranges) {
    const Vec way = range.to - range.from;
    Path feet;
    // Peaks stand 0.3 of the range's height apart: the first range is about 180 long with a step
    // of 8.4, which gives 22 feet before any are dropped. The two ends of a range must differ,
    // since the distance walked is divided by its length.
    for (double walked = 0; walked <= way.length(); walked += range.height * 0.3)
      feet.push_back(c.chance.around(range.from + way * (walked / way.length()), {7, 9}));
    // Sorted from top to bottom, so that nearer peaks are painted over those behind them.
    std::ranges::sort(feet, {}, &Vec::y);
    for (const Vec foot : feet) {
      const double height = range.height * c.chance.between(0.55, 1.15);
      // A peak that would crowd a button is left out, not moved, so ranges simply break open round
      // the places.
      if (!taken(foot)) map_peak(c, foot, 10 + height, height, range.top, range.below);
    }
  }
  for (const Vec wood : {Vec{462, 214},
                         {408, 268},
                         {486, 272},
                         {120, 300},

                         {430, 400},
                         {210, 376},
                         {340, 262},
                         {456, 70},
                         {130, 420},
                         {222, 96}}) {
    for (int tree = 0; tree < 6; ++tree) {
      // The six trees step down the page from 5 above to 5 below the wood's middle, which paints
      // them roughly from back to front without a sort.
      const Vec foot = c.chance.around(wood + Vec{0, tree * 2.0 - 5}, {15, 1});
      if (!taken(foot)) map_tree(c, foot, deep(paint::malachite, 0.3));
    }
  }
}

void cartouche_and_border(Canvas& c) {
  const Box tablet{{540, 22}, {582, 160}};
  drop_shadow(c, notched(tablet, 5));
  paper_sheet(c, notched(tablet, 5));
  inlay(c, closed(notched(tablet.inset(3), 5)), 0.9, paint::cinnabar);
  write(c, "江湖舆图", {561, 80}, {.size = 24, .hand = Hand::brush, .vertical = true});
  seal(c, "澜川", {561, 141}, 18);

  const Box sheet{{0, 0}, backdrop_size};
  // The stroke is centred on the edge of the sheet, so only the inner half of its width falls on
  // the map.
  c.stroke(closed(box(sheet.low, sheet.high)),
           {.width = 26, .color = paint::ochre, .opacity = 0.3, .taper = Taper::none, .soft = 12});
  for (const auto& [inset, width] : {std::pair{3.0, 2.0}, {6.5, 0.7}}) {
    const Box line = sheet.inset(inset);
    c.stroke(closed(box(line.low, line.high)),
             {.width = width, .color = paint::umber, .opacity = 0.75, .taper = Taper::none});
  }
}

}  // namespace

// The order matters throughout. Roads come before rivers, so the water covers them at crossings;
// lakes come after rivers and hide the lines that run into them; the sea comes after both and
// covers river mouths drawn past the coast, as well as any downs that strayed there. Ranges come
// late, and keep clear of the places by the test in taken.
void paint_world_map(Canvas& c) {
  tint_land(c);
  downs(c);
  roads(c);
  river(c,
        {{150, 206},
         {140, 178},
         {158, 140},
         {186, 92},
         {236, 66},
         {280, 82},
         {284, 128},
         {312, 146},
         {370, 140},
         {424, 120}},
        7, mix(paint::gamboge, paint::ochre, 0.6));
  river(c, {{300, 440}, {314, 400}, {300, 364}, {330, 322}}, 3, sea_green);
  river(c, {{366, 226}, {410, 246}, {452, 250}, {466, 298}}, 3, sea_green);
  river(c,
        {{20, 262},
         {60, 272},
         {104, 258},
         {150, 268},
         {196, 290},
         {246, 290},
         {296, 304},
         {340, 326},
         {392, 328},
         {434, 316},
         {472, 296},
         {526, 292}},
        9, sea_green);
  lake(c, {300, 362}, {21, 11});
  lake(c, {452, 250}, {17, 9});
  lake(c, {146, 196}, {15, 8});
  sea(c);
  frontier_wall(c);
  ranges_and_woods(c);
  // Age has dulled the land, which leaves the landmarks the brightest things on it.
  c.wash(box({-5, -5}, backdrop_size + Vec{5, 5}), {.color = paint::silk,
                                                    .opacity = 0.2,
                                                    .mottle = 1,
                                                    .cloud = {110, 40},
                                                    .blend = Blend::cover});
  for (const MapPlace& place : map_places)
    map_landmark(c, place.name, centre_of(place) - Vec{0, map_place_height / 2});
  // A second, thinner veil goes over the landmarks too and settles them into the sheet. The title
  // tablet and border are painted after it and stay undimmed.
  c.wash(box({0, 0}, backdrop_size),
         {.color = paint::silk, .opacity = 0.08, .blend = Blend::cover});
  cartouche_and_border(c);
}

}  // namespace lanchuan::pack
