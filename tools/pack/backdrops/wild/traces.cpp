/*
 * Draws the inscriptions and man-made things that wild scenes set into their landscapes. Apart
 * from rock_inscription, the functions move the origin to `foot` with c.at, so y = 0 is the ground
 * and height is negative y. The object c.at returns is kept in a local because the moved
 * coordinates last as long as it does. Within a figure, what is painted later covers what came
 * before.
 */
#include "backdrops/wild/traces.hpp"

#include "kit/lettering.hpp"
#include "parts/rock_line.hpp"
#include "parts/ruled.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void rock_inscription(Canvas& c, std::string_view text, Vec centre, double size, Rgb color) {
  const Lettering hand{.size = size, .hand = Hand::brush, .vertical = true};
  // The pale copy lies 0.7 down and to the right and must come first; the coloured letters then
  // leave a thin rim of it, like the lit edge of a cut.
  write(c, text, centre + Vec{0.7, 0.7}, hand, paint::paper);
  write(c, text, centre, hand, color);
}

void standing_stone(Canvas& c, std::string_view text, Vec foot, double height) {
  // The shape is drawn about 100 units high, so a height of 140 gives a scale of 1.4, which also
  // enlarges the letters and the grass.
  const auto here = c.at(foot, height / 100);
  ground_shadow(c, {4, 0}, 70, 0.35);
  const Path line = weathered(
      c, {{-22, 0}, {-22, -45}, {-18, -90}, {0, -101}, {17, -92}, {22, -50}, {25, 0}}, 2, 16);
  c.fill(line, paint::dressed_stone);
  {
    // The clip keeps the shading inside the stone. It ends with this block, so the contour and
    // grass can cross the edge.
    const auto inside = c.clip(line);
    c.wash(line,
           {.opacity = 0.3, .mottle = 0.9, .cloud = {8, 18}, .fade = Ramp{{25, 0}, {-15, -50}}});
    // The outline runs from the left foot over the top to the right foot, so its second half is
    // the right side.
    c.stroke(part_of(line, 0.52, 1), {.width = 15, .opacity = 0.5, .dry = 0.6, .rough = 1});
  }
  contour(c, line, {.width = 2, .dry = 0.3, .rough = 0.9});
  // size() counts bytes, and a common Chinese character takes three in UTF-8: three characters
  // make 9 and keep size 24, four make 12 and get 19.
  rock_inscription(c, text, {-1, -52}, text.size() > 9 ? 19 : 24);
  for (const double x : {-22.0, -6.0, 22.0}) grass(c, {x, 2}, 13);
}

void planted_sword(Canvas& c, Vec foot, double height, double degrees, double breadth, Rgb steel) {
  // Drawn before c.at, so the shadow stays level however the sword leans.
  c.stroke({foot - Vec{height * 0.1, 0}, foot + Vec{height * 0.16, 0}},
           {.width = 3, .opacity = 0.45, .soft = 0.8});
  const auto here = c.at(foot, height / 100, degrees);
  // Breadth widens the blade and guard but not the grip: at 2.7, half is 8.64 and guard is 14.64.
  const double half = 3.2 * breadth, guard = half + 6;
  block(c, {{-half * 0.8, 0}, {-half, -72}, {half, -72}, {half * 0.8, 0}}, steel);
  c.wash(box({0, -72}, {half * 0.85, 0}), {.opacity = 0.3, .wobble = 0});
  c.stroke({{-0.5, -70}, {-0.5, -6}},
           {.width = 0.9, .color = paint::white, .opacity = 0.7, .blend = Blend::cover});
  block(c, box({-2.2, -96}, {2.2, -75}), paint::dark_wood);
  for (double y = -93; y < -77; y += 3.5) rule(c, {{-2.2, y}, {2.2, y + 2}}, 0.7);
  form(c,
       blob({{-guard, -77}, {0, -77}, {guard, -77}, {guard - 3, -72}, {0, -69}, {3 - guard, -72}}),
       paint::gold);
  form(c, ellipse({0, -98}, 3.6, 3), paint::gold);
  c.stroke(curve({{1, -99}, {9, -95}, {12, -84}, {19, -76}}),
           {.width = 2.6, .color = paint::cinnabar, .dry = 0.25, .blend = Blend::cover});
}

