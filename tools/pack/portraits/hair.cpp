// Hair, in three layers: what hangs behind the shoulders, what lies on the skull, and what falls
// loose over the face and the robe.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// These hats leave no room for hair on the top of the head.
bool covered(const Sitter& s) {
  // The topknot and flowing styles alone ask this, to leave out their bun; the other styles draw
  // theirs whatever the hat.
  return std::ranges::count(std::array{Hat::turban, Hat::hood, Hat::cap, Hat::scholar, Hat::squire,
                                       Hat::tall, Hat::official, Hat::helmet, Hat::straw, Hat::fur},
                            s.headgear.hat) > 0;
}

// Every guide ends at the knot, and they run from the far temple to the near side, the order that
// combed needs for its outline.
void swept_up(Canvas& c, const Sitter& s) {
  // The hairline recedes with wear: from -15.5 to -18.5 at a wear of 1.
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
  // Fine hairs start just outside the hairline and run 2 units towards the knot, breaking the hard
  // edge of the solid mass.
  for (double t = 0.05; t < 0.84; t += 0.012) {
    const Vec root = along(curve(hairline), t), way = (knot - root) * (1 / (knot - root).length());
    line(c, {root - way * c.chance.between(0.4, 1.5), root + way * 2}, 0.4, s.grooming.color, 0.7);
  }
}

void parted(Canvas& c, Rgb color) {
  // Both edges start from {-5, -17}, so the two masses meet at the parting and comb away from it
  // to either side. Their shadows come first, or they would darken the hair.
  const Path near{{-5, -17}, {2, -14.4}, {9, -8.4}, {13.4, -1}, {16.5, 6}};
  const Path far{{-5, -17}, {-11, -13.6}, {-15, -6.5}, {-16.5, 2}};
  for (const Path& edge : {near, far}) shadow(c, edge, 2.4, flesh_shade, 0.4);
  combed(c, {far, {{-1, -28.4}, {-11.5, -25.4}, {-18.8, -16.5}, {-20.2, -5}, {-16.9, 6}}}, color);
  combed(c, {near, {{-1.6, -28.4}, {10, -26.6}, {19.6, -18}, {23, -4}, {18.5, 11}}}, color);
}

void back_fall(Canvas& c, Rgb color, double spread) {
  // Spread widens the fall more the lower it gets: at 2.5 the ends lie at -25 and 32 instead of
  // -20 and 27.
  const Shape guides{{{-14, -14}, {-18.5, 2}, {-18 - spread, 20}, {-20 - 2 * spread, 42}},
                     {{2, -20}, {2, 10}, {2, 42}},
                     {{16, -18}, {23, 0}, {23 + spread, 20}, {27 + 2 * spread, 42}}};
  // A darker mass behind, so the loose locks drawn over it show up.
  combed(c, guides, deep(color, 0.15));
  loose(c, guides, color, 16, 2, 1 + spread);
}

void mane(Canvas& c, Rgb color) {
  Shape guides;
  // Twelve guides go round from the lower left over the crown to the lower right, leaving the
  // space below the chin empty.
  for (double angle = 135; angle <= 410; angle += 25) {
    const Vec out = heading(angle), centre{2, -5};
    // Guides pointing sideways droop by up to 8 more than those straight up, so the mane stands on
    // top and falls at the sides.
    guides.push_back({centre + out * 14, centre + out * 25 + Vec{0, -2},
                      centre + out * 31 + Vec{out.x * 3 + 2, 3 + 8 * std::abs(out.x)}});
  }
  loose(c, guides, color, 64, 2.8, 3.4);
}

void braid(Canvas& c, const Path& through, const Sitter& s) {
  const Path spine = curve(through);
  // Painted from the end upwards, so each bun overlaps the one below it like a plait; odd and even
  // ones lean to opposite sides.
  for (int i = 9; i >= 0; --i) {
    const double side = i % 2 ? 1 : -1;
    bun(c, along(spine, i / 9.0) + Vec{side * 0.9, 0}, {3.6, 1.9}, 90 + side * 35,
        s.grooming.color);
  }
  const Vec end = through.back();
  loose(c, {{end, end + Vec{-3, 10}}, {end, end + Vec{3, 10}}}, s.grooming.color, 5, 1.6);
  streamer(c, {end + Vec{-2.4, 2}, end + Vec{2.4, 2}}, 2.2, s.headgear.color);
}

// Parted to one side and swept across the brow.
void bangs(Canvas& c, Rgb color) {
  const Vec part{-7, -22};
  loose(c, {{part, {-14, -17}, {-17.4, -8}, {-17.6, 0}}, {part, {-11, -16}, {-14, -10}, {-15, -4}}},
        color, 5, 1.5, 0.5);
  // Thinner than the sweeps on either side, so the forehead shows through.
  loose(c,
        {{part, {-8, -16}, {-7.4, -11}, {-5.4, -6.6}}, {part, {-5, -15.6}, {-2, -11}, {2.6, -7.6}}},
        color, 4, 0.6, 0.5);
  loose(
      c,
      {{part, {-2.6, -15.6}, {3.6, -10.4}, {11, -6}}, {{-4, -25}, {7, -19}, {13, -10}, {15.6, 1}}},
      color, 10, 1.7, 0.6);
}

