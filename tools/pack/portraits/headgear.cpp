// Hats, crowns, ribbons and pins.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// Where a hat's edge crosses the forehead, from the far temple to behind the near ear.
const Path brow_line{{-18.2, -10.5}, {-13, -13.6}, {-4, -14.4}, {9, -12.4}, {22.4, -5.5}};

// A hat that sits on the brow line. Its top is given from the near side to the far.
void on_brow(Canvas& c, const Path& top, Rgb color, const Shape& folds = {}) {
  // The shadow lies 1.2 below the hat's edge and goes on before the cloth, which hides its upper
  // part and leaves a soft rim on the forehead.
  shadow(c, part_of(shifted(curve(brow_line), {0, 1.2}), 0.06, 0.85), 2.4, flesh_shade, 0.5);
  // The brow line runs from far to near, so the top has to come back from near to far; given the
  // other way, the outline would cross itself. The brow line's own end points are added to the top
  // to leave no gap at the temples.
  cloth(c, curve(brow_line) + curve(Path{brow_line.back()} + top + Path{brow_line.front()}), color,
        folds);
}

void hatband(Canvas& c, double width, Rgb color) {
  // The band is raised by half its width less 0.3: one of 3.6 has its middle 1.5 above the brow
  // line. Wide and narrow bands thus share a lower edge, just below the hat's, and cover the hem
  // if they are painted after it.
  cloth(c, strip(shifted(brow_line, {0, -width / 2 + 0.3}), width, width), color);
}

void knot(Canvas& c, Vec at, Rgb color) {
  streamer(c, {at, at + Vec{6, 4}, at + Vec{8, 12}, at + Vec{14, 18}}, 3, color);
  streamer(c, {at, at + Vec{3, 8}, at + Vec{2.5, 16}, at + Vec{5, 24}}, 2.8, deep(color, 0.12));
  // Comes last to cover the place where the two ribbons start.
  cloth(c, ellipse(at, 1.6, 1.9), color);
}

void bow(Canvas& c, Vec at, double scale, Rgb color) {
  // The shapes below are drawn about the bow's own knot at (0, 0), so the caller sets only the
  // place and the size.
  const auto here = c.at(at, scale);
  streamer(c, {{0, 0}, {7, 3}, {10.5, 11}, {11, 19}, {17, 27}}, 2.6, color);
  streamer(c, {{0, 0}, {4, 7}, {4.4, 16}, {7.5, 25}}, 2.2, deep(color, 0.12));
  cloth(c, blob({{0, 0}, {-6.5, -2}, {-7, -6}, {-2.6, -5}}), color, {{{-1, -1}, {-5, -4}}});
  cloth(c, blob({{0, 0}, {4, -4.6}, {8.6, -3.4}, {6.5, 0.6}}), color, {{{1, -0.5}, {6, -2.2}}});
  cloth(c, ellipse({}, 1.7, 1.9), color);
}

void tie(Canvas& c, bool on_tail, Rgb color) {
  // The knot goes on the last point of the wrap, so the order of the two points decides the side
  // from which the ribbons hang.
  const Path wrap = on_tail ? Path{{11.6, -29}, {17.6, -22.6}} : Path{{-1, -27}, {10, -26.4}};
  cloth(c, strip(wrap, 2.8, 2.8), color);
  knot(c, wrap.back(), color);
}

void pin(Canvas& c, Vec from, Vec to, Rgb color) {
  // The pin widens from 0.7 to 1.5 towards its second point, where the bead sits, so that point is
  // the one to leave showing outside the hair.
  cloth(c, strip({from, to}, 0.7, 1.5), color);
  bead(c, to, 1.3, color);
}

void pendant(Canvas& c, Vec from, int beads, Rgb color) {
  // The count includes the coloured bead at the end. With 3, white beads hang at 2 and 4 and the
  // coloured one at 6.4; with 1 there are no white ones.
  for (int i = 1; i < beads; ++i) bead(c, from + Vec{0, 2.0 * i}, 0.55, paint::white);
  bead(c, from + Vec{0, 2.0 * beads + 0.4}, 1, color);
}

