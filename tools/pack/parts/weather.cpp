/*
 * Paints skies and drifting things as soft layers of body colour. The broad areas, sky, halo and
 * billows, are shaded point by point from a function of position, while streaks, plumes and
 * flurries are built from many scattered strokes or washes. Randomness comes from the canvas's own
 * `chance`, so adding or reordering draws changes whatever is painted later from it.
 */
#include "parts/weather.hpp"

namespace lanchuan::pack {

void graded_sky(Canvas& c, Rgb high, Rgb low, double horizon_y) {
  // One random offset into the noise for the whole sky gives each call its own clouds. Dividing x
  // by 190 and y by 42 stretches them sideways.
  const Vec own = c.chance.somewhere();
  c.shade(box({0, 0}, c.size()), Blend::cover, [&](Vec at) {
    const double cloud = clouds(own + Vec{at.x / 190, at.y / 42});
    // Laid thinly, so that the paper breathes through it.
    return Pigment{mix(high, low, ease(-0.15, 1, at.y / horizon_y + 0.25 * cloud)),
                   0.8 + 0.16 * ease(0.1, 0.02, cloud) * ease(-0.7, 0.05, cloud) - 0.1 * cloud};
  });
}

void halo(Canvas& c, Vec centre, double radius, Rgb color, double opacity) {
  c.shade(ellipse(centre, radius, radius), Blend::cover, [&](Vec at) {
    // Clamped so that the square cannot grow again past the rim. Halfway out, `near` is 0.5 and a
    // quarter of the opacity is left.
    const double near = 1 - std::fmin(1.0, (at - centre).length() / radius);
    return Pigment{color, opacity * near * near};
  });
}

void orb(Canvas& c, Vec centre, double radius, Rgb color) {
  halo(c, centre, radius * 4, mix(color, paint::white, 0.45), 0.7);
  c.wash(ellipse(centre, radius, radius), {.color = color,
                                           .opacity = 0.95,
                                           .soft = 0.4,
                                           .wobble = 0.4,
                                           .mottle = 0.3,
                                           .cloud = {16, 12},
                                           .blend = Blend::cover});
}

void cloud_streak(Canvas& c, Vec centre, double width, Rgb color, double opacity) {
  for (int wisp = 0; wisp < 4; ++wisp) {
    const Vec at = c.chance.around(centre, {width * 0.22, width * 0.035});
    const Vec half{width * c.chance.between(0.2, 0.42), 0};
    c.stroke(curve({at - half, at - Vec{0, 2}, at + half}),
             {.width = width * c.chance.between(0.02, 0.045),
              .color = color,
              .opacity = opacity * 0.7,
              .dry = 0.25,
              .rough = 0.8,
              .soft = 1.2,
              .blend = Blend::cover});
  }
}

void billows(Canvas& c, double y, double size, Rgb light, Rgb shade) {
  const Vec own = c.chance.somewhere();
  // The slow rise and fall of the row, shared by the outline and the shading so that the light
  // follows the crests.
  const auto swell = [&](double x) { return y + size * 0.7 * noise(own + Vec{x / (size * 5), 3}); };
  Path tops;
  for (double x = -10; x < c.size().x + 10; x += 1) {
    // Taking the absolute value folds the noise at zero, which leaves round puffs with sharp
    // creases between them.
    const double puffs = 0.8 * std::abs(noise(own + Vec{x / (size * 1.7), 0})) +
                         0.24 * std::abs(noise(own + Vec{x / (size * 0.5), 9}));
    tops.push_back({x, swell(x) - size * puffs});
  }
  const Path body = tops + Path{{tops.back().x, y + size * 2.6}, {-10, y + size * 2.6}};
  c.shade(body, Blend::cover, [&](Vec at) {
    const double cloud = clouds(own + Vec{at.x / (size * 1.6), at.y / (size * 0.7)});
    const double sunk = (at.y - swell(at.x)) / size + 0.7 * cloud;
    // Fades out exactly at the bottom of the body, so no lower edge shows. With y 200 and size 40,
    // paint is full down to 256 and gone at 304.
    return Pigment{mix(light, shade, ease(-0.6, 1.2, sunk)),
                   0.96 * ease(2.6, 1.4, (at.y - y) / size)};
  });
  for (double from = 0; from < 0.95; from += c.chance.between(0.08, 0.2))
    c.stroke(part_of(tops, from, from + 0.08),
             {.width = 0.5 + size * 0.025, .color = deep(shade, 0.35), .opacity = 0.4, .dry = 0.3});
}

void plume(Canvas& c, const Path& through, double width, Rgb color, double opacity) {
  const Path line = curve(through);
  for (double t = 0; t < 1; t += 0.05) {
    // The path must start at the source. Halfway along, a puff has a radius of 0.32 of the width
    // and 0.575 of the opacity.
    const double radius = width * (0.12 + 0.4 * t);
    c.wash(ellipse(c.chance.around(along(line, t), {radius * 0.4, 0}), radius, radius * 0.8),
           {.color = color,
            .opacity = opacity * (1 - 0.85 * t),
            .soft = radius * 0.4,
            .wobble = radius * 0.3,
            .mottle = 0.7,
            .cloud = {14, 10},
            .blend = Blend::cover});
  }
}

void flurry(Canvas& c, Vec centre, Vec spread, int count, double size, Rgb color) {
  for (int i = 0; i < count; ++i) {
    const Vec at = c.chance.around(centre, spread);
    const double flake = size * c.chance.between(0.4, 1.2);
    c.stroke({at, at + heading(c.chance.around(125, 45)) * (flake * 1.6)},
             {.width = flake,
              .color = color,
              .opacity = c.chance.between(0.55, 1),
              .blend = Blend::cover});
  }
}

}  // namespace lanchuan::pack