// A man's hair that has slipped from its tie.
void forelock(Canvas& c, Rgb color) {
  loose(
      c,
      {{{-5, -17}, {-12, -20}, {-19, -11}, {-20, 5}}, {{-5, -16}, {-11, -16}, {-15, -8}, {-14, 2}}},
      color, 4, 1.2, 1.2);
  loose(c,
        {{{-4, -17}, {2, -16}, {7.6, -10}, {10, -1}}, {{-4, -18}, {5, -19}, {12, -11}, {13.6, 10}}},
        color, 4, 1.1, 1.2);
}

// The locks finish at a y of end, give or take 2, and the bends above are fractions of it, so they
// keep their wave at 24, 29 or 40.
void side_locks(Canvas& c, Rgb color, double end) {
  loose(c,
        {{{11, -12}, {13, 0}, {11.8, end * 0.45}, {9.6, end * 0.75}, {10.6, end}},
         {{13, -12}, {15, 0}, {14.2, end * 0.45}, {13, end * 0.75}, {16, end + 2}}},
        color, 4, 1, 1.1);
  loose(c,
        {{{-16, -12}, {-19, 0}, {-18.4, end * 0.45}, {-16.6, end * 0.75}, {-19, end}},
         {{-15, -12}, {-17, 0}, {-16.8, end * 0.45}, {-14.4, end * 0.75}, {-15, end - 2}}},
        color, 3, 0.95, 1.1);
}

}  // namespace

void paint_back_hair(Canvas& c, const Sitter& s) {
  const Rgb color = s.grooming.color;
  switch (s.grooming.hair) {
    case Hair::mane:
      mane(c, color);
      back_fall(c, color, 2.5);
      return;
    case Hair::unkempt:
      back_fall(c, color, 2.5);
      bun(c, {9, -28}, {5.6, 4}, 25, color);
      return;
    // Flowing hair adds the fall, then takes the topknot's bun as well unless the hat covers it.
    case Hair::flowing: back_fall(c, color, 0); [[fallthrough]];
    case Hair::topknot:
      if (!covered(s)) bun(c, {4.5, -29.5}, {6.2, 5.4}, -20, color);
      return;
    case Hair::ponytail: {
      // The guides may differ in their number of points, as combed resamples them.
      const Shape tail{
          {{13, -24}, {20, -24}, {22, -8}, {20.5, 10}, {23, 26}, {30, 38}},
          {{10.5, -27}, {16, -34}, {25, -33}, {31, -21}, {30.5, -2}, {29, 14}, {30, 28}, {31, 38}}};
      combed(c, tail, color);
      // The tail's outer guide serves again as the first one here, so the stray locks spring from
      // its edge.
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
      // Later buns cover earlier ones: the long low roll is last and hides the base of the one on
      // top.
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
    // Shaven and fringed heads return early, so they get no grey temples even when the sitter has
    // them.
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
    case Hair::ponytail: s.woman() ? parted(c, color) : swept_up(c, s); break;
    default: parted(c, color);
  }
  if (s.has(Prop::grey_temples)) {
    loose(c, {{{11.8, -8}, {15, -15}, {13, -22}}, {{14.5, 0}, {19, -9}, {18, -18}}}, rgb(0xB8B6B0),
          5, 0.4);
  }
}

void paint_loose_hair(Canvas& c, const Sitter& s) {
  const Rgb color = s.grooming.color;
  switch (s.grooming.hair) {
    case Hair::mane: forelock(c, color); return;
    case Hair::ponytail:
    case Hair::buns:
      if (!s.woman()) return forelock(c, color);
      bangs(c, color);
      side_locks(c, color, 29);
      return;
    case Hair::braids:
      bangs(c, color);
      braid(c, {{18.5, 11}, {18, 25}, {20, 41}}, s);
      braid(c, {{-17.5, 13}, {-16.5, 26}, {-18, 41}}, s);
      return;
    case Hair::loops: side_locks(c, color, 40); return;
    case Hair::flowing:
      // Relies on the order of Beard: from full upwards the beard takes the place of the side
      // locks.
      if (s.grooming.beard < Beard::full) side_locks(c, color, 24);
      return;
    case Hair::unkempt:
      // Three curtains: far side, near side, then two thin locks down the middle of the face.
      loose(c,
            {{{-4, -24}, {-15, -18}, {-21, 2}, {-22, 26}},
             {{-4, -22}, {-11, -13}, {-15, 0}, {-17, 20}}},
            color, 5, 1.8, 2);
      loose(c,
            {{{-4, -22}, {6, -13}, {12, 2}, {13, 26}}, {{-2, -27}, {17, -21}, {24, 2}, {25, 34}}},
            color, 11, 2.2, 2.5);
      loose(c, {{{-5, -20}, {-7, -11}, {-5, 1}}, {{-4, -20}, {0, -12}, {1, -3}}}, color, 2, 0.9,
            1.5);
      // Tufts round the crown lean away from its top: at 181 degrees the hair points to 126 and at
      // 357 to 412, both downwards.
      for (double angle = 170; angle < 400; angle += 11) {
        const Vec root = Vec{1.6, -6} + heading(angle) * 19.6,
                  way = heading(angle + (angle < 265 ? -55 : 55));
        line(c, {root, root + way * 4, c.chance.around(root + way * 7 + Vec{0, 2}, {2, 2})}, 0.6,
             color);
      }
      return;
    default: return;
  }
}

}  // namespace lanchuan::pack::portraits
