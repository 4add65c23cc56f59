// A wash: an outline that strays a little, an edge that bleeds or dries dark, and a cloudy body.
#include <algorithm>

#include "kit/canvas.hpp"

namespace lanchuan::pack {
namespace {

constexpr double rim_pixels = 4;

// How far along the ramp a point lies: 0 at `from`, 1 at `to`, and outside that range beyond them.
// From {0, 0} to {0, 10}, the point {3, 5} gives 0.5. The two ends must differ, or this divides by
// zero.
double progress(const Ramp& ramp, Vec at) {
  const Vec way = ramp.to - ramp.from;
  return dot(at - ramp.from, way) / dot(way, way);
}

// The shift depends on a point's place alone, so the repeated first point lands on itself again
// and the outline stays closed.
Path strayed(const Path& outline, double by, Vec own) {
  if (by == 0) return outline;
  Path path = subdivided(closed(outline), std::max(1.5, by));
  for (Vec& point : path) {
    const Vec at = own + point * (1 / (10 + 8 * by));
    point = point + Vec{clouds(at), clouds(at + Vec{5.3, 9.1})} * by;
  }
  return path;
}

// Opaque colour cannot grow more opaque where the pigment gathers, so it deepens instead.
Rgb thickened(Rgb color, double density) {
  // Channels at 0 and 1 stay as they are and the middle moves most: at density 2, 0.5 becomes
  // 0.25. A density below 1 makes the colour paler.
  const auto channel = [&](double c) {
    return std::clamp(c - (c - c * c) * (density - 1), 0.0, 1.0);
  };
  return {channel(color.r), channel(color.g), channel(color.b)};
}

}  // namespace

void Canvas::wash_shape(const Shape& shape, const Wash& wash) {
  const Vec own = chance.somewhere();
  Shape outlines;
  for (const Path& outline : shape) {
    outlines.push_back(view().to_pixels(strayed(outline, wash.wobble, own)));
  }

  const double bleed = wash.soft * view().scale();
  const bool has_rim = wash.rim > 0 && bleed == 0;
  const int margin = static_cast<int>(has_rim ? rim_pixels : bleed) + 2;
  const Area reach = area_around(outlines).grown(margin);
  const Area area = reach.within(paintable());
  if (area.empty()) return;
  // The mask reaches past the painted area, so that the blurs at its border still see the shape
  // beyond it.
  Mask mask(outlines, reach.within(area.grown(margin)));
  if (bleed > 0) mask = mask.blurred(bleed);
  const std::optional<Mask> core = has_rim ? std::optional(mask.blurred(rim_pixels)) : std::nullopt;

  const bool opaque = wash.opacity >= 1 && wash.blend != Blend::erase;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      double cover = mask.at(x, y);
      if (cover < 0.002) continue;
      const Vec at = view().from_pixel(x, y);
      const double cloud = clouds(own + Vec{at.x / wash.cloud.x, at.y / wash.cloud.y});
      // cover * (1 - cover) is 0 where the cover is none or full, so the clouds work only on the
      // soft edge.
      if (bleed > 0) cover += cover * (1 - cover) * cloud * std::min(1.0, 3 * wash.mottle);
      if (wash.fade) cover *= ease(1, 0, progress(*wash.fade, at) + 0.45 * wash.mottle * cloud);
      if (cover < 0.002) continue;

      double density = 1 + wash.mottle * (cloud + 0.3 * tooth(x, y));
      // Blurring lowers the mask near the edge, so 1 - core is greatest there and makes the dark
      // rim.
      if (core) density += 3 * wash.rim * (1 - core->at(x, y));
      Rgb color = wash.color;
      if (wash.turns_to) {
        const double turned = progress(wash.turning, at) - 0.6 * wash.mottle * cloud;
        color = mix(color, *wash.turns_to, ease(0, 1, turned));
      }
      // An opaque wash puts its density into the colour, the others into the opacity.
      put(x, y, opaque ? thickened(color, density) : color,
          opaque ? cover : cover * wash.opacity * density, wash.blend);
    }
  }
}

void Canvas::fill(const Path& outline, Rgb color) {
  wash(outline, {.color = color,
                 .opacity = 1,
                 .wobble = 0,
                 .rim = 0.12,
                 .mottle = 0.16,
                 .cloud = {16, 16},
                 .blend = Blend::cover});
}

}  // namespace lanchuan::pack
