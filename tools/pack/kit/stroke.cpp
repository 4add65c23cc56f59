// A brush stroke: every pixel near the line learns how far along and across it lies, and from that
// how much ink the bristles leave on it.
#include <algorithm>
#include <numbers>

#include "kit/canvas.hpp"

namespace lanchuan::pack {
namespace {

// Thinner strokes grow fainter instead, or they would break up into dots.
constexpr double thinnest_radius = 0.55;

// Share of the full radius at share t of the way. `both` starts at 0.1 and peaks at 1 near t =
// 0.42, where t^0.8 is one half; `nail` swells from 0.75 to about 1.04 and then thins to 0.08;
// `tip` falls evenly to 0.12.
double pressure(Taper taper, double t) {
  switch (taper) {
    case Taper::both:
      return 0.1 + 0.9 * std::pow(std::sin(std::numbers::pi * std::pow(t, 0.8)), 0.7);
    case Taper::nail: return (0.75 + 0.3 * ease(0, 0.08, t)) * (1 - 0.92 * std::pow(t, 1.7));
    case Taper::tip: return 1 - 0.88 * t;
    default: return 1;
  }
}

// In real pixels.
struct Touch {
  // Starts far out, so the first segment to come near a pixel wins it, and a pixel that none
  // reached stays beyond the margin and gets no ink.
  float outside = 1e6F;  // negative inside the stroke
  float along = 0, across = 0, radius = 0;
};

struct Station {
  Vec at;
  double along = 0, radius = 0;
};

// Lays down no ink itself: it keeps, per pixel, the segment whose edge is nearest. Segments
// overlap at their joints, and this keeps the ink there from being counted twice.
void press_between(const Station& a, const Station& b, double margin, const Area& area,
                   std::vector<Touch>& touches) {
  const Vec step = b.at - a.at;
  // Two stations in one place have no step; the floor avoids dividing by zero, and the distance to
  // that place then gives a round dot.
  const double span = std::max(step.length(), 1e-6);
  const int reach = static_cast<int>(std::max({a.radius, b.radius, thinnest_radius}) + margin);
  const Area near = area_around({{a.at, b.at}}).grown(reach).within(area);
  for (int y = near.top; y < near.bottom; ++y) {
    for (int x = near.left; x < near.right; ++x) {
      const Vec offset = Vec{x + 0.5, y + 0.5} - a.at;
      const double ahead = dot(offset, step) / span;
      const double t = std::clamp(ahead / span, 0.0, 1.0);
      const double radius = a.radius + (b.radius - a.radius) * t;
      const double outside = (offset - step * t).length() - std::max(radius, thinnest_radius);
      Touch& touch = touches[area.index(x, y)];
      if (outside >= touch.outside) continue;
      // `ahead` is left unclamped, unlike t: 3 pixels past the end of a 10-pixel segment it is 13,
      // so the bristle pattern runs on through the round ends. The true radius is stored, not the
      // floored one, because the ink is thinned by it later.
      touch = {static_cast<float>(outside), static_cast<float>(a.along + ahead),
               static_cast<float>((offset.y * step.x - offset.x * step.y) / span),
               static_cast<float>(radius)};
    }
  }
}

}  // namespace

void Canvas::stroke(const Path& line, const Brush& brush) {
  const Vec own = chance.somewhere();
  if (line.empty() || view().scale() == 0) return;
  const double scale = view().scale();
  const double full_radius = brush.width * scale / 2;
  const Path points = subdivided(view().to_pixels(line), std::clamp(full_radius * 0.6, 2.0, 12.0));
  const double length = std::max(length_of(points), 1e-6);

  std::vector<Station> stations;
  double walked = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (i > 0) walked += (points[i] - points[i - 1]).length();
    const double tremor = noise(own + Vec{walked / (14 * scale + 4 * full_radius), 0});
    // Kept short of 1 so that the sine in `pressure` stays above zero; a negative number to the
    // power 0.7 is not a number.
    const double t = std::min(walked / length, 0.9999);
    stations.push_back({points[i], walked,
                        full_radius * pressure(brush.taper, t) * (1 + 0.6 * brush.rough * tremor)});
  }
  // A single point needs a partner, since ink is pressed between pairs; `dab` relies on this.
  if (stations.size() == 1) stations.push_back(stations.front());

  const double bleed = 0.7 + brush.soft * scale;
  const double ragged = brush.rough * std::min(0.5 + full_radius * 0.35, 4.0) + 0.5 * (bleed - 0.7);
  const double margin = bleed + ragged * 1.5 + 1;
  const Area area =
      area_around({points}).grown(static_cast<int>(full_radius * 1.8 + margin)).within(paintable());
  std::vector<Touch> touches(area.index(area.left, area.bottom));
  for (std::size_t i = 1; i < stations.size(); ++i) {
    press_between(stations[i - 1], stations[i], margin, area, touches);
  }

  const double bristles = std::clamp(full_radius / 1.3, 1.2, 9.0);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const Touch& touch = touches[area.index(x, y)];
      if (touch.outside > margin) continue;
      const double side = touch.across / std::max<double>(touch.radius, 1);
      const double fray = clouds(own + Vec{touch.along, touch.across} * (1 / (5 * scale + bleed)));
      double ink = ease(bleed, -bleed, touch.outside + fray * ragged);
      if (ink == 0) continue;

      const double streak = clouds(own + Vec{touch.along / (45 * scale), side * bristles * 0.5});
      if (brush.dry > 0) {
        // The brush runs out along the way, and sooner at its sides. With dry = 1 on the centre
        // line, spent goes from 0.55 to 1.2, and 1.05 - 1.35 * spent from 0.31, full ink, to
        // -0.57, none, before streak and tooth shift it.
        const double spent = brush.dry * (0.55 + 0.65 * touch.along / length + 0.2 * side * side);
        ink *= ease(-0.3, 0.3, streak + 0.5 * tooth(x, y) + 1.05 - 1.35 * spent);
      }
      ink *= std::min(1.0, touch.radius / thinnest_radius);
      ink *= 1 + 0.3 * streak * (1.1 - brush.opacity);
      put(x, y, brush.color, ink * brush.opacity, brush.blend);
    }
  }
}

// A stroke of one point. Taper::none matters: with `both`, that point would lie at t = 0 and get a
// tenth of the radius.
void Canvas::dab(Vec at, double radius, Rgb color, double opacity, Blend blend) {
  stroke({at}, {.width = 2 * radius,
                .color = color,
                .opacity = opacity,
                .taper = Taper::none,
                .blend = blend});
}

}  // namespace lanchuan::pack
