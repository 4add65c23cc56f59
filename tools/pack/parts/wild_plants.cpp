/*
 * Scatters plants by drawing many randomly varied strokes around a foot, a centre or a line. Sizes
 * are mostly fractions of the plant's own height, spread or leaf, and the number of strokes often
 * follows from the area to be covered. Within a plant the order of painting does the overlapping:
 * soft washes and stems first, then leaves, petals, bark or snow on top. tussocks leaves the
 * drawing itself to grass.
 */
#include "parts/wild_plants.hpp"

#include "parts/rock_line.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void rushes(Canvas& c, Vec foot, double width, double height) {
  // A fractional count rounds up, as the loop runs while anything is left: a width of 35 gives 10
  // stems, 36 gives 11.
  for (double count = width / 3.5; count > 0; --count) {
    const Vec root = c.chance.around(foot, {width / 2, 5});
    const double tall = height * c.chance.between(0.5, 1), sway = c.chance.between(-0.05, 0.3);
    const Path stem =
        curve({root, root + Vec{sway * 0.3, -0.6} * tall, root + Vec{sway, -1} * tall});
    // Kept as a named brush because the leaves reuse its colour and opacity, so a faint stem has
    // equally faint leaves.
    const Brush ink{.width = 1.3,
                    .color = deep(paint::sap_green, 0.65),
                    .opacity = c.chance.between(0.4, 0.9),
                    .taper = Taper::tip};
    c.stroke(stem, ink);
    for (const double t : {0.35, 0.6}) {
      const Vec at = along(stem, t);
      // The spread is wider than the mean, so a leaf can come out negative and point left.
      const double reach = c.chance.around(0.08, 0.28) * tall;
      c.stroke(curve({at, at + Vec{reach * 0.5, -tall * 0.12}, at + Vec{reach, -tall * 0.08}}),
               {.width = 1.9, .color = ink.color, .opacity = ink.opacity});
    }
    // The seed head continues from the stem's tip in fixed units, so it does not shrink with a
    // short rush.
    c.stroke(
        curve({stem.back(), stem.back() + Vec{4, -6}, stem.back() + Vec{12, -6}}),
        {.width = 4, .color = mix(paint::ochre, paint::umber, 0.4), .opacity = 0.7, .dry = 0.5});
  }
}

void hanging_strands(Canvas& c, const Path& from, double length, int count, Rgb color) {
  for (int i = 0; i < count; ++i) {
    const Vec top = along(from, c.chance.between(0, 1));
    const double drop = length * c.chance.between(0.4, 1),
                 sway = c.chance.between(0.03, 0.16) * drop;
    const Path strand = curve({top, top + Vec{sway * 0.5, drop * 0.2},
                               top + Vec{sway * 0.6, drop * 0.6}, top + Vec{sway, drop}});
    c.stroke(strand,
             {.width = 0.9, .color = deep(color, 0.6), .opacity = 0.7, .taper = Taper::tip});
    double side = 1;
    // Dividing by `drop` turns a gap of 3 to 7 units into a fraction of the strand, so long and
    // short strands are equally leafy. On a drop of 100 the step is 0.03 to 0.07.
    for (double t = 0.05; t < 1; t += c.chance.between(3, 7) / drop, side = -side) {
      const Vec at = along(strand, t);
      c.stroke({at, at + heading(90 + side * c.chance.between(15, 45)) * c.chance.between(5, 8)},
               {.width = 2,
                .color = deep(color, c.chance.between(0, 0.4)),
                .opacity = 0.8,
                .blend = Blend::cover});
    }
  }
}

void flower_drift(Canvas& c, Vec centre, Vec spread, Rgb color, double size) {
  c.wash(ellipse(centre + Vec{0, size * 2}, spread.x, spread.y), {.color = paint::malachite,
                                                                  .opacity = 0.35,
                                                                  .soft = 5,
                                                                  .wobble = 3,
                                                                  .mottle = 0.7,
                                                                  .cloud = {14, 6}});
  // One flower for every 4 size² of spread. A spread of 60 by 10 at size 2 gives 37.5, so 38
  // flowers.
  for (double count = spread.x * spread.y / (size * size * 4); count > 0; --count) {
    const Vec way = heading(c.chance.between(0, 360)) * c.chance.between(0.1, 1.4);
    // The sine bends the drift into a wave, so the flowers don't fill a plain oval.
    const Vec at = centre + Vec{way.x * spread.x, (way.y + 0.6 * std::sin(way.x * 4)) * spread.y};
    const Rgb petal = mix(color, paint::white, c.chance.between(0, 0.45));
    c.stroke({at, at + Vec{c.chance.around(0, 1.5), 4} * size},
             {.width = size * 0.45, .color = deep(paint::sap_green, 0.5), .opacity = 0.6});
    // Starting within the first 72 degrees gives five evenly spaced petals, turned differently on
    // each flower.
    for (double angle = c.chance.between(0, 72); angle < 360; angle += 72)
      c.dab(at + heading(angle) * (size * 0.75), size * 0.6, petal, 0.9, Blend::cover);
    c.dab(at, size * 0.35, paint::gamboge, 1, Blend::cover);
  }
}

