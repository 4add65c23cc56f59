/*
 * Builds props from outlines in small units of their own. Most painters call c.at first, which
 * makes `foot` the origin and sets the scale, then hand half a profile to turned, which mirrors
 * it, fills it and lights it. Height is negative y. Paint goes down from back to front: legs,
 * spouts and handles come before the body that hides their inner ends, and cords, labels and
 * flames come after it. book_pile and candlestick work in the caller's coordinates instead.
 */
#include "parts/wares.hpp"

#include "kit/lettering.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"

namespace lanchuan::pack {

void turned(Canvas& c, const Path& profile, Rgb color) {
  const Path side = curve(profile);
  form(c, side + reversed(mirrored(side)), color, 0.6);
  Path gleam = part_of(side, 0.25, 0.75), shade = part_of(side, 0.1, 1);
  // The negative factor carries the gleam across to the left flank, at 0.62 of the radius, while
  // the shade stays on the right at 0.74.
  for (Vec& point : gleam) point.x *= -0.62;
  for (Vec& point : shade) point.x *= 0.74;
  c.stroke(gleam, {.width = 1.8, .color = paint::white, .opacity = 0.45, .blend = Blend::cover});
  c.stroke(shade, {.width = 3, .opacity = 0.18, .dry = 0.5});
  // The mouth is taken from the first point, so a profile must not be empty and must start at the
  // lip.
  const Vec lip = profile.front();
  form(c, ellipse({0, lip.y}, lip.x, lip.x * 0.18), deep(color, 0.3), 0.5);
}

void vase(Canvas& c, Vec foot, double height, Rgb glaze) {
  // The divisor is the height of the profile below. A vase 60 high gets a scale of 2, so its lip
  // is 9 from the axis.
  const auto here = c.at(foot, height / 30);
  turned(c, {{4.5, -30}, {2.8, -26}, {3.6, -22}, {8.6, -16}, {7.4, -7}, {4.6, 0}}, glaze);
}

void crock(Canvas& c, Vec foot, double height, Rgb glaze, std::string_view label) {
  const auto here = c.at(foot, height / 40);
  ground_shadow(c, {2, -1}, 36);
  turned(c, {{10, -39}, {9, -35}, {17, -28}, {18, -17}, {11, 0}}, glaze);
  // Without a label the crock stays open: the red cover over its mouth is left out along with the
  // paper.
  if (label.empty()) return;
  form(c, blob({{-12, -35}, {-9, -42}, {0, -44}, {9, -42}, {12, -35}, {0, -36}}),
       pale(paint::cinnabar, 0.1), 0.5);
  c.fill({{0, -31}, {11, -19}, {0, -7}, {-11, -19}}, pale(paint::cinnabar, 0.15));
  write(c, label, {0, -19}, {.size = 11});
}

void bowl(Canvas& c, Vec foot, double width, Rgb glaze) {
  // Scaled by width, unlike its neighbours: the lip is 12 from the axis, so 24 units span the
  // bowl.
  const auto here = c.at(foot, width / 24);
  turned(c, {{12, -10}, {10, -5}, {5, -1.5}, {5, 0}}, glaze);
}

void teapot(Canvas& c, Vec foot, double height, Rgb glaze) {
  const auto here = c.at(foot, height / 20);
  rod(c, curve({{-8, -6}, {-13, -9}, {-16, -16}}), 2.6, glaze);
  rod(c, arc({10, -10}, 5.5, 5, -110, 110), 1.6, deep(glaze, 0.2));
  turned(c, {{4.5, -17}, {9.5, -13}, {10, -6}, {6, 0}}, glaze);
  c.dab({0, -19}, 1.8, deep(glaze, 0.4), 1, Blend::cover);
}

void calabash(Canvas& c, Vec foot, double height) {
  const auto here = c.at(foot, height / 40);
  turned(c, {{2, -40}, {3, -36}, {7, -30}, {4, -23}, {11, -15}, {11, -5}, {4, 0}},
         mix(paint::gamboge, paint::ochre, 0.5));
  rod(c, curve({{-4, -23}, {4, -23}, {11, -22}, {14, -10}}), 1.4, paint::cinnabar);
}

void book_pile(Canvas& c, Vec foot, double width, int count) {
  const Rgb cover = pale(c.chance.happens(0.6) ? paint::indigo : paint::ochre, 0.15);
  const double thick = width * 0.2;
  for (double i = 0; i < count; ++i) {
    // The corner is the top left of book i. With a width of 50 each book is 10 thick, and the
    // third has its top 30 above the foot.
    const Vec corner = foot + Vec{c.chance.around(-width / 2, width * 0.06), -thick * (i + 1)};
    c.fill(box(corner, corner + Vec{width, thick}), cover);
    c.fill(box(corner + Vec{width * 0.14, thick * 0.28}, corner + Vec{width, thick * 0.72}),
           paint::paper);
    rule(c, {corner, corner + Vec{width, 0}}, 0.6);
  }
}

void candlestick(Canvas& c, Vec foot, double height) {
  // Thickness follows the square root of the height, so a stick four times as tall is only twice
  // as thick.
  const double size = std::sqrt(height);
  const Vec pan = foot - Vec{0, height * 0.74}, wick = foot - Vec{0, height};
  form(c, arc(foot, size * 1.1, size * 0.6, 180, 360), paint::gold, 0.6);
  rod(c, {foot, pan}, size * 0.32, deep(paint::gold, 0.2));
  rod(c, {pan, wick}, size * 0.55, paint::cinnabar);
  // Drawn after the candle to cover its lower end; the bowl's lip comes 0.15 of `size` above the
  // pan point.
  bowl(c, pan + Vec{0, size * 0.6}, size * 1.8, paint::gold);
  glow(c, wick, size * 5, 0.5);
  flame(c, wick, size * 0.7, size * 1.8);
}

void incense_burner(Canvas& c, Vec foot, double height, Rgb metal) {
  const auto here = c.at(foot, height / 40);
  ground_shadow(c, {0, 0}, 48);
  for (const double side : {-1.0, 0.0, 1.0}) {
    rod(c, curve({{side * 11, -14}, {side * 15, -7}, {side * 14, 0}}), 4.4, metal);
    // The middle pass makes a leg but no handle.
    if (side != 0)
      rod(c, curve({{side * 17, -26}, {side * 23, -32}, {side * 23, -42}}), 3.4, metal);
  }
  turned(c, {{18, -34}, {15, -30}, {20, -22}, {16, -12}, {5, -9}}, metal);
  for (double x = -12; x < 13; x += 6) c.dab({x, -22}, 1.2, paint::gold, 0.8, Blend::cover);
  for (const double x : {-4.0, 0.0, 4.0}) rod(c, {{x, -34}, {x * 1.5, -49}}, 0.8, paint::cinnabar);
  wisp(c, {0, -49}, 62, 1.8);
}

void fire_bowl(Canvas& c, Vec foot, double height, Rgb metal) {
  const auto here = c.at(foot, height / 70);
  ground_shadow(c, {0, 0}, 46);
  for (const double side : {-1.0, 0.0, 1.0})
    rod(c, curve({{side * 10, -60}, {side * 5, -36}, {side * 11, -10}, {side * 18, 0}}), 3, metal);
  turned(c, {{21, -70}, {18, -62}, {7, -56}}, metal);
  flame(c, {0, -69}, 36, 46);
}

}  // namespace lanchuan::pack
