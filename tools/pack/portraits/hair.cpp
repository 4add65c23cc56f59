// Hair, in three layers: what hangs behind the shoulders, what lies on the skull, and what falls
// loose over the face and the robe. Then beards.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// These hats leave no room for hair on the top of the head.
bool covered(const Sitter& s) {
  return std::ranges::count(std::array{Hat::turban, Hat::hood, Hat::cap, Hat::scholar, Hat::squire,
                                       Hat::tall, Hat::official, Hat::helmet, Hat::straw, Hat::fur},
                            s.headgear.hat) > 0;
}

void swept_up(Canvas& c, const Sitter& s) {
  const double brow = -15.5 - 3 * s.wear();
  const Vec knot{4, -27.6};
  const Shape guides{{{-16.8, -5}, {-17.8, -14}, {-13.4, -22.4}, {-5, -26.8}, knot},
                     {{-13.6, brow + 1.2}, {-11, -22}, knot},
                     {{-4.5, brow}, {-2.4, -22.5}, knot},
                     {{7.6, brow + 0.2}, {8, -22}, knot},
                     {{11.6, -7.5}, {14, -15}, {11.5, -23}, knot},
                     {{14.2, 4}, {16.4, -5}, {17.8, -14}, {14, -22.5}, knot},
                     {{17.5, 11}, {21.6, 0}, {21.6, -12}, {17, -21.6}, {10.5, -26}, knot}};
  Path hairline;
  for (const Path& guide : guides) hairline.push_back(guide.front());
  shadow(c, part_of(curve(hairline), 0.03, 0.9), 2.2, deep(s.grooming.color, 0.2), 0.45);
  combed(c, guides, s.grooming.color);
  for (double t = 0.05; t < 0.84; t += 0.012) {
    const Vec root = along(curve(hairline), t), way = (knot - root) * (1 / (knot - root).length());
    line(c, {root - way * c.chance.between(0.4, 1.5), root + way * 2}, 0.4, s.grooming.color, 0.7);
  }
}

void parted(Canvas& c, Rgb color) {
  const Path near{{-5, -17}, {2, -14.4}, {9, -8.4}, {13.4, -1}, {16.5, 6}};
  const Path far{{-5, -17}, {-11, -13.6}, {-15, -6.5}, {-16.5, 2}};
  for (const Path& edge : {near, far}) shadow(c, edge, 2.4, flesh_shade, 0.4);
  combed(c, {far, {{-1, -28.4}, {-11.5, -25.4}, {-18.8, -16.5}, {-20.2, -5}, {-16.9, 6}}}, color);
  combed(c, {near, {{-1.6, -28.4}, {10, -26.6}, {19.6, -18}, {23, -4}, {18.5, 11}}}, color);
}

void back_fall(Canvas& c, Rgb color, double spread) {
  const Shape guides{{{-14, -14}, {-18.5, 2}, {-18 - spread, 20}, {-20 - 2 * spread, 42}},
                     {{2, -20}, {2, 10}, {2, 42}},
                     {{16, -18}, {23, 0}, {23 + spread, 20}, {27 + 2 * spread, 42}}};
  combed(c, guides, deep(color, 0.15));
  loose(c, guides, color, 16, 2, 1 + spread);
}

void mane(Canvas& c, Rgb color) {
  Shape guides;
  for (double angle = 135; angle <= 410; angle += 25) {
    const Vec out = heading(angle), centre{2, -5};
    guides.push_back({centre + out * 14, centre + out * 25 + Vec{0, -2},
                      centre + out * 31 + Vec{out.x * 3 + 2, 3 + 8 * std::abs(out.x)}});
  }
  loose(c, guides, color, 64, 2.8, 3.4);
}

void braid(Canvas& c, const Path& through, const Sitter& s) {
  const Path spine = curve(through);
  for (int i = 9; i >= 0; --i) {
    const double side = i % 2 ? 1 : -1;
    bun(c, along(spine, i / 9.0) + Vec{side * 0.9, 0}, {3.6, 1.9}, 90 + side * 35,
        s.grooming.color);
  }
  const Vec end = through.back();
  loose(c, {{end, end + Vec{-3, 10}}, {end, end + Vec{3, 10}}}, s.grooming.color, 5, 1.6);
  streamer(c, {end + Vec{-2.4, 2}, end + Vec{2.4, 2}}, 2.2, s.headgear.color);
}

void bangs(Canvas& c, Rgb color) {
  loose(c, {{{-4, -23}, {-12.5, -17}, {-16, -6}}, {{-4, -23}, {-8.6, -16}, {-10, -7.5}}}, color, 4,
        1.9);
  loose(c, {{{-4, -23}, {-6.5, -15}, {-6.5, -6}}, {{-3, -23}, {-2, -15}, {-0.5, -7}}}, color, 4,
        0.8);
  loose(c, {{{-3, -23}, {0.5, -15}, {5, -8}}, {{-2, -24}, {8, -17}, {13.5, -4}}}, color, 6, 2.1);
}

