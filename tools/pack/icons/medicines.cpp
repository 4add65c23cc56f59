/*
 * Paints the icons of medicines and tonics. Pots, phials and gourds come from the shared vessel,
 * the single large pills share a casket, and the remaining things, from porridge to ginseng, have
 * a function each. Within a motif the parts go from back to front, and later ones hide the ends of
 * earlier ones. Paired parts are drawn by a loop over -1 and 1, or over angles of either sign, so
 * that both sides stay alike. Each item in the table needs a row in `medicine_rows`.
 */
#include "icons/item_icon.hpp"
#include "icons/vessels.hpp"
#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

using namespace paint;

// The open lid and its lining come first, then the cushion, then the pill resting on it. The front
// panel is drawn last and starts at y = 6, exactly where the cushion ends.
void pill_in_casket(Canvas& c, Rgb casket, Rgb color) {
  block(c, {{-10, -13}, {10, -13}, {11, 0}, {-11, 0}}, casket, 0.6);
  c.fill(box({-8, -11}, {8, -1}), silk);
  block(c, {{-11, 0}, {11, 0}, {13, 6}, {-13, 6}}, pale(gamboge, 0.3), 0.6);
  pill(c, {0, -1}, 6, color);
  block(c, box({-13, 6}, {13, 13}), casket, 0.6);
  c.dab({0, 8.5}, 1.4, gamboge, 1, Blend::cover);
}

void dish_of_pills(Canvas& c) {
  bowl(c, pale(azurite, 0.6), white);
  // The rear pill is listed first so that the two nearer ones, 4.5 lower, lie over it where they
  // meet.
  for (const Vec at : {Vec{0, -6.5}, {-4.6, -2}, {4.6, -2}}) pill(c, at, 4.2, cinnabar);
}

void porridge(Canvas& c) {
  bowl(c, white, sap_green);
  for (const Vec at : {Vec{-6, -1}, {0, 0.6}, {5, -1.5}}) c.dab(at, 1.2, cinnabar, 1, Blend::cover);
  // One curve of steam is repeated at three places. The bends count from x, so the wisps stay
  // parallel.
  for (const double x : {-5.0, 1.0, 6.0})
    c.stroke(curve({{x, -5}, {x + 1.6, -8}, {x - 1, -11}, {x + 1, -15}}),
             {.width = 1.2, .opacity = 0.35});
}

void toad(Canvas& c) {
  // The hind legs are painted before the body, which covers their inner halves; the front legs
  // come last of all and lie over the belly.
  for (const double side : {-1.0, 1.0})
    form(c, ellipse({side * 10, 7}, 4.5, 5), deep(cinnabar, 0.15), 0.6);
  form(c, symmetric({{0, -7}, {8, -5}, {10.5, 3}, {7, 11}, {0, 12}}), cinnabar, 0.7);
  c.fill(ellipse({0, 6}, 5.5, 5), pale(gamboge, 0.3));
  rule(c, curve({{-7, -1.5}, {0, 0.5}, {7, -1.5}}), 0.8, 0.9);
  for (const double side : {-1.0, 1.0}) {
    form(c, ellipse({side * 5.5, -7}, 3, 3), gamboge, 0.6);
    line(c, {{side * 4.3, -7}, {side * 6.7, -7}}, 1.3, ink);
    line(c, {{side * 6.5, 5}, {side * 5.5, 12}, {side * 8.5, 13}}, 2, deep(cinnabar, 0.35));
  }
}

void snow_lotus(Canvas& c) {
  // A petal has its base at (0, 0) and the shift puts that at (0, 8), so every petal turns and
  // shrinks about the same point and the flower opens like a fan.
  const auto petal = [&](double angle, double size, Rgb color) {
    const auto here = c.at({0, 8}, size, angle);
    form(c, symmetric({{0, -19}, {4, -12}, {3.5, -5}, {0, 0}}), color, 0.5);
  };
  for (const double angle : {-100.0, 100.0}) petal(angle, 0.8, malachite);
  // The list runs from the middle outward, so outer petals overlap inner ones. They also shrink
  // with the angle: 1.05 at 0, about 0.97 at 25 and about 0.87 at 55.
  for (const double angle : {0.0, -25.0, 25.0, -55.0, 55.0})
    petal(angle, 1.05 - std::abs(angle) / 300, mix(white, azurite, 0.1));
  pill(c, {0, 0}, 3.2, gamboge);
  // These two small petals come after the yellow heart, so that it seems to sit inside the flower.
  for (const double angle : {-30.0, 30.0}) petal(angle, 0.6, white);
}

