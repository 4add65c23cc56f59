/*
 * Paints the icons of weapons and armour and ties them to their items. Most motifs are one of two
 * shapes, a sword or a coat, varied by colours and a few proportions, and the rest are painted by
 * functions of their own. The table holds plain function pointers, so its lambdas capture nothing
 * and write their colours out. Each item in the table needs a row in `equipment_rows`, since its
 * icon's number is read from there. In a SwordLook, leaving out the tassel gives the default red
 * one, while `.tassel = {}` gives none.
 */
#include "icons/item_icon.hpp"
#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

using namespace paint;

constexpr Rgb steel = rgb(0x9AA5AC);
constexpr Rgb ground = pale(mix(silk, indigo, 0.2), 0.35);

void darts(Canvas& c) {
  // The angle also chooses the place: 22 goes to (-4, -2) and 66 to (2, 4), so the two darts fan
  // out. Any further angle would share one of these places.
  for (const double angle : {22.0, 66.0}) {
    const auto here = c.at({angle < 45 ? -4.0 : 2.0, angle < 45 ? -2.0 : 4.0}, 1, angle);
    line(c, curve({{0, 5}, {1.5, 10}, {-1, 15}}), 3.6, cinnabar, Taper::both);
    line(c, {{0, 0}, {0, 6}}, 1.5, ink);
    block(c, {{0, -14}, {3.2, -3}, {0, 1.5}, {-3.2, -3}}, pale(steel, 0.4), 0.7);
    rule(c, {{0, -13}, {0, 1}}, 0.5);
  }
}

void slivers_of_ice(Canvas& c) {
  // The first entry spells out std::pair because the type of the list is taken from it; the bare
  // braces after it rely on that. The slant follows the place: x of -6 gives 20 - 24 = -4 degrees,
  // and x of 7 gives 48.
  for (const auto& [at, size] :
       {std::pair{Vec{-6, 5}, 0.75}, {Vec{7, 6}, 0.6}, {Vec{1, -3}, 1.1}}) {
    const auto here = c.at(at, size, 20 + at.x * 4);
    block(c, {{0, -11}, {5, -4}, {4, 6}, {0, 11}, {-4.5, 4}, {-4, -5}}, pale(azurite, 0.5), 0.7);
    line(c, {{0, -9}, {-1, 0}, {0, 9}}, 1, white, Taper::both);
  }
}

void bamboo_staff(Canvas& c) {
  const auto here = c.at({0, 0}, 1, 42);
  block(c, box({-1.8, -20}, {1.8, 20}), malachite, 0.6);
  for (const double y : {-13.0, -5.0, 3.0, 11.0})
    line(c, {{-2.2, y}, {2.2, y}}, 1, deep(malachite, 0.7));
  // The twig springs from y = -13, the height of the uppermost joint, so the two must move
  // together.
  line(c, curve({{1, -13}, {7, -9}, {10, -3}}), 2.4, cinnabar, Taper::both);
}

enum class Weave { cloth, scales, spines, threads };

void coat(Canvas& c, Rgb color, Rgb trim, Weave weave) {
  // The sleeve's corner and cuff both follow from this number: 15 puts them at (15, -1) and (11.5,
  // 3), while 12 puts them at (12, -4) and (8.5, 0), a shorter sleeve for armour.
  const double sleeve = weave == Weave::cloth ? 15 : 12;
  // The right half runs from neck to hem, with both ends at x = 0, so that the mirrored half meets
  // it without a gap. The points are joined as they are, not through `symmetric`, which would
  // round the corners.
  const Path right{
      {0, -11}, {4, -13},  {9, -11}, {sleeve, sleeve - 16}, {sleeve - 3.5, sleeve - 12}, {7.5, -2},
      {7, 3},   {9.5, 13}, {0, 14}};
  const Path body = right + reversed(mirrored(right));
  form(c, body, color, 0.7);
  // Plain cloth skips the loop altogether. The clip lasts for one row only and cuts off marks that
  // overrun the edge; the collar and belt come after it and are not clipped.
  for (int row = 0; row < 7 && weave != Weave::cloth; ++row) {
    const auto inside = c.clip(body);
    // Odd rows start 1.7 further right, half the step of 3.4, so the marks are staggered like
    // bricks.
    for (double x = -12 + row % 2 * 1.7; x < 12; x += 3.4) {
      const Vec at{x, -9 + row * 3.3};
      if (weave == Weave::scales) rule(c, arc(at, 1.7, 2.2, 0, 180), 0.5);
      // The tip moves by a tenth of x, so spines lean outward on either side: by 1.2 to the left
      // at x = -12, and not at all in the middle.
      if (weave == Weave::spines)
        line(c, {at + Vec{0, 2.5}, at + Vec{x * 0.1, 0}}, 1.1, white, Taper::tip);
      // Each V is 3.4 wide, the same as the step, so neighbours join into an unbroken zigzag.
      if (weave == Weave::threads) line(c, {at, at + Vec{1.7, 1.7}, at + Vec{3.4, 0}}, 0.35, trim);
    }
  }
  line(c, {{-4, -12.3}, {0, -6.5}}, 1.8, trim);
  line(c, {{4, -12.3}, {-4, -1}, {-4, 3}}, 1.8, trim);
  line(c, {{-7, 3.5}, {7, 3.5}}, 2.2, trim);
}

