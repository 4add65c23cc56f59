// The neck, the shoulders and what is worn on them.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// The edges of the robe's two fronts. The near one crosses over the far one.
const Path near_edge{{12.6, 22}, {11.4, 28.5}, {5, 35}, {-1, 39.5}, {-11, 48}, {-19, 58}};
// Stops at (1.5, 41), already behind the near front, which covers whatever would follow.
const Path far_edge{{-7.2, 25.5}, {-7, 31}, {-3, 37.5}, {1.5, 41}};

Path shoulders(const Path& neckline) {
  // The neckline must run from the far side to the near, since it joins the two shoulders in that
  // order. The lower ends are at 60, below the edge of the picture, so the hem is never seen.
  return curve({{-39, 60}, {-36, 46}, {-30, 38.5}, {-18, 33}, {-8, 27}}) + neckline +
         curve({{13.5, 23.5}, {23, 31}, {35, 37.5}, {41, 46}, {44, 60}});
}

void neck(Canvas& c, const Sitter& s) {
  const Path far = curve({{-7.5, 14}, {-6.6, 26}, {-8.5, 33}, {-18, 38}});
  const Path near = curve({{12.6, 6}, {11.6, 19}, {13.5, 29}, {22, 36}});
  // Goes down the far side, across and back up the near one, hence the reversal. The base reaches
  // down to 60 because this skin also serves as the chest under an open robe. Only the two sides
  // are inked below.
  const Path outline = far + Path{{-18, 60}, {22, 60}} + reversed(near);
  flat(c, outline, mix(s.head.skin, flesh_shade, 0.12));
  {
    const auto within = c.clip(outline);
    // The shade under the chin follows the length of the face, and the clip keeps it on the neck.
    breath(c, {3, s.chin_y() - 3}, {20, 13}, mix(s.head.skin, rgb(0xA05840), 0.65), 0.9);
    if (!s.woman()) line(c, {{9, 22}, {5.5, 30}, {0.5, 37}}, 0.45, flesh_ink, 0.45);
  }
  for (const Path& edge : {far, near}) line(c, edge, 0.6, flesh_ink);
}

void collar(Canvas& c, const Dress& dress) {
  const Rgb lining = mix(paint::white, dress.color, 0.06);
  // Each front has a wide trim with a narrow lining over its edge. The far front is finished
  // first, then the near one's shadow is laid on it, then the near front, so that it reads as
  // crossing over.
  cloth(c, strip(shifted(far_edge, {-2.2, 1.4}), 2.2, 6), dress.trim);
  cloth(c, strip(far_edge, 1.6, 2.4), lining);
  shadow(c, shifted(near_edge, {3.6, 4.6}), 3, paint::ink, 0.15);
  cloth(c, strip(shifted(near_edge, {2.4, 2.2}), 3.2, 6), dress.trim);
  cloth(c, strip(near_edge, 1.7, 2.4), lining);
}

void rosettes(Canvas& c, Rgb color) {
  for (int row = 0; row < 4; ++row) {
    // Every other row starts 5.5 further right, half the spacing of 11, so the flowers sit between
    // those of the row above.
    for (double x = -36 + 5.5 * (row % 2); x < 44; x += 11) {
      const Vec at{x, 33.0 + 7 * row};
      for (int petal = 0; petal < 4; ++petal)
        line(c, arc(at + heading(90 * petal) * 1.3, 1.1, 1.1, 90 * petal - 110, 90 * petal + 110),
             0.5, color, 0.7);
    }
  }
}

void patch(Canvas& c, Vec at, double degrees, Rgb color) {
  const auto here = c.at(at, 1, degrees);
  cloth(c, box({-4, -3.5}, {4, 3.5}), color);
  for (const double x : {-2.6, 0.0, 2.6}) {
    // The stitches cross the patch's upper and lower edges, a unit to either side, so that they
    // catch both cloths.
    for (const double y : {-3.5, 3.5}) line(c, {{x, y - 1}, {x, y + 1}}, 0.5);
  }
}

void cassock(Canvas& c, Rgb color) {
  const Path drape = curve({{20, 28.5}, {13, 40}, {0, 50}, {-14, 60}}) +
                     curve({{45, 60}, {42, 45}, {35, 36.6}, {20, 28.5}});
  cloth(c, drape, color);
  {
    const auto within = c.clip(drape);
    // The long seams move right with each step and the short ones left. They run past the drape on
    // purpose of coverage, and the clip trims them to its shape.
    for (const double step : {1.0, 8.0, 15.0}) {
      line(c, shifted({{23, 22}, {13, 40}, {0, 50}, {-20, 64}}, {step, step * 0.6}), 0.9,
           paint::gold);
      line(c, shifted({{12, 35}, {26, 42}, {42, 54}}, {-step, step * 0.8}), 0.8, paint::gold);
    }
  }
  line(c, arc({18, 40}, 2.6, 2.6, 0, 400), 1.4, paint::white);
}

void armour(Canvas& c, Rgb color) {
  for (const double side : {1.0, -0.9}) {
    const auto here = c.at({2, 0}, side);
    // Starts at the lowest, outermost plate, at (35, 57.2), and ends at (17, 33) by the neck, so
    // each plate overlaps the ones below and outside it.
    for (int row = 3; row >= 0; --row) {
      for (int plate = 5; plate >= 0; --plate) {
        const Vec at{17.0 + 4.2 * plate - row, 33.0 + 4.4 * row + 2.2 * plate};
        cloth(c, ellipse(at, 2.6, 3.4), color);
      }
    }
  }
}