void peach(Canvas& c) {
  const Path fruit = blob({{3, -13}, {3, -13}, {11, -2}, {9, 9}, {0, 11}, {-9, 8}, {-10, -3}});
  form(c, fruit, pale(gamboge, 0.55), 0.7);
  // The red is laid over the pale fruit along a ramp from the tip at (3, -12) to the base at (-1,
  // 11), so one colour passes into the other.
  c.wash(fruit, {.color = rouge, .opacity = 0.9, .wobble = 0, .fade = Ramp{{3, -12}, {-1, 11}}});
  c.stroke(curve({{3, -12}, {-3, -1}, {-1, 10}}), {.width = 0.9, .opacity = 0.5});
  // Both leaves start at (0, 11), the lowest point of the fruit, and are drawn over it.
  for (const double side : {-1.0, 1.0})
    line(c, curve({{0, 11}, {side * 7, 12.5}, {side * 15, 8}}), 4.6, deep(malachite, 0.2),
         Taper::both);
}

void gall(Canvas& c) {
  // The gold curve is painted first, so the gall hides the part of it that passes behind.
  line(c, curve({{-13, 11}, {-6, 13}, {8, 11}, {13, 3}, {11, -6}}), 2.6, gold, Taper::both);
  form(c, blob({{2, -13}, {3.5, -6}, {8, 3}, {2, 10}, {-6, 8}, {-7, 0}, {-1, -7}}),
       mix(indigo, rouge, 0.4), 0.7);
  line(c, curve({{-2, -3}, {-4.5, 1}, {-4, 5}}), 1.4, white, Taper::both);
}

void ginseng(Canvas& c) {
  // The roots begin inside the body's outline and are painted before it, which hides their blunt
  // ends and leaves only the tapering tips in view.
  for (const Path& root : {Path{{-1, 4}, {-6, 9}, {-12, 14}}, Path{{1, 4}, {4, 10}, {11, 14}},
                           Path{{-2, -2}, {-8, 1}, {-13, 0}}, Path{{2, -1}, {8, 3}, {13, 3}}}) {
    line(c, curve(root), 3.2, ochre, Taper::tip);
  }
  form(c, symmetric({{1.2, -8}, {4, -4}, {3.2, 3}, {0, 7}}), pale(ochre, 0.4), 0.6);
  // The leaves fan out from (0, -9), just above the body's top at -8, and are 9 long. Their angles
  // are negative, which points them upward, and they pair off about -90: -165 with -15, and -125
  // with -55.
  for (const double angle : {-165.0, -125.0, -55.0, -15.0})
    line(c, {{0, -9}, Vec{0, -9} + heading(angle) * 9}, 3, sap_green, Taper::both);
  c.dab({0, -13}, 2, cinnabar, 1, Blend::cover);
}

// clang-format off
constexpr ItemIcon icons[] = {
    {item::金创药,     [](Canvas& c) { vessel(c, Vessel::pot, pale(ochre, 0.3), cinnabar, "创"); }},
    {item::小还丹,     [](Canvas& c) { vessel(c, Vessel::gourd, pale(azurite, 0.3), indigo); pill(c, {11, 11}, 3, white); }},
    {item::玉真散,     [](Canvas& c) { vessel(c, Vessel::phial, pale(malachite, 0.35), cinnabar); }},
    {item::大还丹,     [](Canvas& c) { pill_in_casket(c, indigo, azurite); }},
    {item::九转熊蛇丸, dish_of_pills},
    {item::九花玉露丸, [](Canvas& c) { vessel(c, Vessel::phial, white, rouge, "花"); }},
    {item::黑玉断续膏, [](Canvas& c) { vessel(c, Vessel::pot, deep(indigo, 0.8), malachite); }},
    {item::腊八粥,     porridge},
    {item::豹胎易筋丸, [](Canvas& c) { vessel(c, Vessel::gourd, gamboge, lacquer, "豹"); }},
    {item::莽牯朱蛤,   toad},
    {item::天山雪莲,   snow_lotus},
    {item::昆仑蟠桃,   peach},
    {item::菩斯曲蛇胆, gall},
    {item::千年人参,   ginseng},
    {item::通犀地龙丸, [](Canvas& c) { pill_in_casket(c, umber, sap_green); }},
    {item::生生造化丹, [](Canvas& c) { pill_in_casket(c, cinnabar, gamboge); }},
};
// clang-format on

}  // namespace

// A little green is mixed into the silk, which sets this family's tiles apart from the bluish ones
// of the equipment.
void add_medicine_icons(Catalogue& catalogue) {
  add_item_icons(catalogue, medicine_rows, pale(mix(silk, malachite, 0.25), 0.35), icons);
}

}  // namespace lanchuan::pack