void petal(Canvas& c, Vec foot, double scale, double degrees, Rgb color) {
  const auto here = c.at(foot, scale, degrees);
  // The petal stands on its foot at the origin, so it leans about that point when turned. Its tip
  // is given twice to make the curve come to a point, as are the corners of the scholar's hat and
  // the peak of the straw one.
  cloth(c, curve({{-2.4, 0}, {-3.4, -5}, {0, -10.5}, {0, -10.5}, {3.4, -5}, {2.4, 0}}), color);
}

void official(Canvas& c, Rgb color) {
  for (const double side : {1.0, -1.0}) {
    // Mirrors one wing about x = 3: the near one reaches from 19 to 41 and the far one from -13 to
    // -35. Both are painted before the hat, which covers their inner ends.
    const auto here = c.at({3, -19}, Vec{side, 1});
    cloth(c, blob({{16, 0}, {28, -3.6}, {38, -3}, {38, 2}, {28, 2.4}}), color);
  }
  cloth(c, blob({{-8, -24}, {-6, -37}, {6, -40}, {17, -36}, {19, -20}}), color);
  on_brow(c, {{21, -19}, {12, -27}, {-4, -29}, {-16, -24}}, color);
  hatband(c, 2.6, deep(color, 0.4));
  bead(c, {-5, -19.5}, 2, paint::malachite);
}

void helmet(Canvas& c, Rgb color) {
  // The neck guard goes first, so that the bowl overlaps its upper edge.
  cloth(c, blob({{13, -10}, {23, -9}, {28, 12}, {27, 22}, {15, 17}}), deep(paint::cinnabar, 0.3),
        {{{15, 0}, {25, 0}}, {{15, 7}, {27, 8}}, {{16, 13}, {27, 16}}});
  on_brow(c, {{21.5, -18}, {13, -28}, {2, -32}, {-10, -28}, {-17.5, -19}}, color,
          {{{2, -31}, {-3.6, -24}, {-5, -16}}, {{3, -31}, {10, -23}, {12, -14}}});
  breath(c, {-8, -23}, {4, 5}, paint::white, 0.6);
  hatband(c, 3.6, paint::gold);
  // Eight studs, from 0.08 to 0.92 of the brow line. The 1.5 puts them on the middle of the band
  // of 3.6, so it has to change with the band's width.
  for (double t = 0.08; t < 1; t += 0.12)
    bead(c, along(curve(brow_line), t) - Vec{0, 1.5}, 0.5, color);
  pin(c, {2, -31}, {2, -38}, paint::gold);
  loose(c, {{{2, -37}, {7, -34}, {10, -27}}, {{2, -38}, {12, -39}, {21, -28}}}, paint::cinnabar, 8,
        1.8);
}

void straw(Canvas& c, Rgb color) {
  // The brim's shade falls on the face and must be there before the hat is painted.
  breath(c, {-1, -12}, {22, 9}, paint::umber, 0.4);
  const Path rim = curve({{-34, -12}, {-18, -13.6}, {2, -13}, {22, -8.6}, {38, -6}});
  Shape ribs;
  // Eleven ribs spread from just below the peak to points along the rim, the last at 0.93, so that
  // none lies on the hat's outer edges.
  for (double t = 0.08; t < 1; t += 0.085) ribs.push_back({{3, -35}, along(rim, t)});
  cloth(c, rim + curve({{38, -6}, {20, -23}, {3, -36}, {3, -36}, {-15, -25}, {-34, -12}}), color,
        ribs);
  cloth(c, strip(rim, 1.6, 1.6), deep(color, 0.25));
}

// Cloth wrapped low over the brow, as a nun's or an assassin's.
void wrapped(Canvas& c, Rgb color) {
  on_brow(c, {{22, -16}, {15, -26}, {1, -29.6}, {-12, -26}, {-17.8, -18}}, color,
          {{{-4, -28}, {-7, -23}, {-7, -18}}, {{4, -28}, {11, -23}, {14, -15}}});
  hatband(c, 4, mix(color, paint::white, 0.15));
}

}  // namespace

void paint_back_cloth(Canvas& c, const Sitter& s) {
  // Only these two hats, the ones that share wrapped, hang down behind. This part is painted
  // before the body and the head, which leave just its sides in view. Another hat with a fall of
  // cloth has to be named here too.
  if (s.headgear.hat != Hat::nun && s.headgear.hat != Hat::hood) return;
  cloth(c, curve({{-22, 46}, {-20.4, 10}, {-17.6, -14}, {2, -22}, {22, -10}, {25, 12}, {29, 46}}),
        deep(s.headgear.color, 0.14),
        {{{21, 0}, {21, 16}, {24, 32}}, {{-17, 14}, {-16, 24}, {-17, 34}}});
}

