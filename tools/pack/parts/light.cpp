/*
 * Paints light and the lack of it. Shafts, darkness and bare edges are functions handed to c.shade
 * that give each point its pigment, while flames and smoke are built from washes and strokes. A
 * random offset is drawn once before c.shade, since a new one at each point would break the noise
 * into specks.
 */
#include "parts/light.hpp"

#include "parts/weather.hpp"

namespace lanchuan::pack {

void glow(Canvas& c, Vec centre, double radius, double opacity) {
  halo(c, centre, radius, mix(paint::gamboge, paint::white, 0.35), opacity);
}

// The two spans must lie at different heights, as `down` divides by the difference.
void light_shaft(Canvas& c, Vec from_left, Vec from_right, Vec to_left, Vec to_right,
                 double opacity, Rgb color) {
  const Vec from = mix(from_left, from_right, 0.5), to = mix(to_left, to_right, 0.5);
  const double own = c.chance.somewhere().x;
  c.shade({from_left, from_right, to_right, to_left}, Blend::cover, [&](Vec at) {
    const double down = (at.y - from.y) / (to.y - from.y);
    // With the sides interpolated at this height, `across` runs from 0 to 1 however the shaft
    // widens, and noise that varies with it alone gives streaks that fan out with the sides.
    const double left = mix(from_left, to_left, down).x, right = mix(from_right, to_right, down).x;
    const double across = (at.x - left) / (right - left);
    const double edges = ease(0, 0.14, across) * ease(1, 0.86, across) * ease(0, 0.08, down);
    return Pigment{color,
                   opacity * edges * ease(1, 0.4, down) * (0.8 + 0.5 * noise({across * 8, own}))};
  });
  c.wash(ellipse(to - Vec{0, 10}, (to_right.x - to_left.x) * 0.48, 13),
         {.color = color, .opacity = opacity, .soft = 9, .cloud = {30, 5}, .blend = Blend::cover});
}

void flame(Canvas& c, Vec foot, double width, double height) {
  glow(c, foot - Vec{0, height * 0.35}, height * 1.25, 0.5);
  const Rgb orange = mix(paint::cinnabar, paint::gamboge, 0.5);
  const Rgb heart = mix(paint::gamboge, paint::white, 0.7);
  // Counted to each side of the middle: a width of 36 gives floor(6 / 2.4) = 2, so five tongues in
  // each colour. Below 5.76 only the middle one is left, and the 0.8 in `out` keeps that from
  // being 0 / 0.
  const double tongues = std::floor(std::sqrt(width) / 2.4);
  // Each smaller layer covers the middle of the one before, so the order from cinnabar to the pale
  // heart must stay.
  for (const auto& [color, size] :
       {std::pair{paint::cinnabar, 1.0}, {orange, 0.82}, {paint::gamboge, 0.6}, {heart, 0.36}}) {
    for (double i = -tongues; i <= tongues; ++i) {
      const double out = i / (tongues + 0.8), x = out * width / 2 * size;
      const double tall = height * size * (1 - 0.6 * std::abs(out)) * c.chance.between(0.8, 1.05);
      const double half = width * size * 0.6 / (tongues + 1), sway = half * c.chance.around(0, 1);
      const Vec tip{x * 1.1 - sway, -tall}, waist{x * 1.15 + sway * 0.7, -tall * 0.64};
      const Path tongue = blob({{x * 0.7, 0},
                                {x - half, -tall * 0.22},
                                waist - Vec{half * 0.45, 0},
                                tip,
                                tip,
                                waist + Vec{half * 0.45, 0},
                                {x + half, -tall * 0.22}});
      c.wash(shifted(tongue, foot), {.color = color,
                                     .opacity = 0.8,
                                     .soft = width * 0.012,
                                     .wobble = width * 0.03,
                                     .mottle = 0.5,
                                     .cloud = {half, tall / 2},
                                     .blend = Blend::cover});
      c.stroke(
          shifted(curve({{x, -tall * 0.2}, waist, tip, tip + Vec{sway * 0.5, -tall * 0.14}}), foot),
          {.width = half * 0.4, .color = color, .dry = 0.5, .blend = Blend::cover});
    }
  }
}

// The sway grows with t from nothing at the foot to 12% of the height, so both threads rise from
// one point and part as their phases differ.
void wisp(Canvas& c, Vec foot, double height, double width, Rgb color) {
  for (int thread = 0; thread < 2; ++thread) {
    Path line;
    const double phase = c.chance.between(0, 6);
    for (double t = 0; t <= 1; t += 0.1)
      line.push_back(foot + Vec{std::sin(phase + t * 9) * t * 0.12, -t} * height);
    c.stroke(curve(line), {.width = width,
                           .color = color,
                           .opacity = 0.55,
                           .soft = width * 0.45,
                           .blend = Blend::cover});
  }
}

void dusk(Canvas& c, Rgb color, double opacity, const std::vector<Lit>& pools) {
  const Vec own = c.chance.somewhere();
  c.shade(box({0, 0}, c.size()), Blend::glaze, [&](Vec at) {
    double dark = opacity * (1 + 0.2 * clouds(own + at * (1.0 / 80)));
    // A pool is clear within 15% of its radius and changes nothing beyond it. The factors
    // multiply, so where two pools of 0.5 overlap a quarter of the dark is left.
    for (const auto& [centre, radius] : pools)
      dark *= ease(radius * 0.15, radius, (at - centre).length());
    return Pigment{color, dark};
  });
}

void dissolve(Canvas& c) {
  const Vec size = c.size(), own = c.chance.somewhere();
  c.shade(box({0, 0}, size), Blend::cover, [&](Vec at) {
    // How far inside each edge the point lies, in widths of that edge's margin.
    const double side = std::min(at.x, size.x - at.x) / 30, top = at.y / 20 + 0.25;
    const double foot = (size.y - at.y) / 130;
    // A smooth minimum: where two edges are equally near at 1 it gives 1 - 0.4 ln 2, about 0.72,
    // so the corners round off without a crease.
    const double in =
        -0.4 * std::log(std::exp(-side / 0.4) + std::exp(-top / 0.4) + std::exp(-foot / 0.4));
    // The paper ends where in + stray reaches 0.95, so past 1.5 only a stray below -0.55 could
    // matter, and the noise is skipped.
    if (in > 1.5) return Pigment{};
    const double stray = 0.3 * clouds(own + Vec{at.x / 90, at.y / 56}) +
                         0.09 * tooth(static_cast<int>(at.x * 2), static_cast<int>(at.y * 2));
    return Pigment{paint::paper, ease(0.95, -0.15, in + stray)};
  });
}

}  // namespace lanchuan::pack
