// What a sitter carries, and the marks that a life has left on the face.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// Things slung on the back stand upright about their origin, which is at the shoulder.
void sword(Canvas& c) {
  // The lower end runs 14 below the shoulder, as with nearly everything slung here; the body is
  // painted later and covers it.
  cloth(c, box({-2.2, -9}, {2.2, 14}), paint::lacquer);
  cloth(c, box({-1.5, -24}, {1.5, -10}), paint::indigo);
  for (double y = -23; y < -12; y += 2) line(c, {{-1.5, y}, {1.5, y + 1.4}}, 0.5, paint::silk);
  // The guard covers the join between scabbard and grip, so it follows both.
  cloth(c, blob({{-5.4, -12}, {0, -11.4}, {5.4, -12}, {3, -8.4}, {0, -7.4}, {-3, -8.4}}),
        paint::gold);
  line(c, {{0, -25}, {-4, -24}, {-6.4, -19}}, 0.7, paint::cinnabar);
  loose(c, {{{-6.2, -20}, {-10.6, -9}}, {{-6.2, -20}, {-7, -8}}}, paint::cinnabar, 4, 1.1, 0.4);
  bead(c, {0, -25}, 2, paint::gold);
}

void sabre(Canvas& c) {
  cloth(c, box({-3.2, -8}, {3.2, 14}), paint::grey_ink);
  // Sweeps 410 degrees, 50 more than a full turn, so that the ends overlap and the ring closes.
  line(c, arc({1, -25}, 2.8, 2.8, 90, 500), 1.7, deep(paint::gold, 0.25), 1);
  cloth(c, strip({{0, -9}, {0, -16}, {1, -22.4}}, 3.4, 3.2), deep(paint::cinnabar, 0.3));
  for (double y = -21; y < -11; y += 2) line(c, {{-1.5, y}, {2, y + 1.2}}, 0.5);
  cloth(c, ellipse({0, -9}, 5.6, 1.7), paint::gold);
}

void staff(Canvas& c, Rgb color) {
  cloth(c, box({-1.4, -48}, {1.4, 14}), color);
  // Five joints, from -42 to 6, a little wider than the pole so that they stand out at its sides.
  for (double y = -42; y < 10; y += 12) cloth(c, ellipse({0, y}, 1.9, 0.7), deep(color, 0.2));
}

void spear(Canvas& c) {
  cloth(c, box({-1, -30}, {1, 14}), paint::lacquer);
  cloth(c, {{0, -52}, {2.8, -39}, {0.8, -33}, {-0.8, -33}, {-2.8, -39}}, rgb(0xC4CACE),
        {{{0, -50}, {0, -34}}});
  // The tassel also hides the gap between the foot of the blade at -33 and the top of the shaft at
  // -30.
  loose(c, {{{0, -33}, {-3, -29}, {-4.6, -21}}, {{0, -33}, {3, -29}, {3, -21}}}, paint::cinnabar, 7,
        1.4);
}

void writing_brush(Canvas& c) {
  cloth(c, box({-1.6, -24}, {1.6, 14}), paint::ochre);
  combed(c, {{{-2, -24}, {-4, -31}, {0, -44}}, {{2, -24}, {4, -31}, {0, -44}}}, paint::ink);
  // The collar covers the join at -24, where the hairs leave the handle.
  cloth(c, box({-2.6, -25}, {2.6, -21}), paint::lacquer);
}

void whisk(Canvas& c) {
  cloth(c, box({-1, -34}, {1, 14}), paint::lacquer);
  loose(c,
        {{{0, -34}, {-2, -37}, {-5, -28}, {-9, -4}}, {{0, -34}, {-3, -41}, {-9, -32}, {-15, -6}}},
        paint::white, 9, 1.4);
  bead(c, {0, -33}, 1.6, paint::gold);
}

void zither(Canvas& c) {
  cloth(c,
        curve({{-6, 16},
               {-6, -20},
               {-4.6, -25},
               {-5.6, -32},
               {0, -34},
               {5.6, -32},
               {4.6, -25},
               {6, -20},
               {6, 16}}),
        mix(paint::lacquer, paint::ochre, 0.25));
  // Five strings. Steps of 1.5 are exact in binary, so the last one at 3 is not lost to rounding.
  for (double x = -3; x <= 3; x += 1.5) line(c, {{x, -30}, {x, 30}}, 0.35, paint::silk);
  cloth(c, box({-4.4, -30}, {4.4, -28.6}), paint::gold);
}

