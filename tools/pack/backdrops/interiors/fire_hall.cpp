// The Ming cult's hall: the sacred fire on a round altar, before an arcade open to the night.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

// The foot is the middle of the base. One side is drawn from the base up to the point; its mirror
// image is reversed so that the outline carries on down from the point instead of jumping back to
// the base.
Path pointed_arch(Vec foot, double half, double height) {
  const Path side = curve({{half, 0},
                           {half, -height * 0.6},
                           {half * 0.8, -height * 0.8},
                           {half * 0.25, -height * 0.93},
                           {0, -height}});
  return shifted(side + reversed(mirrored(side)), foot);
}

}  // namespace

void paint_fire_hall(Canvas& c) {
  const Rgb sandstone = pale(paint::ochre, 0.5);
  const Room room{.floor_y = 280, .floor = sandstone};
  masonry(c, box({-5, -5}, {605, 280}), 14, sandstone);
  painted_beam(c, 30, 18, deep(paint::cinnabar, 0.2), paint::gamboge);
  // A frame 58 by 214 around a hole 47 by 198 leaves a border of 11 at the sides and 16 at the
  // top. The ridge is drawn to 70 either side, well past the hole, so that its ends do not show.
  for (const double x : {82.0, 518.0}) {
    form(c, pointed_arch({x, 280}, 58, 214), pale(sandstone, 0.4));
    opening(c, pointed_arch({x, 280}, 47, 198), [&] {
      sky(c, deep(paint::indigo, 0.2), 0.95, 560);
      far_ridge(c, {{x - 70, 240}, {x - 16, 196}, {x + 20, 224}, {x + 70, 204}}, {.opacity = 0.6});
      for (int i = 0; i < 16; ++i)
        c.dab(c.chance.around({x, 140}, {46, 50}), 0.9, paint::white, 0.9, Blend::cover);
    });
  }
  // The middle arch peaks at 280 - 282 = -2, just off the picture, and covers the painted beam
  // behind it.
  form(c, pointed_arch({300, 280}, 112, 282), pale(sandstone, 0.4));
  form(c, pointed_arch({300, 280}, 98, 264), deep(paint::lacquer, 0.2));
  flooring(c, room);
  // Long, and lettered low, so that the status bar hangs over bare cloth; the words end above the
  // heads of the two chiefs who stand nearer the fire.
  streamer(c, {164, 24}, {28, 230}, paint::white, "熊熊圣火", paint::cinnabar, 0.64);
  streamer(c, {436, 24}, {28, 230}, paint::white, "光明普照", paint::cinnabar, 0.64);
  // The widest and lowest tier comes first, so that each higher one lies on it. Tiers are 16 and
  // 14 apart but 12 thick, so the foot of each rests within the top of the one below.
  for (const auto& [y, radius] : {std::pair{326.0, 176.0}, {310.0, 136.0}, {296.0, 98.0}}) {
    const double depth = radius * 0.17;
    // The lower half of an ellipse set 12 down, joined to the upper half in place, gives the
    // outline of a drum; the paler top is then laid over it.
    form(c, arc({300, y + 12}, radius, depth, 0, 180) + arc({300, y}, radius, depth, 180, 360),
         deep(sandstone, 0.2));
    form(c, ellipse({300, y}, radius, depth), pale(sandstone, 0.4));
  }
  dusk(c, deep(mix(paint::cinnabar, paint::umber, 0.6), 0.45), 0.55,
       {{{300, 220}, 280}, {{82, 190}, 110}, {{518, 190}, 110}});

  {
    // The braces end the shifted origin and the scale of 2.2 before the flame, which is placed in
    // picture coordinates.
    const auto cauldron = c.at({300, 300}, 2.2);
    turned(c, {{36, -31}, {32, -28}, {29, -19}, {12, -11}, {9, -6}, {19, 0}},
           mix(paint::umber, paint::gold, 0.35));
    for (double x = -20; x < 22; x += 10) cloud_curl(c, {x, -21}, 7, paint::gamboge, 0.9);
  }
  // The cauldron's rim is at 300 - 31 * 2.2, about y = 232, and 158 across. A flame 136 wide that
  // starts at 239 therefore rises from inside it.
  flame(c, {300, 239}, 136, 190);
  flurry(c, {300, 110}, {90, 90}, 50, 1.2, paint::gamboge);
}

}  // namespace lanchuan::pack
