/*
 * Works out shapes for one moment of a movement and washes, strokes or shades them in covering
 * colour, with flake_away alone taking paint off. The small helpers turn shares of a line into
 * points, directions and offsets, and traced samples a function into a path for sweep, glint and
 * blaze to paint. burst layers splash, aura, ring and fling, so a change to one of those shows
 * there too. The scattering comes from a Chance made afresh in each call, so nothing has to be
 * remembered between frames.
 */
#include "parts/flourishes.hpp"

#include <algorithm>
#include <numbers>

namespace lanchuan::pack {

// The two bounds must differ, or this divides by zero. Anything outside them is held at 0 or 1.
double share_of(double from, double to, double x) {
  return std::clamp((x - from) / (to - from), 0.0, 1.0);
}

// Raising what is left to 2.4 puts most of the change early: from 0 to 1.2, an x of 0.6 is half
// way and already gives about 0.81.
double rush(double from, double to, double x) {
  return 1 - std::pow(1 - share_of(from, to, x), 2.4);
}

double degrees_of(Vec step) { return std::atan2(step.y, step.x) * 180 / std::numbers::pi; }

// Taken from the chord between 0.015 before the share and 0.015 after it, which evens out small
// kinks. At either end only the half on the line is used.
double bearing(const Path& line, double share) {
  return degrees_of(along(line, std::min(1.0, share + 0.015)) -
                    along(line, std::max(0.0, share - 0.015)));
}

Vec beside(const Path& line, double share, double distance) {
  return along(line, share) + heading(bearing(line, share) + 90) * distance;
}

Path traced(const std::function<Vec(double)>& point_at, int steps) {
  Path path;
  for (int i = 0; i <= steps; ++i) path.push_back(point_at(1.0 * i / steps));
  return path;
}

// The second edge is walked backwards, so that the outline goes round the band instead of crossing
// itself. `width_at` gives the full width, half to each side.
Path ribbon(const Path& line, const std::function<double(double)>& width_at) {
  const auto edge = [&](double side) {
    return traced([&](double s) { return beside(line, s, side * width_at(s)); });
  };
  return edge(0.5) + reversed(edge(-0.5));
}

Brush loaded(double width, Rgb color, Taper taper, double dry) {
  return {.width = width,
          .color = color,
          .opacity = 0.97,
          .taper = taper,
          .dry = dry,
          .blend = Blend::cover};
}

void pool(Canvas& c, const Path& outline, Rgb color, double opacity) {
  c.wash(outline, {.color = color,
                   .opacity = opacity,
                   .wobble = 0.5,
                   .cloud = {18, 18},
                   .blend = Blend::cover});
}

void aura(Canvas& c, Vec centre, double radius, Rgb color, double opacity) {
  if (radius < 1 || opacity <= 0) return;
  c.shade(ellipse(centre, radius, radius), Blend::cover, [&](Vec at) {
    return Pigment{color, opacity * ease(radius, 0, (at - centre).length())};
  });
}

void sweep(Canvas& c, const Path& track, double width, Rgb accent, double tail, double head) {
  if (head - tail < 0.02 || width < 0.3) return;
  // Turned round so that the brush starts at the head; shares along `line` therefore count back
  // towards the tail.
  const Path line = reversed(part_of(track, tail, head));
  width = std::min(width, length_of(line) / 4);
  // The offset follows sin(3s), which is 0 at the head, 1 about half way and 0.14 at the end, so a
  // side stroke bows out and comes back. `to` is how far back it runs.
  const auto aside = [&](double by, double to) {
    return traced([&](double s) { return beside(line, s * to, by * width * std::sin(s * 3)); });
  };
  c.stroke(line, loaded(width, paint::ink, Taper::both, 0.68));
  if (width > 9) c.stroke(aside(-0.7, 1), loaded(width * 0.16, paint::ink, Taper::both, 0.7));
  c.stroke(aside(0.2, 0.9), loaded(width * 0.62, accent, Taper::both, 0.42));
  c.stroke(aside(0.24, 0.7), loaded(width * 0.22, paint::white));
}

void ring(Canvas& c, Vec centre, Vec radii, double width, Rgb accent, double degrees) {
  if (radii.x < 1) return;
  sweep(c, arc(centre, radii.x, radii.y, degrees, degrees + 345), width, accent);
}

void fling(Canvas& c, Vec from, double age, const Spray& spray) {
  if (age <= 0) return;
  Chance luck(spray.seed);
  // Every drop takes its draws in the same order whatever the age, so it keeps its direction,
  // reach and size from frame to frame.
  for (int i = 0; i < spray.count; ++i) {
    const Vec way = heading(luck.around(spray.degrees, spray.spread));
    const double reach = spray.reach * luck.between(0.5, 1);
    const double size = spray.size * (0.4 + 1.4 * std::pow(luck.between(0, 1), 2));
    // The flight slows while the fall grows with the square of the age: about 78% of the reach and
    // 1.8 down at age 1, about 99% and 16.2 down at age 3.
    const auto place = [&](double when) {
      return from + way * (reach * (1 - std::exp(-1.5 * when))) + Vec{0, 1.8 * when * when};
    };
    c.stroke({place(age), place(std::max(age * 0.7, age - 0.25))},
             loaded(size, spray.color, Taper::tip));
  }
}

void splash(Canvas& c, Vec centre, double radius, Rgb color, std::uint64_t seed) {
  if (radius < 1) return;
  Chance luck(seed);
  Path edge;
  constexpr int fingers = 15;
  // Each finger adds a dip, a shoulder, its tip and the other shoulder, in order of angle. Fingers
  // stand 24 degrees apart, so a dip 12 degrees before the tip lies midway between two.
  for (int i = 0; i < fingers; ++i) {
    const double angle = luck.around(360.0 * i / fingers, 7);
    const double reach = radius * (0.62 + 0.5 * std::pow(luck.between(0, 1), 2));
    const double bead = radius * luck.between(0.015, 0.05);
    const Vec way = heading(angle);
    edge.push_back(centre + heading(angle - 12) * (radius * luck.between(0.42, 0.56)));
    edge.push_back(centre + heading(angle - 2.5) * (reach * 0.8));
    edge.push_back(centre + way * reach);
    edge.push_back(centre + heading(angle + 2.5) * (reach * 0.8));
    c.dab(centre + way * (reach * luck.between(0.98, 1.2)), bead, color, 0.95, Blend::cover);
  }
  c.wash(blob(edge), {.color = color,
                      .opacity = 0.9,
                      .wobble = radius / 40,
                      .mottle = 0.25,
                      .cloud = {22, 22},
                      .blend = Blend::cover});
}

void glint(Canvas& c, Vec centre, double radius, Rgb accent) {
  if (radius < 0.5) return;
  const auto star = [&](double size) {
    return traced([&](double s) {
      // Cubing both parts of a point on a circle pulls in the diagonals and leaves four tips: at
      // 45 degrees, 0.71 becomes 0.35.
      const Vec v = heading(360 * s);
      return centre + Vec{std::pow(v.x, 3) * 0.8, std::pow(v.y, 3)} * size;
    });
  };
  aura(c, centre, radius * 1.1, accent, 0.6);
  c.fill(star(radius), accent);
  c.fill(star(radius * 0.68), paint::white);
}

void burst(Canvas& c, Vec centre, double radius, double age, Rgb accent, std::uint64_t seed) {
  if (age <= 0) return;
  // Full size is reached at age 1.2, while `spent` climbs from 0 at 1.1 to 1 at 2.4 and thins the
  // layers below.
  const double grown = radius * rush(0, 1.2, age), spent = ease(1.1, 2.4, age);
  {
    const auto thinning = c.faint(1 - 0.75 * spent);
    splash(c, centre, grown * (1 + 0.08 * age), paint::ink, seed);
  }
  aura(c, centre, grown * 1.05, accent, 0.8 * (1 - spent));
  // The rays and both sprays offset the seed, or they would repeat the draws of the splash.
  Chance luck(seed + 7);
  for (int i = 0; i < 11; ++i) {
    const Vec way = heading(luck.around(i * 360.0 / 11, 12));
    const double reach = grown * luck.between(0.65, 1.3), from = reach * 0.9 * spent;
    const double width = grown * 0.2 * (1 - 0.8 * spent);
    const auto ray = [&](double share) {
      return Path{centre + way * from, centre + way * (from + (reach - from) * share)};
    };
    c.stroke(ray(1), loaded(width, accent, Taper::tip, 0.25));
    c.stroke(ray(0.66), loaded(width * 0.5, paint::white, Taper::tip));
  }
  aura(c, centre, grown * 0.48, paint::white, 1.5 * (1 - spent));
  const double wave = radius * (0.6 + 0.65 * rush(0.7, 3, age));
  if (age > 0.8 && radius > 35) {
    ring(c, centre, {wave, wave}, radius * 0.12 * (1 - 0.7 * spent), accent, 60.0 * seed);
  }
  const int count = static_cast<int>(radius / 3);
  fling(c, centre, age, {radius * 1.5, count, 2 + radius / 28, paint::ink, 0, 180, seed + 1});
  fling(c, centre, age, {radius * 1.4, count / 2, 2 + radius / 36, accent, 0, 180, seed + 2});
}

void blaze(Canvas& c, Vec foot, Vec size, double time, Rgb accent) {
  if (size.y < 2) return;
  struct Layer {
    Rgb color;
    double scale;
    int tongues;
  };
  for (const auto& [color, scale, tongues] :
       {Layer{deep(accent, 0.8), 1, 9}, Layer{accent, 0.92, 12},
        Layer{mix(accent, vivid::gold, 0.85), 0.7, 9}, Layer{paint::white, 0.4, 6}}) {
    for (int i = 0; i < tongues; ++i) {
      // The tongues spread evenly from -1 to 1, which needs at least two to a layer. `own` sets
      // each one's phase, or they would all sway together.
      const double side = 2.0 * i / (tongues - 1) - 1, own = i * 3.7 + scale * 11;
      const double height = size.y * scale * (0.88 - 0.4 * side * side + 0.3 * noise({own, time}));
      const Path line = traced([&](double s) {
        const double lean = side * scale * 0.45 * (0.35 + 0.65 * std::sin(s * 2.3));
        const double sway = 0.06 * s * std::sin(s * 11 * scale - time * 5 + own);
        return foot + Vec{(lean + sway) * size.x, -height * s - (1 - scale) * size.y * 0.06};
      });
      c.stroke(line, loaded(size.x * 0.15 * scale, color, Taper::tip, scale == 1 ? 0.75 : 0.45));
    }
  }
}

void rising_motes(Canvas& c, Vec foot, Vec room, double age, Rgb accent) {
  Chance luck(5);
  for (int i = 0; i < 16; ++i) {
    const double x = luck.around(0, room.x), start = luck.between(0, 0.6);
    const double size = luck.between(3, 9) * rush(0, 1, age);
    glint(c, foot + Vec{x, -room.y * (start + age * 0.15)},
          size * (0.8 + 0.3 * std::sin(age * 5 + i)), accent);
  }
}

void flake_away(Canvas& c, Vec origin, double share) {
  if (share <= 0) return;
  const Area area = c.painted_area();
  // The painted area is counted in pixels but shade works in the present coordinates, so its
  // corners are scaled to units and moved by the origin.
  const auto corner = [&](int x, int y) {
    return Vec{1.0 * x, 1.0 * y} * (1.0 / pixels_per_unit) - origin;
  };
  c.shade(box(corner(area.left, area.top), corner(area.right, area.bottom)), Blend::erase,
          [&](Vec at) {
            const double hold = 0.5 + 0.4 * noise({at.x / 26 + 40, at.y / 15 + 40}) +
                                0.16 * noise({at.x / 4 + 90, at.y / 2.5 + 90});
            // A spot goes once the share overtakes its hold, and what still stands thins by up to
            // 60%. With a hold of 0.5, a share of 0.5 erases 0.3 of it and a share of 0.9 erases
            // it all.
            return Pigment{{}, 1 - (1 - 0.6 * share) * ease(-0.3, 0.1, hold + 0.15 - share * 1.1)};
          });
}

}  // namespace lanchuan::pack