void flute(Canvas& c) {
  cloth(c, box({-1.3, -28}, {1.3, 14}), pale(paint::malachite, 0.3));
  // Six holes, from -22 to -4.
  for (double y = -22; y < -2; y += 3.6) flat(c, ellipse({0, y}, 0.55, 0.65), paint::ink);
  loose(c, {{{-1, -25}, {-7, -13}}, {{-1, -25}, {-4.4, -12}}}, paint::cinnabar, 3, 0.9, 0.3);
}

void gourd(Canvas& c) {
  // The gourd sets its own place and tilt, because it hangs on the chest and is painted after the
  // slant of the slung things has ended.
  const auto here = c.at({-26, 46}, 1, -14);
  cloth(c, box({-1.1, -16}, {1.1, -11}), paint::umber);
  cloth(c, ellipse({0, -8}, 4, 4.2), paint::gamboge);
  cloth(c, ellipse({0, 1.6}, 6.6, 6.6), paint::gamboge);
  breath(c, {-2.4, -0.6}, {2.4, 2.8}, paint::white, 0.6);
  // Tied at the waist, where the two bulbs overlap between -5 and -3.8.
  streamer(c, {{-3, -4.6}, {3, -4.4}, {7, 0}, {8, 6}}, 1.5, paint::cinnabar);
}

void scar(Canvas& c, Vec from, Vec to) {
  line(c, {from, mix(from, to, 0.5) + Vec{0.7, 0}, to}, 1.3, rgb(0xA8483C), 0.8);
  for (const double t : {0.2, 0.62, 0.8}) {
    // The middle of the scar is pushed 0.7 to the right, and the stitches are moved by 0.5 to stay
    // on the bend.
    const Vec at = mix(from, to, t) + Vec{0.5, 0};
    line(c, {at - Vec{1.4, 0.4}, at + Vec{1.4, 0.4}}, 0.45, flesh_ink);
  }
}

// Covers the face from the bridge of the nose to below the chin.
Path face_cloth(double hem) {
  // Only the lower edge follows the hem, so the mask and the longer veil share their upper edge.
  return curve({{-17.6, 4.6}, {-7, 5}, {5, 6.6}, {16.6, 2.6}}) +
         curve({{16.6, 2.6}, {17, 18}, {8, hem - 5}, {-5, hem}, {-15.6, hem - 9}, {-17.6, 4.6}});
}

}  // namespace

void paint_props_behind(Canvas& c, const Sitter& s) {
  // Painted before the slant below is set, so the hump stays in the body's own upright position.
  if (s.has(Prop::hump))
    cloth(c, ellipse({22, 34}, 23, 30), s.dress.trim, {{{26, 9}, {35, 19}, {37, 33}}});
  // Holds to the end of the function and so applies to everything painted below it. A sitter may
  // carry several of these; the later ones overlap the earlier.
  const auto slung = c.at({s.woman() ? -20.0 : -23.0, 38}, s.woman() ? 0.85 : 0.95, -13);
  if (s.has(Prop::spear)) spear(c);
  if (s.has(Prop::brush)) writing_brush(c);
  if (s.has(Prop::sword)) sword(c);
  if (s.has(Prop::sabre)) sabre(c);
  if (s.has(Prop::staff)) staff(c, s.woman() ? paint::sap_green : paint::umber);
  if (s.has(Prop::whisk)) whisk(c);
  if (s.has(Prop::zither)) zither(c);
  if (s.has(Prop::flute)) flute(c);
}

void paint_props_on_chest(Canvas& c, const Sitter& s) {
  const Path loop = curve({{-13, 31}, {-13, 42}, {-2, 50}, {13, 43}, {19, 28}});
  if (s.has(Prop::beads)) {
    // Sixteen beads, the last at 0.99 of the loop. A smaller step needs smaller beads, or they
    // crowd.
    for (double t = 0; t <= 1; t += 0.066)
      bead(c, along(loop, t), s.woman() ? 1.5 : 1.85, paint::umber);
  }
  if (s.has(Prop::chain)) {
    for (double t = 0; t <= 1; t += 0.07) {
      line(c, arc(along(loop, t), 2, 2, 0, 450), 1.4);
      // The light arc covers 250 degrees of the dark ring and leaves the rest as the link's shaded
      // side.
      line(c, arc(along(loop, t), 2, 2, 130, 380), 0.8, rgb(0xB4BAC0));
    }
  }
  if (s.has(Prop::gourd)) gourd(c);
  if (s.has(Prop::towel)) {
    cloth(c, strip({{26, 32}, {24, 42}, {24, 58}}, 10, 11), paint::white,
          {{{25, 34}, {23, 44}, {23, 54}}});
    line(c, {{18, 49}, {30, 50}}, 1.2, paint::azurite);
  }
}

