/*
 * Paints the icons of keepsakes: invitations, tokens, picture scrolls, wine and cups. Four shared
 * shapes take their colours, a character or a picture from the table, while the two cups and the
 * grape wine have functions of their own. The motifs are layered from back to front, so the order
 * of the calls decides what hides what. Each item in the table needs a row in `keepsake_rows`,
 * which gives its icon's number.
 */
#include "icons/item_icon.hpp"
#include "icons/vessels.hpp"
#include "kit/lettering.hpp"
#include "parts/land.hpp"
#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

using namespace paint;

// The white sheet has the same size as the cover but lies 2 to the right and 1 lower, so a thin
// edge of it shows on those two sides.
void invitation(Canvas& c, Rgb cover, std::string_view character) {
  const auto here = c.at({0, 0}, 1, 8);
  block(c, box({-8, -13}, {11.5, 14}), white, 0.5);
  block(c, box({-10, -14}, {9.5, 13}), cover, 0.6);
  c.fill(box({-6.5, -10}, {6, 9}), pale(gamboge, 0.5));
  write(c, character, {-0.2, -0.5}, {.size = 11.5});
}

// The tassel is drawn before the plate, since both start at y = 11 and the metal should cover the
// join. The outline is mirrored by hand to keep its corners, which `symmetric` would round.
void token(Canvas& c, Rgb metal, Rgb engraving, std::string_view character) {
  const auto here = c.at({0, 0}, 1, -8);
  const Path right{{0, -15.5}, {9, -9}, {7.5, 11}, {0, 11}};
  line(c, curve({{0, 11}, {2, 14.5}, {9, 15}}), 3, cinnabar, Taper::both);
  block(c, right + reversed(mirrored(right)), metal, 0.7);
  c.dab({0, -11}, 1.1, engraving, 1, Blend::cover);
  write(c, character, {0, 0.5}, {.size = 12.5}, engraving);
}

// An open hand scroll with the picture on it.
void scroll(Canvas& c, void (*picture)(Canvas&)) {
  // The sheet serves as both paper and clip, so a picture may run past its edges without spilling
  // onto the tile.
  const Path sheet = box({-13, -9.5}, {13, 9.5});
  block(c, sheet, white, 0.5);
  {
    const auto inside = c.clip(sheet);
    picture(c);
  }
  // The rollers come after the clip has ended. Each covers from 11.9 to 15.1 on its side and so
  // hides the sheet's ends at 13.
  for (const double x : {-13.5, 13.5}) block(c, box({x - 1.6, -12}, {x + 1.6, 12}), dark_wood, 0.5);
}

void flute_and_strings(Canvas& c) {
  for (double y = -6; y <= 6; y += 3) rule(c, {{-11, y}, {11, y}}, 0.45);
  line(c, {{-9, 7}, {9, -7}}, 2.8, deep(malachite, 0.2));
  // The holes are placed along the flute's own line, so the two end points here must match those
  // of the stroke above: a share of 0.5 falls at (0, 0).
  for (const double t : {0.35, 0.5, 0.65, 0.8})
    c.dab(mix(Vec{-9, 7}, {9, -7}, t), 0.6, white, 1, Blend::cover);
}

void landscape(Canvas& c) {
  // The mountain is drawn at a fifth of its size: its 130 comes to 26, the full width of the
  // sheet, and -42 to -8.4.
  const auto small = c.at({0, 0}, 0.2);
  mountain(c, {0, -42}, 130, 100, {.tint = 1, .air = white});
}

void go_board(Canvas& c) {
  // Five lines run each way, 4 apart, from -8 to 8. The stones below stand at multiples of 4 and
  // so fall on the crossings.
  for (double k = -8; k <= 8; k += 4) {
    rule(c, {{k, -8}, {k, 8}}, 0.4);
    rule(c, {{-8, k}, {8, k}}, 0.4);
  }
  for (const Vec at : {Vec{-4, -4}, {0, 0}, {4, 4}}) pill(c, at, 2, ink);
  for (const Vec at : {Vec{0, -4}, {-4, 4}}) pill(c, at, 2, white);
}

