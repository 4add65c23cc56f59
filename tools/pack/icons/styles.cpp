// A style's icon is read in the heat of a fight: the ground gives its tab, the emblem its manner,
// and one large character its name.
#include "icons/icons.hpp"
#include "kit/lettering.hpp"
#include "script/01_data/styles/style_row.hpp"

namespace lanchuan::pack {
namespace {

using namespace paint;

// The switch in emblem() has no default, so a kind added here without a case there would draw
// nothing.
enum class Emblem { burst, ring, taiji, waves, flames, rays, slash, crystal, spiral, petals };

// Draws one emblem about the origin in a single colour. Each case is built from sweep, one dry
// brush stroke; those that repeat round the centre hand a single spoke to around.
void emblem(Canvas& c, Emblem kind, Rgb color) {
  const auto sweep = [&](const Path& path, double width, Taper taper = Taper::both) {
    c.stroke(path, {.width = width,
                    .color = color,
                    .opacity = 0.9,
                    .taper = taper,
                    .dry = 0.3,
                    .blend = Blend::cover});
  };
  const auto around = [&](int count, const std::function<void()>& spoke) {
    for (int i = 0; i < count; ++i) {
      // The rotation lasts as long as the object that c.at returns, so it has to be kept in a
      // variable while the spoke is drawn, and it ends with each pass. Six spokes stand at 15, 75,
      // 135 degrees and so on.
      const auto turned = c.at({0, 0}, 1, 15 + 360.0 * i / count);
      spoke();
    }
  };
  switch (kind) {
    case Emblem::burst:
      // The length is drawn inside the lambda, which runs once for each spoke, so the twelve rays
      // end unevenly between 16 and 22.
      return around(12, [&] { sweep({{8, 0}, {c.chance.between(16, 22), 0}}, 4.5, Taper::tip); });
    case Emblem::ring: return sweep(arc({0, 0}, 13.5, 13.5, -120, 225), 4.5);
    case Emblem::taiji:
      return around(2, [&] { sweep(arc({0, 1}, 13, 13, 170, -10), 7.5, Taper::tip); });
    case Emblem::rays:
      return around(2, [&] {
        // Two slanting strokes whose middles lie at heights 1 and 7. The half turn keeps their
        // slant and puts the second pair at -1 and -7, which makes four parallel rays.
        for (const double y : {1.0, 7.0}) sweep({{-21, y + 11}, {19, y - 11}}, 2.6);
      });
    case Emblem::slash:
      // The comma lets one return paint both cuts, a heavy one of width 9 and a thin one beside it
      // of width 3.
      return sweep(curve({{-17, 16}, {5, 7}, {16, -17}}), 9),
             sweep(curve({{-17, 4}, {-4, -4}, {3, -17}}), 3);
    case Emblem::crystal:
      return around(6, [&] {
        // A shaft, and across it a barb that points inwards at 12 and opens outwards to 16, as on
        // a snowflake.
        sweep({{5, 0}, {18, 0}}, 2.4, Taper::nail), sweep({{16, -4}, {12, 0}, {16, 4}}, 1.6);
      });
    case Emblem::spiral:
      return around(4, [&] { sweep(curve({{2, 3}, {11, 5}, {15, -3}, {10, -14}}), 4); });
    case Emblem::petals: return around(7, [&] { sweep({{18, 0}, {5, 0}}, 7.5); });
    case Emblem::waves:
      // Three rows 11 apart, each swinging 3 above and below its own height.
      for (const double y : {-11.0, 0.0, 11.0})
        sweep(curve({{-19, y + 3}, {-8, y - 3}, {6, y + 3}, {19, y - 3}}), 5);
      return;
    case Emblem::flames:
      // The tongues are gathered at the foot, where x shrinks to 0.7 of itself, and the middle
      // ones rise highest: x = 3 ends at -18.2, x = -12 only at -12.8.
      for (const double x : {-12.0, -5.0, 3.0, 11.0})
        sweep(curve({{x * 0.7, 18}, {x + 3, 6}, {x - 2, -5}, {x + 2, std::abs(x) * 0.6 - 20}}), 8,
              Taper::tip);
      return;
  }
}

// The ground fills the icon and also tints the character's outline; the accent colours the emblem
// alone.
struct StyleIcon {
  StyleId style;
  std::string_view character;
  Rgb ground;
  Emblem emblem;
  Rgb accent;
};

// One ground for each tab, all darkened because the character over them is white.
constexpr Rgb 拳 = deep(ochre, 0.35), 掌 = deep(cinnabar, 0.35), 指 = deep(malachite, 0.45),
              剑 = deep(indigo, 0.15), 内 = deep(mix(rouge, indigo, 0.55), 0.25);
constexpr Rgb frost = pale(azurite, 0.35), venom = mix(sap_green, gamboge, 0.25);

// clang-format off
constexpr StyleIcon icons[] = {
    {style::拳掌攻击,   "击", 拳, Emblem::ring,    umber},
    {style::剑术攻击,   "刺", 剑, Emblem::rays,    grey_ink},
    {style::形意拳,     "形", 拳, Emblem::burst,   ochre},
    {style::罗汉拳,     "罗", 拳, Emblem::ring,    gamboge},
    {style::空明拳,     "空", 拳, Emblem::spiral,  frost},
    {style::太极拳,     "极", 拳, Emblem::taiji,   ink},
    {style::七伤拳,     "伤", 拳, Emblem::burst,   cinnabar},
    {style::自创武功,   "我", ink, Emblem::spiral, gamboge},
    {style::铁掌,       "铁", 掌, Emblem::burst,   ink},
    {style::绵掌,       "绵", 掌, Emblem::waves,   rouge},
    {style::混元掌,     "混", 掌, Emblem::ring,    ochre},
    {style::天山六阳掌, "阳", 掌, Emblem::burst,   gamboge},
    {style::黯然销魂掌, "魂", 掌, Emblem::petals,  indigo},
    {style::降龙十八掌, "龙", 掌, Emblem::spiral,  gamboge},
    {style::弹指神通,   "弹", 指, Emblem::rays,    malachite},
    {style::一阳指,     "一", 指, Emblem::burst,   gamboge},
    {style::参合指,     "参", 指, Emblem::taiji,   azurite},
    {style::拈花指,     "花", 指, Emblem::petals,  rouge},
    {style::葵花神针,   "针", 指, Emblem::rays,    cinnabar},
    {style::六脉神剑,   "脉", 指, Emblem::crystal, gamboge},
    {style::五岳剑法,   "岳", 剑, Emblem::slash,   azurite},
    {style::金蛇剑法,   "蛇", 剑, Emblem::waves,   gold},
    {style::太极剑,     "圆", 剑, Emblem::taiji,   frost},
    {style::玄铁剑法,   "重", 剑, Emblem::slash,   ink},
    {style::独孤九剑,   "破", 剑, Emblem::burst,   frost},
    {style::辟邪剑法,   "邪", 剑, Emblem::slash,   cinnabar},
    {style::吐纳术,     "息", 内, Emblem::ring,    malachite},
    {style::寒冰真气,   "冰", 内, Emblem::crystal, frost},
    {style::北冥神功,   "冥", 内, Emblem::spiral,  azurite},
    {style::九阳神功,   "九", 内, Emblem::flames,  mix(cinnabar, gamboge, 0.4)},
    {style::泼墨神功,   "墨", 内, Emblem::waves,   ink},
    {style::太玄经神功, "玄", 内, Emblem::burst,   gamboge},
    {style::野球拳,     "野", 拳, Emblem::flames,  cinnabar},
    {style::洗髓经,     "洗", 内, Emblem::petals,  gold},
    {style::越女剑,     "越", 剑, Emblem::slash,   malachite},
    {style::大力金刚指, "刚", 指, Emblem::ring,    gamboge},
    {style::冰蚕毒掌,   "毒", 掌, Emblem::flames,  venom},
};
// clang-format on

void paint_icon(Canvas& c, const StyleIcon& icon) {
  // The emblem goes first, so that the character lies over it and stays readable where they cross.
  emblem(c, icon.emblem, icon.accent);
  // The outline and the character share this lettering and the same centre. If either differed,
  // the dark edge would slip off the strokes.
  const Lettering hand{.size = 21};
  for (const Path& outline : outline_of(icon.character, {0, 0}, hand))
    line(c, closed(outline), 2.4, deep(icon.ground, 0.75));
  // Written after the outline, so the white covers whatever part of the edge falls inside the
  // strokes.
  write(c, icon.character, {0, 0}, hand, white);
}

}  // namespace

void add_style_icons(Catalogue& catalogue) {
  for (const StyleIcon& icon : icons) {
    // The picture is found from the style itself, so the order of the table is free. The reference
    // captured is to an element of the constexpr array, which outlives the loop; a copy made by
    // the loop would not.
    add_icon(catalogue, icon_of(icon.style), icon.ground,
             [&icon](Canvas& c) { paint_icon(c, icon); });
  }
}

}  // namespace lanchuan::pack
