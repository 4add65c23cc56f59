// Shaolin's main hall. The Buddha sits high, so that his face shows above the abbot's.
#include "backdrops/interiors/places.hpp"
#include "parts/buddha.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {
namespace {

// Half the outline is given about x = 0. Reversed, it climbs from the lower right to the top; the
// mirrored half then goes down the left, and the whole is shifted to the middle of the hall. The
// curls below follow this path, so they run from right to left.
void aureole(Canvas& c) {
  const Path side = curve({{0, -20}, {60, 22}, {104, 90}, {116, 160}, {92, 236}});
  const Path outline = shifted(reversed(side) + mirrored(side), {300, 0});
  form(c, outline, deep(paint::cinnabar, 0.25), 1.2);
  // A tenth of the way towards {300, 150} brings the curls inside the edge: the point {416, 160}
  // becomes about {404, 159}.
  for (double t = 0.02; t < 1; t += 0.032)
    cloud_curl(c, mix(along(outline, t), {300, 150}, 0.1), 16, paint::gamboge, 0.9);
  inlay(c, outline, 3);
  form(c, ellipse({300, 50}, 42, 42), paint::celadon);
  inlay(c, closed(ellipse({300, 50}, 42, 42)), 2.5);
}

// Waisted, in courses of stone, with clouds carved round the waist.
void plinth(Canvas& c, Vec foot, double width, double scale) {
  const auto here = c.at(foot, scale);
  // The width is meant in sheet units, so it is divided by the scale that at applies. The side
  // plinths ask for 96 at 0.66, which gives a half width of about 72.7 here and 48 once scaled.
  const double half = width / 2 / scale;
  block(c, box({14 - half, -50}, {half - 14, -10}), pale(paint::red_timber, 0.2));
  for (double x = 30 - half; x < half - 20; x += 27)
    cloud_curl(c, {x, -30}, 15, paint::gamboge, 0.9);
  // The courses follow the waist and cover its ends. The outermost two, at -58 and -8, are the
  // widest, and the plinth is 58 high in all.
  for (const auto& [y, inset] : {std::pair{-50.0, 7.0}, {-58.0, 0.0}, {-16.0, 7.0}, {-8.0, 0.0}})
    block(c, box({inset - half, y}, {half - inset, y + 8}), paint::dressed_stone);
}

}  // namespace

void paint_shaolin_hall(Canvas& c) {
  const Room room{.eye = {300, 200}, .floor_y = 280, .walls = pale(paint::ochre, 0.6)};
  const Rgb gilt = mix(paint::gamboge, paint::gold, 0.3);
  back_wall(c, room);
  flooring(c, room);
  painted_beam(c, 14, 26, deep(paint::malachite, 0.25), paint::gold);
  aureole(c);
  plinth(c, {300, 296}, 226, 1);
  // The plinth's top is at 296 - 58 = 238, so a foot at 240 seats the Buddha on it. At the sides
  // the top is about 256 and the foot 258; a change of plinth height or scale has to be carried
  // over.
  seated_buddha(c, {300, 240}, 228, gilt, mix(gilt, paint::ochre, 0.5));
  for (const double side : {-1.0, 1.0}) {
    const double x = 300 + side * 208;
    plinth(c, {x, 294}, 96, 0.66);
    form(c, ellipse({x, 166}, 24, 24), paint::celadon);
    seated_buddha(c, {x, 258}, 112, gilt, pale(paint::cinnabar, 0.2));
    pillar(c, {300 + side * 140, 316}, 22, 322);
    // Multiplying the width by the side turns both curtains inwards: from x = 4 it is +120, from x
    // = 596 it is -120.
    curtain(c, {300 + side * 296, 0}, side * -120, 330, paint::gamboge);
  }
  // Long, and lettered low, so that the status bar hangs over bare cloth.
  streamer(c, {160, 40}, {28, 200}, paint::silk, "佛光普照", paint::lacquer, 0.68);
  // Hung on the pillar at 300 + 140, as its partner is on the one at 300 - 140, so both must be
  // drawn after the pillars.
  streamer(c, {440, 40}, {28, 200}, paint::silk, "法轮常转", paint::lacquer, 0.68);
  draped_table(c, room, {300, 334}, 186, 52, pale(paint::cinnabar, 0.08));
  for (const double x : {206.0, 300.0, 394.0}) hassock(c, {x, 378}, 60, paint::gamboge);
  dusk(c, deep(paint::umber, 0.3), 0.36, {{{300, 130}, 260}, {{300, 300}, 170}});
  // The burner and candles come after the dusk to stay bright. Their foot at 279 is just above the
  // cloth's front edge, 334 - 52 = 282.
  incense_burner(c, {300, 279}, 32);
  for (const double x : {226.0, 374.0}) candlestick(c, {x, 279}, 44);
}

}  // namespace lanchuan::pack