void thicket(Canvas& c, Vec centre, Vec spread, Rgb color, double leaf) {
  for (int clump = 0; clump < 7; ++clump) {
    const double across = c.chance.around(0, 0.8);
    // Clumps far to the side are held nearer the centre line, which rounds the outline of the
    // whole.
    const Vec heart = centre + Vec{across * spread.x, c.chance.between(-0.9, 0.5) * spread.y *
                                                          (1.1 - std::abs(across))};
    const Vec size = spread * c.chance.between(0.35, 0.6);
    c.wash(ellipse(heart, size.x, size.y * 1.2), {.color = color,
                                                  .opacity = 0.5,
                                                  .soft = leaf * 1.2,
                                                  .wobble = leaf * 1.6,
                                                  .mottle = 0.7,
                                                  .cloud = {14, 10},
                                                  .blend = Blend::cover});
    // Leaves in threes, darker beneath.
    for (double count = 0.55 * size.x * size.y / (leaf * leaf); count > 0; --count) {
      // The square root spreads the leaves evenly over the clump's area; without it they would
      // crowd at the heart. The limit of 1.4 lets some reach about 1.18 times the radius and break
      // the edge.
      const Vec way = heading(c.chance.between(0, 360)) * std::sqrt(c.chance.between(0, 1.4));
      const Vec at = heart + Vec{way.x * size.x, way.y * size.y};
      // Since y grows downwards, `way.y` adds depth to the lower leaves: halfway down the range
      // starts at 0.15, at the bottom at 0.3.
      const Rgb ink = deep(color, c.chance.between(0, 0.45) + 0.15 * way.y + 0.15);
      for (const double fan : {40.0, 90.0, 140.0}) {
        c.stroke({at, at + heading(c.chance.around(fan, 18)) * (leaf * 2)},
                 {.width = leaf * 0.65, .color = ink, .opacity = 0.7, .blend = Blend::cover});
      }
    }
  }
}