void paint_complexion(Canvas& c, const Sitter& s) {
  // Keeps the soft patches of colour from spilling past the face. It holds for all the marks
  // below.
  const auto within = c.clip(head_outline(s));
  if (s.has(Prop::red_nose)) breath(c, {-5.6, s.nose_y() - 2}, {6, 5.4}, paint::cinnabar, 0.75);
  // A red nose brings flushed cheeks with it; with both marks the cheeks are still painted once.
  if (s.has(Prop::rosy) || s.has(Prop::red_nose)) {
    breath(c, {7, 8}, {7, 6}, rgb(0xE0585C), 0.5);
    breath(c, {-14, 8}, {5, 5}, rgb(0xE0585C), 0.5);
  }
  if (s.has(Prop::sickly)) {
    breath(c, {4, 2}, {7, 5}, rgb(0x5C4C68), 0.5);
    breath(c, {-11.4, 2}, {5.4, 4.6}, rgb(0x5C4C68), 0.5);
  }
  if (s.has(Prop::blotched)) {
    // The places are drawn from the canvas's chance, which is seeded by the sitter's likeness, so
    // they come out the same on each run. Another draw made earlier in the figure would move them.
    for (int i = 0; i < 12; ++i)
      breath(c, c.chance.around({-1, 7}, {16, 15}), {4.4, 3.8}, rgb(0x5A4064), 0.5);
  }
  if (s.has(Prop::withered)) {
    c.wash(box({-4, -30}, {26, 34}),
           {.color = rgb(0x8A7458), .opacity = 0.7, .soft = 2, .mottle = 0.7, .cloud = {3, 9}});
    for (double x = 0; x < 15; x += 2.8)
      line(c, {{x, 5}, c.chance.around({x + 1.5, 13}, {1, 2}), {x - 2, 24}}, 0.45, flesh_ink, 0.7);
  }
  if (s.has(Prop::scar)) scar(c, {9, -10}, {3, 14});
  if (s.has(Prop::mole)) flat(c, ellipse({4.4, s.mouth_y() - 3}, 0.85, 0.85), flesh_ink);
  if (s.has(Prop::incense_marks)) {
    // The upper row is moved 1.12 to the right, (-20.8 + 18) * 0.4 taken away from x, so that the
    // rows slant with the turned head.
    for (const double y : {-18.0, -20.8}) {
      for (const double x : {-6.6, -3.2, 0.2})
        flat(c, ellipse({x - (y + 18) * 0.4, y}, 0.6, 0.5), flesh_ink, 0.6);
    }
  }
  if (s.has(Prop::forehead_mark)) {
    // Three strokes fan out from one foot at (-4.8, -7). The outer tips end 1.14 lower than the
    // middle one.
    for (const double lean : {-1.9, 0.0, 1.9})
      line(c, {{-4.8, -7}, {-4.8 + lean, -11.4 + std::abs(lean) * 0.6}}, 1.2, paint::cinnabar);
  }
}

void paint_props_on_face(Canvas& c, const Sitter& s) {
  if (s.has(Prop::earring)) {
    line(c, {{17, 7.6}, {17.2, 12.6}}, 0.5, paint::gold);
    bead(c, {17.2, 13}, 1.1, s.dress.trim);
  }
  if (s.has(Prop::hoop)) line(c, arc({17.2, 12.4}, 2.4, 3, -80, 270), 1.2, paint::gamboge, 1);
  const Shape folds{
      {{-7, 8}, {-8, 19}, {-6, 29}}, {{13, 8}, {7, 17}, {-1, 22}}, {{14, 15}, {8, 24}, {1, 28}}};
  if (s.has(Prop::mask)) cloth(c, face_cloth(34), s.headgear.color, folds);
  if (s.has(Prop::veil)) {
    // Thin enough for the features beneath to show, so the face has to be finished before this.
    // The mask hides them with cloth instead.
    flat(c, face_cloth(37), paint::white, 0.76);
    for (const Path& fold : folds) line(c, fold, 0.45, paint::azurite, 0.45);
    line(c, closed(face_cloth(37)), 0.5, paint::azurite, 0.6);
  }
}

}  // namespace lanchuan::pack::portraits