void bare_chest(Canvas& c, const Dress& dress) {
  line(c, {{-11, 37}, {-5, 38}, {-1, 40}}, 0.55, flesh_ink, 0.7);
  line(c, {{2, 40}, {7, 37.6}, {15, 36.5}}, 0.55, flesh_ink, 0.7);
  shadow(c, {{0, 42}, {-0.5, 50}, {0, 60}}, 1.6, flesh_shade, 0.3);
  const Path far{{-9, 27}, {-12.5, 40}, {-12, 60}}, near{{13.5, 24}, {16, 40}, {13, 60}};
  // The two edges are joined at 60, out of sight, so one outline gives both halves of the robe and
  // leaves the chest bare between them.
  cloth(c, shoulders(curve(far) + reversed(curve(near))), dress.color,
        {{{-26, 40}, {-25, 49}, {-27, 58}}, {{31, 39}, {28, 48}, {30, 58}}});
  for (const Path& edge : {far, near}) cloth(c, strip(edge, 3, 4), dress.trim);
}

}  // namespace

void paint_body(Canvas& c, const Sitter& s) {
  const Dress& dress = s.dress;
  // Widens the body only; the height keeps a scale of 1. A man with jaw and flesh both at 1 gets
  // 1.24, and a breadth of 1 adds 0.08 more.
  const double build = s.woman() ? 0.84 : 1.06 + 0.06 * s.head.jaw + 0.12 * s.head.flesh;
  const auto here = c.at({1, s.woman() ? 0 : 1.0}, {build + 0.08 * s.head.breadth, 1});
  // The back of the collar.
  cloth(c, blob({{-9.6, 27}, {2, 22}, {13.6, 20.6}, {16, 25}, {2, 34}}), deep(dress.trim, 0.25));
  neck(c, s);
  // An open robe has no collar and nothing over it, but it needs the neck's skin, so it leaves
  // only after that is painted.
  if (dress.robe == Robe::open) return bare_chest(c, dress);

  const Path outline = shoulders({{-7, 31}, {-1, 39.5}, {11, 29}});
  cloth(c, outline, dress.color,
        {{{-27, 39}, {-25.5, 47}, {-27, 58}},
         {{-18, 36}, {-19.5, 42}, {-17, 48}},
         {{32, 39}, {28.5, 47}, {29, 58}},
         {{23, 35}, {19, 45}, {9, 55}},
         {{37, 45}, {34.5, 51}, {35, 58}}});
  // The clip ends with this block, before the collar, which then covers the pattern along the
  // neck.
  if (dress.robe == Robe::brocade || dress.robe == Robe::court) {
    const auto within = c.clip(outline);
    rosettes(c, mix(dress.color, rgb(0xF4D88C), 0.7));
  }
  if (dress.robe == Robe::vest) {
    cloth(c, {{-13, 30}, {-25, 35.4}, {-23, 60}, {-14, 60}}, dress.trim);
    cloth(c, {{17, 26}, {30, 34}, {26, 60}, {12, 60}}, dress.trim);
  }
  if (dress.robe == Robe::court) {
    cloth(c, strip({{-8, 26}, {-6, 33}, {2, 36}, {11, 31}, {13.5, 23}}, 4, 4), paint::white);
    cloth(c, strip({{-10, 28}, {-7.6, 36}, {2, 39.5}, {13, 34}, {16, 25}}, 3.4, 3.4), dress.trim);
    // The court robe has a round collar of its own, so it must not reach the crossed one below.
    return;
  }
  collar(c, dress);
  // These go over the finished collar. Robes that need nothing more, such as the plain one, fall
  // to the default.
  switch (dress.robe) {
    case Robe::patched:
      patch(c, {27, 43}, 20, mix(dress.color, paint::ochre, 0.6));
      patch(c, {-24, 46}, -15, mix(dress.color, paint::indigo, 0.45));
      break;
    case Robe::cassock: cassock(c, rgb(0xAE3626)); break;
    case Robe::armour: armour(c, rgb(0x7E858A)); break;
    case Robe::furred:
      pelt(c, {{-13, 28}, {-16, 38}, {-11, 58}}, dress.trim);
      pelt(c, {{18, 24}, {20, 37}, {9, 58}}, dress.trim);
      break;
    case Robe::cloak:
      cloth(c,
            curve({{-40, 60}, {-37, 45}, {-30, 37.5}, {-10, 26}}) +
                curve({{-10, 26}, {-12, 38}, {-3, 44}}) + curve({{-3, 44}, {-14, 51}, {-18, 60}}),
            dress.trim, {{{-8, 43}, {-20, 44}, {-30, 55}}});
      cloth(c,
            curve({{45, 60}, {42, 45}, {35, 36.5}, {15, 22}}) +
                curve({{15, 22}, {13, 35}, {-2, 44}}) + curve({{-2, 44}, {11, 51}, {16, 60}}),
            dress.trim, {{{4, 43}, {17, 39}, {24, 31}}, {{6, 45}, {22, 46}, {33, 56}}});
      // The clasp hides the place where the two halves of the cloak meet, at x = -3 and -2.
      bead(c, {-2.4, 44}, 2, paint::gold);
      break;
    default: break;
  }
}

}  // namespace lanchuan::pack::portraits