void horn_cup(Canvas& c) {
  // Two curves meet at (13, 12), and because each is smoothed separately, the tip stays sharp.
  // Their open ends are near the rim's left and right, where the gold ellipse covers the straight
  // edge between them.
  form(c, curve({{-10, -8}, {-7, 3}, {2, 11}, {13, 12}}) + curve({{13, 12}, {6, 5}, {6, -10}}),
       umber, 0.7);
  form(c, ellipse({-2, -9}, 8.2, 3.2), gold, 0.6);
  // The smaller dark ellipse shares the rim's centre and leaves a ring of gold around the opening.
  c.fill(ellipse({-2, -9}, 6.4, 2), lacquer);
  line(c, curve({{-7.5, 0}, {-1, 1.2}, {5, -1.5}}), 1.2, gold);
}

void jade_goblet(Canvas& c) {
  // The glow goes down first so that the cup stands in front of it.
  c.wash(ellipse({0, -3}, 11, 11),
         {.color = gamboge, .opacity = 0.5, .soft = 5, .blend = Blend::cover});
  // The outline starts at x = 8, not on the middle line, so its top is a straight edge. The
  // ellipse at the same height and half-width turns that edge into a round rim.
  form(c, symmetric({{8, -11}, {7.5, -3}, {1.8, 3}, {1.6, 9}, {6.5, 13}}), pale(malachite, 0.2),
       0.7);
  form(c, ellipse({0, -11}, 8, 2.3), pale(malachite, 0.6), 0.5);
  line(c, curve({{-5, -7}, {-4.8, -3}, {-2.5, 0}}), 1.3, white, Taper::both);
}

void grape_wine(Canvas& c) {
  constexpr Rgb purple = mix(rouge, indigo, 0.5);
  {
    // The braces end the shift to the left before the grapes are painted, so their places count
    // from the middle of the tile.
    const auto aside = c.at({-4, 0});
    vessel(c, Vessel::phial, deep(rouge, 0.35), gold);
  }
  for (const Vec at : {Vec{7, 2}, {12, 2}, {9.5, 6}, {5, 6.5}, {12, 9}, {7.5, 10.5}})
    pill(c, at, 2.7, purple);
}

// clang-format off
constexpr ItemIcon icons[] = {
    {item::金盆洗手帖,   [](Canvas& c) { invitation(c, ochre, "刘"); }},
    {item::聚贤庄请帖,   [](Canvas& c) { invitation(c, indigo, "贤"); }},
    {item::华山论剑请帖, [](Canvas& c) { invitation(c, cinnabar, "剑"); }},
    {item::赏善罚恶令,   [](Canvas& c) { token(c, mix(ochre, gamboge, 0.5), lacquer, "赏"); }},
    {item::五岳令,       [](Canvas& c) { token(c, azurite, white, "岳"); }},
    {item::铁焰令,       [](Canvas& c) { token(c, grey_ink, gamboge, "焰"); }},
    {item::黑木令,       [](Canvas& c) { token(c, deep(umber, 0.8), silk, "令"); }},
    {item::圣火令,       [](Canvas& c) { token(c, cinnabar, white, "火"); }},
    {item::笑傲江湖谱,   [](Canvas& c) { scroll(c, flute_and_strings); }},
    {item::溪山行旅图,   [](Canvas& c) { scroll(c, landscape); }},
    {item::玲珑棋谱,     [](Canvas& c) { scroll(c, go_board); }},
    {item::玉蜂浆,       [](Canvas& c) { vessel(c, Vessel::pot, white, ochre, "蜜"); }},
    {item::关外白酒,     [](Canvas& c) { vessel(c, Vessel::jar, umber, cinnabar, "酒"); }},
    {item::葡萄酒,       grape_wine},
    {item::犀角杯,       horn_cup},
    {item::夜光杯,       jade_goblet},
};
// clang-format on

}  // namespace

// The ground is a paler silk for all of them, which the white paper and cups have to stand out
// against.
void add_keepsake_icons(Catalogue& catalogue) {
  add_item_icons(catalogue, keepsake_rows, pale(silk, 0.2), icons);
}

}  // namespace lanchuan::pack