void side_locks(Canvas& c, Rgb color, double end) {
  loose(c,
        {{{11, -12}, {13.4, 0}, {13, end * 0.5}, {10.5, end}},
         {{13, -12}, {15, 0}, {14.6, end * 0.5}, {14, end + 2}}},
        color, 3, 1.3);
  loose(c,
        {{{-16, -12}, {-18.6, 0}, {-18.4, end * 0.5}, {-17, end}},
         {{-15, -12}, {-17, 0}, {-17.2, end * 0.5}, {-14.5, end - 2}}},
        color, 3, 1.2);
}

void moustache(Canvas& c, const Sitter& s, double droop, double weight) {
  const double top = s.nose_y() + 2.2, y = s.mouth_y();
  for (const double side : {1.1, -0.8}) {
    const auto here = c.at({-5, 0}, Vec{side, 1});
    loose(c,
          {{{0.4, top + 1.6}, {4.2, y - 1.3}, {6.2, y + droop}},
           {{0.5, top + 1.4 - weight}, {5.2, y - 1.6 - weight}, {8.6, y + droop - 1}}},
          s.grooming.color, 5, weight * 0.62, 0.5);
  }
}

void chin_beard(Canvas& c, const Sitter& s, double half, double length) {
  const double y = s.chin_y() - 2.6;
  loose(c,
        {{{-4.4 - half, y - 0.5}, {-4.8 - half, y + length * 0.4}, {-6.5, y + length * 0.9}},
         {{-4.4, y}, {-4.8, y + length * 0.5}, {-5.5, y + length * 1.1}},
         {{-4 + half, y - 0.5}, {-4 + half, y + length * 0.4}, {-4, y + length * 0.9}}},
        s.grooming.color, 3 + static_cast<int>(half * 2), 0.9, 1.1);
  const double lip = s.mouth_y() + 2.6 + 3 * s.features.gape;
  loose(c, {{{-5.8, lip}, {-5, lip + 4}}, {{-3.6, lip}, {-4.4, lip + 4}}}, s.grooming.color, 3, 0.7,
        0.3);
}

// Grows all along the jaw. `hang` draws it down to a point under the chin.
void jaw_beard(Canvas& c, const Sitter& s, double length, double hang, double stray) {
  const Path jaw = part_of(jawline(s), 0.25, 0.985);
  Shape guides;
  for (int i = 0; i <= 10; ++i) {
    const Vec edge = along(jaw, i / 10.0), off = edge - Vec{-4, 8}, out = off * (1 / off.length());
    const double fall = hang * ease(0.1, 1, out.y);
    const double reach = length * (0.35 + 0.65 * ease(-0.1, 0.6, out.y));
    guides.push_back({edge - out * (i == 0 ? 1 : 3.4) - Vec{0, 2},
                      edge + out * (reach * 0.4) + Vec{0, 1 + fall * 0.3},
                      edge + out * reach + Vec{-off.x * fall * 0.026, 4 + fall - 2 * out.y}});
  }
  line(c, jaw, 4.4, s.grooming.color, 0.55);
  loose(c, guides, s.grooming.color, 58, hang > 10 ? 1.5 : 1.05, stray);
}

void stubble(Canvas& c, const Sitter& s) {
  const auto within = c.clip(head_outline(s));
  breath(c, {-2, s.chin_y() - 3}, {21, 12}, mix(s.grooming.color, paint::grey_ink, 0.6), 0.36);
  for (int i = 0; i < 90; ++i) {
    const Vec at = mix(along(jawline(s), c.chance.between(0.3, 0.92)), {-4, s.mouth_y()},
                       c.chance.between(0, 0.4));
    line(c, {at, at + Vec{-0.1, 1}}, 0.35, s.grooming.color, 0.55);
  }
}

}  // namespace