void war_flag(Canvas& c, Vec foot, double height, Rgb cloth, std::string_view sign) {
  const auto here = c.at(foot, height / 200);
  ground_shadow(c, {3, 0}, 34);
  // The upper edge runs out from the pole and the lower one back to it, so joining them gives the
  // outline of the cloth without reversing either.
  const Path upper = curve({{1, -190}, {22, -186}, {44, -172}, {66, -166}, {84, -146}});
  const Path lower = curve({{84, -146}, {60, -143}, {40, -128}, {20, -126}, {1, -116}});
  // Its border is cut into tongues of flame.
  for (double t = 0.05; t < 1; t += 0.09) {
    const Vec at = along(lower, t);
    c.stroke(curve({at - Vec{2, 3}, at + Vec{4, 4}, at + Vec{13, 7}}), {.width = 6,
                                                                        .color = paint::gold,
                                                                        .opacity = 1,
                                                                        .taper = Taper::tip,
                                                                        .blend = Blend::cover});
  }
  form(c, upper + lower, cloth);
  // As the lower edge runs backwards, 1.08 - t finds the point roughly below: 0.3 above goes with
  // 0.78.
  for (const double t : {0.3, 0.62})
    c.stroke({along(upper, t), along(lower, 1.08 - t)}, {.width = 7, .opacity = 0.2, .soft = 1.5});
  if (!sign.empty()) write(c, sign, {24, -156}, {.size = 28, .hand = Hand::brush}, paint::paper);
  block(c, box({-1.8, -196}, {1.8, 0}), paint::dark_wood);
  form(c, {{-3.5, -196}, {0, -212}, {3.5, -196}}, paint::gold);
  block(c, {{-10, 0}, {-7, -12}, {7, -12}, {10, 0}}, paint::dressed_stone);
}

void straw_shelter(Canvas& c, Vec foot, double width, double height) {
  // There is no scale here, so width and height are in the caller's units, and the posts keep
  // their thickness at any size.
  const auto here = c.at(foot);
  const double half = width / 2, rise = width * 0.28;
  for (const double x : {-0.78, 0.78})
    block(c, box({x * half - 2, -height}, {x * half + 2, 0}), paint::timber);
  const Path ridge = curve(
      {{-half * 0.55, -height - rise}, {0, 2 - height - rise}, {half * 0.55, -height - rise}});
  const Path eaves = curve({{-half * 1.1, -height}, {0, 4 - height}, {half * 1.1, -height}});
  c.stroke(shifted(eaves, {0, 4}), {.width = 9, .opacity = 0.45, .soft = 2});
  c.fill(ridge + reversed(eaves), pale(mix(paint::ochre, paint::gamboge, 0.4), 0.25));
  for (double count = width * 2.2; count > 0; --count) {
    // The floor gives 1, 2 or 3, so the straws fall into three courses that end near 0.33, 0.66
    // and 0.99 of the way from ridge to eaves and overlap at random.
    const double across = c.chance.between(0, 1), down = 0.33 * std::floor(c.chance.between(1, 4));
    const Vec top = along(ridge, across), end = along(eaves, across);
    c.stroke({mix(top, end, down + c.chance.between(0, 0.1)), mix(top, end, down - 0.3)},
             {.width = 1.2,
              .color = deep(paint::umber, 0.3),
              .opacity = c.chance.between(0.2, 0.7),
              .taper = Taper::nail});
  }
  c.stroke(ridge,
           {.width = 3.5, .color = deep(paint::umber, 0.4), .taper = Taper::none, .dry = 0.3});
}

void sampan(Canvas& c, Vec foot, double length, bool under_sail) {
  const auto here = c.at(foot, length / 100);
  for (const double y : {2.0, 6.0, 10.0})
    c.stroke({{-48 + y * 2, y}, {48 - y * 1.5, y}},
             {.width = 3, .color = paint::indigo, .opacity = 0.5 - y * 0.035, .dry = 0.4});
  if (under_sail) {
    const Path luff = curve({{-14, -84}, {-20, -50}, {-17, -18}}),
               leech = curve({{16, -98}, {32, -58}, {32, -20}});
    form(c, luff + reversed(leech), pale(mix(paint::ochre, paint::cinnabar, 0.3), 0.25));
    // The bound of 1.01 leaves room for rounding in t, so the sixth batten at the foot of the sail
    // is still drawn.
    for (double t = 0; t < 1.01; t += 0.2) rule(c, {along(luff, t), along(leech, t)}, 1.2);
    rule(c, {{-4, -6}, {-4, -104}}, 2, 0.9);
  } else {
    form(c, curve({{-16, -6}, {-13, -20}, {-4, -25}, {-4, -25}, {18, -25}, {26, -19}, {28, -6}}),
         pale(paint::ochre, 0.25), 0.6);
    for (double x = -2; x < 20; x += 3.5)
      rule(c, curve({{x, -25}, {x + 6, -18}, {x + 8, -6}}), 0.45, 0.5);
    form(c, curve({{-16, -6}, {-13, -19}, {-5, -24}, {2, -18}, {4, -6}}), deep(paint::umber, 0.55),
         0.6);
    rule(c, {{30, -22}, {60, 4}}, 1.4, 0.9);
  }
  // The hull comes last and covers the lower ends of mast and awning, which stop at y = -6. The
  // rail is both its upper edge and, shifted down, the line along its side.
  const Path rail = curve({{-52, -16}, {-28, -8}, {15, -7}, {50, -15}});
  form(c, rail + curve({{50, -15}, {38, -1}, {0, 2}, {-36, -1}, {-52, -16}}), paint::timber, 0.7);
  rule(c, shifted(part_of(rail, 0.06, 0.95), {0, 3.5}), 0.5);
}

}  // namespace lanchuan::pack