// clang-format off
constexpr ItemIcon icons[] = {
    {item::铁剑,     [](Canvas& c) { sword_motif(c, {.blade = steel, .fittings = grey_ink, .grip = umber, .tassel = {}}); }},
    {item::金蛇剑,   [](Canvas& c) { sword_motif(c, {.blade = gamboge, .fittings = ochre, .waves = 1.5, .tassel = malachite}); }},
    {item::真武剑,   [](Canvas& c) { sword_motif(c, {.fittings = azurite, .grip = indigo, .tassel = gamboge}); }},
    {item::倚天剑,   [](Canvas& c) { sword_motif(c, {.blade = white, .grip = cinnabar, .breadth = 2.2}); }},
    {item::玄铁剑,   [](Canvas& c) { sword_motif(c, {.blade = deep(steel, 0.7), .fittings = grey_ink, .grip = ink, .breadth = 3.6, .tassel = {}}); }},
    {item::君子剑,   [](Canvas& c) { sword_motif(c, {.blade = grey_ink, .fittings = malachite, .grip = silk, .breadth = 1.5, .tassel = azurite}); }},
    {item::飞镖,     darts},
    {item::生死符,   slivers_of_ice},
    {item::打狗棒,   bamboo_staff},
    {item::布衣,     [](Canvas& c) { coat(c, pale(ochre, 0.4), umber, Weave::cloth); }},
    {item::铁甲,     [](Canvas& c) { coat(c, steel, lacquer, Weave::scales); }},
    {item::软猬甲,   [](Canvas& c) { coat(c, umber, rouge, Weave::spines); }},
    {item::乌蚕衣,   [](Canvas& c) { coat(c, deep(indigo, 0.7), steel, Weave::threads); }},
    {item::金丝背心, [](Canvas& c) { coat(c, gamboge, ochre, Weave::threads); }},
    {item::自铸防具, [](Canvas& c) { coat(c, cinnabar, gamboge, Weave::scales); }},
};
// clang-format on

}  // namespace

// The sword is built upright, point at the top, and turned as a whole by 45 degrees. The tassel
// goes first, so that the pommel covers its knot, and the guard comes after blade and grip to hide
// where they meet.
void sword_motif(Canvas& c, const SwordLook& look) {
  const auto here = c.at({0, 0}, 1, 45);
  if (look.tassel) line(c, curve({{0, 17}, {4, 15}, {8, 10}}), 2.8, *look.tassel, Taper::both);
  Path spine, left, right;
  for (double y = 8; y >= -21; --y) {
    // The wave is measured from y = 8, where the sine is 0, so even a wavy blade leaves the guard
    // at its centre. With `waves` at 0 the spine is straight.
    const Vec at{look.waves * std::sin((y - 8) * 0.55), y};
    // The blade keeps its full breadth down to y = -17 and then narrows to nothing at -21. For a
    // breadth of 1.7, half the width at y = -19 is 1.7 * 2 / 4 = 0.85.
    const double half = look.breadth * std::min(1.0, (y + 21) / 4);
    spine.push_back(at);
    left.push_back(at - Vec{half, 0});
    right.push_back(at + Vec{half, 0});
  }
  c.fill(left + reversed(right), look.blade);
  // Only the strip between the spine and the right edge is darkened, which gives the blade a
  // ridge.
  c.wash(spine + reversed(right), {.opacity = 0.22, .wobble = 0});
  rule(c, left + reversed(right), 0.65, 0.9);
  block(c, box({-1.2, 9}, {1.2, 16.5}), look.grip, 0.5);
  // The guard grows with the blade, reaching 4.5 to each side for a breadth of 1.7 and 6.4 for
  // 3.6.
  const double guard = look.breadth + 2.8;
  form(c, symmetric({{0, 7}, {guard, 6.8}, {guard - 0.5, 9}, {0, 10.3}}), look.fittings, 0.5);
  form(c, ellipse({0, 17}, 2, 1.6), look.fittings, 0.5);
}

void add_equipment_icons(Catalogue& catalogue) {
  add_item_icons(catalogue, equipment_rows, ground, icons);
  // This picture has a fixed icon of its own and no item in the table, so it is added directly.
  add_icon(catalogue, icon::自铸兵器, ground, [](Canvas& c) {
    sword_motif(
        c, {.blade = mix(cinnabar, gamboge, 0.35), .grip = ink, .breadth = 2.4, .tassel = gamboge});
  });
}

}  // namespace lanchuan::pack
