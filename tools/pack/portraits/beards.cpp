// Moustaches, beards and stubble.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// Draws one half twice about x = -5. The negative scale mirrors the second half, and 1.1 against
// 0.8 makes it the narrower one, as on a turned head. `droop` lowers the tips; `weight` raises the
// upper guide and thickens the hairs.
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
  // The middle guide is the longest, at 1.1 of the length against 0.9, and the outer ones close in
  // on it, so the beard ends in a point.
  loose(c,
        {{{-4.4 - half, y - 0.5}, {-4.8 - half, y + length * 0.4}, {-6.5, y + length * 0.9}},
         {{-4.4, y}, {-4.8, y + length * 0.5}, {-5.5, y + length * 1.1}},
         {{-4 + half, y - 0.5}, {-4 + half, y + length * 0.4}, {-4, y + length * 0.9}}},
        s.grooming.color, 3 + static_cast<int>(half * 2), 0.9, 1.1);
  // An open mouth pushes the tuft under the lip down by 3 units for each unit of gape.
  const double lip = s.mouth_y() + 2.6 + 3 * s.features.gape;
  loose(c, {{{-5.8, lip}, {-5, lip + 4}}, {{-3.6, lip}, {-4.4, lip + 4}}}, s.grooming.color, 3, 0.7,
        0.3);
}

// Grows all along the jaw. `hang` draws it down to a point under the chin.
void jaw_beard(Canvas& c, const Sitter& s, double length, double hang, double stray) {
  const Path jaw = part_of(jawline(s), 0.25, 0.985);
  Shape guides;
  for (int i = 0; i <= 10; ++i) {
    // `out` points from inside the face through the jaw. Its y nears 1 under the chin, where both
    // reach and fall are greatest.
    const Vec edge = along(jaw, i / 10.0), off = edge - Vec{-4, 8}, out = off * (1 / off.length());
    const double fall = hang * ease(0.1, 1, out.y);
    const double reach = length * (0.35 + 0.65 * ease(-0.1, 0.6, out.y));
    guides.push_back({edge - out * (i == 0 ? 1 : 3.4) - Vec{0, 2},
                      edge + out * (reach * 0.4) + Vec{0, 1 + fall * 0.3},
                      edge + out * reach + Vec{-off.x * fall * 0.026, 4 + fall - 2 * out.y}});
  }
  line(c, shifted(jaw, {0, 0.6}), 6, s.grooming.color, 0.75);
  loose(c, guides, s.grooming.color, 58, hang > 10 ? 1.5 : 1.05, stray);
}

void stubble(Canvas& c, const Sitter& s) {
  // Keeps the broad tint from spilling past the edge of the face.
  const auto within = c.clip(head_outline(s));
  breath(c, {-2, s.chin_y() - 3}, {21, 12}, mix(s.grooming.color, paint::grey_ink, 0.6), 0.36);
  for (int i = 0; i < 90; ++i) {
    // Starts on the jawline and moves up to 0.4 of the way to the mouth, so the stubble covers a
    // band.
    const Vec at = mix(along(jawline(s), c.chance.between(0.3, 0.92)), {-4, s.mouth_y()},
                       c.chance.between(0, 0.4));
    line(c, {at, at + Vec{-0.1, 1}}, 0.35, s.grooming.color, 0.55);
  }
}

}  // namespace

// Works from the skin outwards: stubble, jaw beard, mouth, then the moustache and chin beard that
// overlap the lips. It paints the mouth too, so it is needed even for a beardless sitter, who
// falls to the default case.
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
      // The reverse of the order above, so the long moustache falls over the beard.
      chin_beard(c, s, 4, 24);
      moustache(c, s, 10, 1.6);
      break;
    default: break;
  }
}

}  // namespace lanchuan::pack::portraits