void paint_headgear(Canvas& c, const Sitter& s) {
  const Rgb color = s.headgear.color;
  // Within a case the order is from back to front. There is no default, so a hat without a case of
  // its own would paint nothing.
  switch (s.headgear.hat) {
    case Hat::bare: break;
    case Hat::ribbon:
      // The hair is asked about before the sex, so anyone with buns gets a bow on each, and only a
      // man without them gets a tie.
      if (s.grooming.hair == Hair::buns) {
        bow(c, {-14, -21.5}, -0.7, color);
        bow(c, {16.5, -21}, 0.75, color);
      } else if (s.woman()) {
        bow(c, {14.5, -25.5}, 1, color);
        blossom(c, {15.6, -17.6}, 2.4, rgb(0xFBE6E0));
      } else {
        tie(c, s.grooming.hair == Hair::ponytail, color);
      }
      break;
    case Hat::crown:
      // The crown is painted over the middle of the pin and leaves its two ends showing, at -8 and
      // 17.
      pin(c, {-8, -29.4}, {17, -31.4}, paint::white);
      cloth(c, curve({{-2.4, -26}, {-3, -33}, {3, -38}, {10, -35.4}, {11.4, -25.4}}), color,
            {{{1, -36}, {0.6, -27}}, {{6, -36.6}, {7, -27}}});
      bead(c, {3, -29}, 1.2, paint::cinnabar);
      break;
    case Hat::lotus:
      pin(c, {-10, -29}, {19, -30}, paint::malachite);
      // The outermost petals come first and the upright one last, so each inner petal overlaps
      // those outside it. At a lean of 1 a petal is turned by 42 degrees and scaled by 0.9; the
      // middle one has 0 and 1.2.
      for (const double lean : {-1.0, 1.0, -0.5, 0.5, 0.0})
        petal(c, {4 + 3 * lean, -25.6}, 1.2 - 0.3 * std::abs(lean), 42 * lean, color);
      break;
    case Hat::band:
      hatband(c, 3.6, color);
      // Lies 1.5 above the near end of the brow line, on the middle of this band.
      knot(c, {22.4, -7}, color);
      break;
    case Hat::scarf:
      // Here the knot goes under the cloth, so the ribbons seem to come out from beneath it; in
      // tie it goes on top.
      knot(c, {22, 1}, color);
      cloth(c,
            curve({{-17, -20}, {-6, -23}, {8, -18}, {17, -8}, {21, 3}}) +
                curve({{21, 3}, {24.4, -8}, {19, -22}, {4, -30}, {-9, -28}, {-17, -20}}),
            color, {{{-6, -26}, {10, -21}, {20, -5}}, {{6, -27}, {17, -19}, {22, -7}}});
      break;
    case Hat::kerchief:
      knot(c, {10, -27}, color);
      cloth(c, blob({{-2, -26.6}, {-3, -33}, {4, -37}, {11.4, -33}, {10, -26}}), color,
            {{{1, -34}, {2, -28}}, {{7, -34}, {6, -28}}});
      cloth(c, strip({{-2.6, -27}, {4, -26.2}, {11, -26.6}}, 2, 2), deep(color, 0.3));
      break;
    case Hat::turban:
      knot(c, {22, -8}, color);
      on_brow(c, {{24, -16}, {16, -28}, {0, -31.6}, {-14, -27}, {-20, -18}}, color,
              {{{-18, -15}, {-4, -21}, {14, -27}},
               {{-17, -22}, {-8, -26}, {4, -30}},
               {{-5, -20}, {10, -18}, {22, -11}},
               {{4, -23}, {14, -22}, {22, -17}}});
      break;
    case Hat::hood:
    case Hat::nun: wrapped(c, color); break;
    case Hat::cap:
      on_brow(c, {{23, -17}, {22, -28}, {13, -34}, {0, -32}, {-13, -26}}, color,
              {{{-4, -28}, {8, -27}, {19, -20}}, {{6, -31}, {14, -30}, {20, -25}}});
      hatband(c, 4.6, mix(color, paint::white, 0.35));
      break;
    case Hat::scholar:
      knot(c, {22, -11}, color);
      on_brow(c,
              {{20, -20},
               {19, -34},
               {19, -34},
               {3, -39},
               {3, -39},
               {-16, -34},
               {-16, -34},
               {-16.6, -20}},
              color, {{{3, -38}, {4, -26}, {5, -16}}});
      hatband(c, 3.4, deep(color, 0.3));
      cloth(c, box({-7.6, -19}, {-2.6, -15}), pale(paint::malachite, 0.5));
      break;
    case Hat::squire:
      on_brow(c, {{23.6, -20}, {19, -32}, {2, -35.4}, {-15, -32}, {-19.6, -21}}, color,
              {{{-10, -32}, {-12, -17}}, {{2, -34}, {2, -18}}, {{14, -32}, {15, -15}}});
      hatband(c, 4.4, paint::gold);
      bead(c, {-5, -16.6}, 2.2, paint::malachite);
      break;
    case Hat::tall:
      on_brow(c, {{19, -20}, {17, -34}, {4, -38}, {-10, -35}, {-14.6, -22}}, color,
              {{{-5, -34}, {-7, -18}}, {{9, -34}, {10, -16}}});
      hatband(c, 3, s.dress.color);
      blossom(c, {16, -14}, 4, paint::cinnabar);
      break;
    case Hat::official: official(c, color); break;
    case Hat::helmet: helmet(c, color); break;
    case Hat::straw: straw(c, color); break;
    case Hat::abbot:
      on_brow(c, {{20, -20}, {10, -30}, {-4, -31}, {-15, -24}}, paint::cinnabar);
      // The petals are listed from the sides inwards, to overlap towards the front. They are
      // largest near 0.3 and upright near 0.35: the one at 0.93 has a scale of about 1.46 and
      // leans by 16 degrees. The band painted afterwards covers their feet.
      for (const double t : {0.05, 0.93, 0.72, 0.52, 0.28}) {
        const Vec foot = along(curve(brow_line), t) - Vec{0, 2};
        petal(c, foot, 1.9 - std::abs(t - 0.3) * 0.7, (t - 0.35) * 28, color);
        bead(c, foot + Vec{(t - 0.35) * 4, -8}, 1.4, paint::cinnabar);
      }
      hatband(c, 3.2, paint::cinnabar);
      break;
    case Hat::crest:
      // The plumes go before the hat, which hides their roots.
      loose(c,
            {{{-4, -24}, {-13, -36}},
             {{2, -26}, {1, -43}},
             {{9, -24}, {19, -38}},
             {{14, -16}, {30, -20}}},
            mix(color, paint::gamboge, 0.6), 34, 2.6);
      on_brow(c, {{21, -17}, {12, -28}, {-1, -33}, {-8, -31}, {-14, -22}}, color,
              {{{-3, -31}, {-5, -16}}});
      hatband(c, 3, s.dress.color);
      break;
    case Hat::fur:
      on_brow(c, {{21, -20}, {12, -30}, {2, -35}, {-9, -30}, {-17, -21}}, color,
              {{{2, -34}, {-4, -20}}, {{3, -34}, {12, -18}}});
      bead(c, {2, -36}, 2, paint::gold);
      pelt(c, shifted(brow_line, {0, -5.5}), s.dress.trim);
      pendant(c, {-19, -8}, 8, color);
      pendant(c, {22, -4}, 8, color);
      break;
    case Hat::flowers:
      blossom(c, {11.6, -23}, 2.8, mix(color, paint::white, 0.4));
      blossom(c, {20, -13}, 2.6, mix(color, paint::white, 0.4));
      blossom(c, {16.6, -19}, 4, color);
      break;
    case Hat::hairpins:
      pin(c, {12, -25}, {27, -30}, paint::gold);
      pin(c, {-4, -27}, {-17, -31}, paint::gold);
      // Each pendant hangs from the outer end of a pin above, so the two points have to move
      // together.
      pendant(c, {27, -30}, 7, color);
      pendant(c, {-17, -31}, 3, color);
      for (const double lean : {-1.0, 1.0, -0.5, 0.5, 0.0})
        petal(c, {2 + 2 * lean, -24}, 0.62, 62 * lean, paint::gold);
      bead(c, {2, -24.6}, 1.6, color);
      break;
  }
}

}  // namespace lanchuan::pack::portraits