void tall_trunk(Canvas& c, Vec foot, double width, double lean, Rgb color, double ink) {
  // Places the top 20 above the sheet's upper edge, wherever the foot is.
  const double height = foot.y + 20, bend = c.chance.around(0, 26);
  // Maps trunk coordinates to the sheet: `across` in trunk widths, `up` from 0 at the foot to 1 at
  // the top. Lean and bend are both multiplied by `up`, so the foot stays put. Negative values of
  // `up` reach below it, for the roots.
  const auto at = [&](double across, double up) {
    return foot +
           Vec{across * width + (lean * height + bend * std::sin(up * 6)) * up, -up * height};
  };
  const auto edge = [&](double side) {
    return weathered(c,
                     {at(side * 1.25, -0.012), at(side * 0.72, 0.025), at(side * 0.52, 0.12),
                      at(side * 0.46, 0.4), at(side * 0.4, 0.7), at(side * 0.34, 1)},
                     width * 0.06, 24);
  };
  // Each edge is roughened at random, so both are made once and reused for the body, the shading
  // and the contours. A second call would give lines that don't match the fill.
  const Path left = edge(-1), right = edge(1);
  // Up the left edge, down the right, then back along the root toes to the start, which closes the
  // outline.
  const Path body = left + reversed(right) +
                    curve({right.front(), at(0.5, 0), at(0.3, -0.025), at(-0.1, 0),
                           at(-0.5, -0.022), at(-0.7, 0), left.front()});
  c.wash(ellipse(foot + Vec{0, 4}, width * 1.7, 3 + width * 0.16),
         {.opacity = 0.3 * ink, .soft = 4});
  for (const double side : {-1.0, 1.0}) {
    // Boughs are painted before the trunk so that its fill covers their lower ends. Even from the
    // lowest fork, at 0.55, a bough rises another 0.48 of the height and so ends above the sheet.
    const Vec fork = at(0, c.chance.between(0.55, 0.8));
    const Path bough = weathered(
        c, {fork, fork + Vec{side * 0.13, -0.14} * height, fork + Vec{side * 0.22, -0.48} * height},
        3, 24);
    c.stroke(bough, {.width = width * 0.46,
                     .color = pale(color, 0.25),
                     .opacity = 1,
                     .taper = Taper::tip,
                     .blend = Blend::cover});
    for (const double across : {-0.15, 0.02, 0.15}) {
      // The streaks stop at 0.8 because the bough tapers and they would stick out beside its tip.
      c.stroke(shifted(part_of(bough, 0, 0.8), {across * width, 0}), {.width = width * 0.12,
                                                                      .opacity = 0.7 * ink,
                                                                      .taper = Taper::tip,
                                                                      .dry = 0.6,
                                                                      .rough = 0.9});
    }
  }
  c.fill(body, pale(color, 0.2));
  c.wash(body, {.color = paint::paper,
                .opacity = 0.3,
                .mottle = 1,
                .cloud = {14, 50},
                .blend = Blend::cover});
  // Held to the end of the function, so the bark and contours below are cut at the outline too.
  // The broad shade is centred on the right edge and keeps just its inner half.
  const auto inside = c.clip(body);
  c.stroke(right, {.width = width * 0.8,
                   .opacity = 0.45 * ink,
                   .taper = Taper::none,
                   .dry = 0.5,
                   .rough = 0.8});
  // `ink` thins the bark marks as well as fading them: a width of 30 gives 60 marks at 1 and 30 at
  // 0.5. The body's own fill doesn't depend on it.
  for (double count = width * 2 * ink; count > 0; --count) {
    const double across = c.chance.around(0, 0.5), up = c.chance.between(0, 0.9);
    c.stroke(weathered(c,
                       {at(across * (up < 0.05 ? 1.6 : 1), up),
                        at(across * 0.9, up + c.chance.between(0.05, 0.16))},
                       1.4, 12),
             {.width = c.chance.between(0.7, 2), .opacity = 0.45 * ink, .dry = 0.5, .rough = 0.9});
  }
  for (const Path* side : {&left, &right})
    contour(c, *side, {.width = 2 + width * 0.07, .opacity = 0.9 * ink, .dry = 0.3, .rough = 0.9});
}

void snowy_fir(Canvas& c, Vec foot, double height) {
  c.wash(ellipse(foot + Vec{height * 0.08, 0}, height * 0.26, height * 0.025),
         {.color = paint::indigo, .opacity = 0.25, .soft = 3});
  c.stroke({foot, foot - Vec{0, height}},
           {.width = 1 + height * 0.035, .color = deep(paint::umber, 0.6), .taper = Taper::tip});
  // Tiers go from the bottom up, so that higher boughs lie over lower ones.
  for (double t = 0.22; t < 1; t += c.chance.between(0.06, 0.085)) {
    // One bough to each side and a third near the middle, which fills the front of the tree.
    for (const double side : {-1.0, 1.0, c.chance.around(0, 0.5)}) {
      // 1.06 keeps the reach above zero right up to the top, which matters because the needle step
      // below divides by it. At a height of 100 the lowest tier reaches about 25 before the random
      // factor.
      const double reach = height * 0.3 * (1.06 - t) * c.chance.between(0.7, 1.15);
      const Vec from = foot - Vec{0, height * c.chance.around(t, 0.02)};
      const Path bough =
          curve({from, from + Vec{side * 0.5, 0.32} * reach, from + Vec{side, 0.42} * reach});
      for (double out = 0.1; out < 1; out += 1.5 / reach) {
        const Vec at = along(bough, out);
        c.stroke({at, at + heading(c.chance.around(90 - side * 25, 20)) *
                               (height * c.chance.between(0.03, 0.065))},
                 {.width = 1.7, .color = deep(paint::malachite, 0.68), .taper = Taper::nail});
      }
      // Snow goes on after the needles and hides their upper ends, leaving the tips hanging out
      // beneath.
      c.stroke(bough, {.width = 1 + reach * 0.17,
                       .color = paint::white,
                       .opacity = 1,
                       .rough = 1,
                       .blend = Blend::cover});
    }
  }
}

void tussocks(Canvas& c, Vec centre, Vec spread, int count, double height) {
  for (int i = 0; i < count; ++i) {
    const Vec foot = c.chance.around(centre, spread);
    grass(c, foot, height * c.chance.between(0.6, 1.2), 0.55);
  }
}

}  // namespace lanchuan::pack