void paint_back_hair(Canvas& c, const Sitter& s) {
  const Rgb color = s.grooming.color;
  switch (s.grooming.hair) {
    case Hair::mane: mane(c, color); [[fallthrough]];
    case Hair::unkempt: back_fall(c, color, 2.5); return;
    case Hair::flowing: back_fall(c, color, 0); [[fallthrough]];
    case Hair::topknot:
      if (!covered(s)) bun(c, {4.5, -29.5}, {6.2, 5.4}, -20, color);
      return;
    case Hair::ponytail: {
      const Shape tail{
          {{13, -24}, {20, -24}, {22, -8}, {20.5, 10}, {23, 26}, {30, 38}},
          {{10.5, -27}, {16, -34}, {25, -33}, {31, -21}, {30.5, -2}, {29, 14}, {30, 28}, {31, 38}}};
      combed(c, tail, color);
      loose(c, {tail[1], {{12, -27}, {23, -32}, {32, -16}, {33, 4}, {38, 22}}}, color, 4, 0.9, 2);
      return;
    }
    case Hair::buns:
      bun(c, {-15, -24}, {7, 6.4}, -40, color);
      bun(c, {17.5, -24}, {7.8, 7}, 40, color);
      return;
    case Hair::loops:
      back_fall(c, color, 0.5);
      bun(c, {0, -31}, {9, 5}, 40, color);
      bun(c, {10, -30}, {10, 5.6}, -35, color);
      return;
    case Hair::coiffure:
      bun(c, {18, 6}, {9, 7}, 80, color);
      bun(c, {7, -33}, {8.5, 5.4}, -15, color);
      bun(c, {5, -27}, {15, 6}, 8, color);
      return;
    case Hair::matron: bun(c, {20, 7}, {9, 7.5}, 70, color); return;
    default: return;
  }
}

void paint_hair(Canvas& c, const Sitter& s) {
  const Rgb color = s.grooming.color;
  switch (s.grooming.hair) {
    case Hair::shaven: return;
    case Hair::fringe:
      loose(c, {{{13, -12}, {14.5, -4}, {14.5, 6}}, {{17, -16}, {23, -6}, {25, 14}}}, color, 10, 2,
            1.5);
      loose(c, {{{-16, -12}, {-17.5, -6}, {-17.5, 2}}, {{-15, -15}, {-20, -7}, {-21, 8}}}, color, 4,
            1.6);
      return;
    case Hair::topknot:
    case Hair::flowing:
    case Hair::mane: swept_up(c, s); break;
    default: parted(c, color);
  }
  if (s.has(Prop::grey_temples)) {
    loose(c, {{{11.8, -8}, {15, -15}, {13, -22}}, {{14.5, 0}, {19, -9}, {18, -18}}}, rgb(0xD0CEC8),
          5, 0.8);
  }
}

void paint_loose_hair(Canvas& c, const Sitter& s) {
  const Rgb color = s.grooming.color;
  switch (s.grooming.hair) {
    case Hair::ponytail:
    case Hair::buns:
      bangs(c, color);
      side_locks(c, color, s.woman() ? 27 : 14);
      return;
    case Hair::braids:
      bangs(c, color);
      braid(c, {{18.5, 11}, {18, 25}, {20, 41}}, s);
      braid(c, {{-17.5, 13}, {-16.5, 26}, {-18, 41}}, s);
      return;
    case Hair::loops: side_locks(c, color, 40); return;
    case Hair::flowing: side_locks(c, color, 24); return;
    case Hair::unkempt:
      loose(c,
            {{{-4, -24}, {-15, -18}, {-21, 2}, {-22, 26}},
             {{-4, -22}, {-11, -13}, {-15, 0}, {-17, 20}}},
            color, 5, 1.8, 2);
      loose(c,
            {{{-4, -22}, {6, -13}, {12, 2}, {13, 26}}, {{-2, -27}, {17, -21}, {24, 2}, {25, 34}}},
            color, 11, 2.2, 2.5);
      loose(c, {{{-5, -20}, {-7, -11}, {-5, 1}}, {{-4, -20}, {0, -12}, {1, -3}}}, color, 2, 0.9,
            1.5);
      return;
    default: return;
  }
}

void paint_beard(Canvas& c, const Sitter& s) {
  const Beard beard = s.grooming.beard;
  if (beard == Beard::stubble || beard == Beard::full || beard == Beard::bristling) stubble(c, s);
  if (beard == Beard::full) jaw_beard(c, s, 2.2, 2.5, 0.7);
  if (beard == Beard::bristling) jaw_beard(c, s, 7.5, 1, 2.2);
  if (beard == Beard::sage) jaw_beard(c, s, 2, 21, 1.4);
  paint_mouth(c, s);
  switch (beard) {
    case Beard::moustache: moustache(c, s, 0.6, 1.1); break;
    case Beard::whiskers: moustache(c, s, 8, 0.55); break;
    case Beard::goatee:
      moustache(c, s, 1.5, 0.8);
      chin_beard(c, s, 2.4, 10);
      break;
    case Beard::strands:
      moustache(c, s, 8, 0.9);
      chin_beard(c, s, 3.6, 22);
      break;
    case Beard::full:
    case Beard::bristling: moustache(c, s, 3, 1.5); break;
    case Beard::sage:
      chin_beard(c, s, 4, 24);
      moustache(c, s, 10, 1.6);
      break;
    default: break;
  }
}

}  // namespace lanchuan::pack::portraits
