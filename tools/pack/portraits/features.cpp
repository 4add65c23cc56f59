// Eyes, brows, nose and mouth.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

constexpr Rgb lash = rgb(0x1A1214);

// Each eye is drawn with its outer corner to the right: the far one is mirrored and foreshortened.
struct Side {
  // The sign of scale tells the near eye from the far one: -0.8 mirrors the eye and narrows it to
  // four fifths.
  Vec centre;
  double scale;
};
constexpr Side sides[] = {{{4.2, 0.4}, 1}, {{-11.3, 0.4}, -0.8}};

// What is too slight for the tables, and yet keeps two faces from being one.
struct Quirks {
  // Eye length, lips and mouth width are factors around 1; spacing, height and arch are offsets
  // around 0.
  double eye_spacing, eye_length, brow_height, brow_arch, lips, mouth_width;
  bool double_lid;
};

// Seeded from the sitter, so repeated calls give the same face and the painters can ask again
// instead of passing the result on. The braces evaluate left to right, so a draw added in the
// middle would alter those after it.
Quirks quirks_of(const Sitter& s) {
  Chance chance(s.seed());
  // The young are the most regular.
  const double spread = (s.woman() ? 0.25 : 0.45) + 0.6 * ease(20, 45, s.head.age);
  const auto draw = [&](double middle, double by) { return chance.around(middle, by * spread); };
  return {draw(0, 0.6),
          draw(1, 0.12),
          draw(0, 0.8),
          draw(0, 0.9),
          draw(1, 0.35),
          draw(1, 0.16),
          s.woman() || chance.happens(0.6)};
}

void shut_eye(Canvas& c, const Sitter& s) {
  // Since y grows downwards, a broad smile arches the closed lid up to -1.5; otherwise it sags to
  // 1.2.
  const double bow = s.features.smile > 0.6 ? -1.5 : 1.2;
  line(c, {{-4, 0.3}, {0, bow}, {4.8, 0.3}}, 1.05, lash);
  line(c, {{-3.4, -1.4}, {0.2, -2.8}, {4.4, -1.4}}, 0.4, flesh_ink, 0.5);
}

// Works inside the eye's own frame and undoes the far eye's mirroring, as -0.8 times -1.12 is
// about 0.9. Glint and gaze then fall to the same side in both eyes.
void iris(Canvas& c, const Sitter& s, const Side& side) {
  // They look back at the player, against the turn of the head.
  const auto unmirrored = c.at({}, Vec{side.scale > 0 ? 1 : -1.12, 1});
  const double radius = s.woman() ? 2.2 : 1.95 - 0.45 * std::max(s.features.frown - 0.4, 0.0);
  const Vec at{s.has(Prop::sly) ? 1.7 : side.scale > 0 ? 0.15 : 0.4, -0.4};
  flat(c, ellipse(at, radius, radius * 1.04), rgb(0x26181A));
  breath(c, at + Vec{0.1, radius * 0.6}, Vec{0.9, 0.55} * radius, rgb(0x9A6038), 0.9);
  flat(c, ellipse(at, radius * 0.47, radius * 0.5), rgb(0x0C090B));
  const double glint = s.woman() ? 0.58 : 0.42;
  flat(c, ellipse(at + Vec{-0.75, s.features.eye < -0.3 ? 0 : -0.5}, glint, glint), paint::white);
}

void eye(Canvas& c, const Sitter& s, const Side& side) {
  // With features.eye at 0 a woman's eye opens by 0.93, so the upper lid rises 2.14 and the lower
  // drops 1.72 before a smile lifts it.
  const double open = (s.woman() ? 0.93 : 0.8) + 0.45 * s.features.eye;
  const double up = 2.3 * open, down = 1.85 * open - 0.35 * std::max(s.features.smile, 0.0);
  const double stern = 0.3 * s.features.frown;
  // Both lids share these corners, so the upper one joined to the reversed lower one closes into
  // the outline of the eye.
  const Vec inner{-4.1, 0.75}, outer{4.5, -0.1};
  const Path upper =
      curve({inner, {-2.4, -up * (0.68 - stern)}, {0.2, -up}, {2.8, -up * 0.72}, outer});
  const Path lower = curve({inner, {-1.8, down * 0.85}, {1, down}, {3.2, down * 0.6}, outer});
  if (s.woman()) {
    breath(c, {2.4, -1.6}, {5, 3.4}, rgb(0xDC6C6C), s.has(Prop::painted) ? 0.9 : 0.3);
  }
  flat(c, upper + reversed(lower), mix(paint::white, s.head.skin, 0.15 + 0.3 * s.wear()));
  {
    // The clip lasts to the end of this block, keeping iris and lid shadow inside the eye; the lid
    // lines below must cross its edge, so they come after.
    const auto within = c.clip(upper + reversed(lower));
    iris(c, s, side);
    line(c, shifted(upper, {0, 0.5}), 1.3, flesh_ink, 0.25);
  }
  line(c, part_of(lower, 0.1, 1), 0.4, flesh_ink, s.woman() ? 0.6 : 0.75);
  if (quirks_of(s).double_lid)
    line(c, part_of(shifted(upper, {0.2, -1.35}), 0.1, 0.98), 0.34, flesh_ink, 0.55);
  // The lid thickens towards the outer corner, and a woman's ends in a flick.
  const double weight = s.woman() ? 1 - 0.5 * s.wear() : 0.8;
  if (s.woman() && s.head.age < 40) {
    for (const double t : {0.7, 0.82})
      line(c, {along(upper, t), along(upper, t) + Vec{1.7, -1.4}}, 0.4, lash);
  }
  const Vec tail = s.woman() ? Vec{5.9, -1.1} : Vec{5.3, 0.2};
  // The lid is a filled shape, out along the upper curve and back above it, and goes on last to
  // cover the edges of white and iris.
  flat(c,
       upper + curve({tail,
                      {3.2, -up * 0.72 - weight * 0.85},
                      {0.2, -up - weight * 0.85},
                      {-2.6, -up * (0.68 - stern) - weight * 0.55},
                      inner - Vec{0.4, 0}}),
       lash);
}

// Drawn in the mirrored frame, so the negative x end is the inner one on both sides. A frown of 1
// drops that end by 1.5 and lifts the outer by 1.7.
void brow(Canvas& c, const Sitter& s) {
  const double frown = s.features.frown, rise = s.woman() ? 0.5 : 0;
  const double y = -5.3 - rise - 0.5 * s.features.eye + quirks_of(s).brow_height;
  const double arch = quirks_of(s).brow_arch;
  const Path spine{{-4.4, y + 0.3 + 1.5 * frown},
                   {-1, y - 0.6 + 0.5 * frown - 0.6 * arch},
                   {3, y - 1 - 0.7 * frown - arch},
                   {6.6, y + 0.5 - 1.7 * frown}};
  // White brows would be lost on a smooth, fair face.
  const Rgb color = s.woman() ? mix(s.grooming.color, lash, 0.4) : s.grooming.color;
  const double width = (s.woman() ? 1.0 : 1.8) * (1 + 0.65 * s.features.brow);
  shadow(c, spine, width * 1.2, deep(color, 0.4), 0.25);
  line(c, spine, width, mix(color, flesh_ink, s.woman() ? 0.3 : 0.05), 0.88);
  const Path smooth = curve(spine);
  for (double t = 0; t < 0.85 && !s.woman(); t += 0.07) {
    const Vec root = along(smooth, t) + Vec{0, width * 0.3};
    const Vec tip = along(smooth, t + 0.2) - Vec{0, width * c.chance.between(0.25, 0.7)};
    line(c, {root, tip}, 0.4, c.chance.happens(0.4) ? deep(color, 0.4) : color, 0.8);
  }
  if (s.has(Prop::long_brows)) {
    loose(c,
          {{spine[0], spine[2], {8, y + 2}, {10, y + 11}},
           {spine[1], spine[2] - Vec{0, 1}, {9, y}, {12, y + 8}}},
          color, s.woman() ? 2 : 4, s.woman() ? 0.6 : 1.2);
  }
}

void nose(Canvas& c, const Sitter& s) {
  const double y = s.nose_y(), hook = s.features.hook;
  const double size = (s.woman() ? 0.76 : 1.05) + 0.28 * s.features.nose;
  // The head is turned to the left, so a bigger nose pushes the tip to smaller x: size 1.05
  // without a hook puts it at -8.1.
  const Vec tip{-6 - 2 * size - 0.4 * hook, y - 1.6 * size + 0.7 * hook};
  shadow(c, {{-2.2, -2.5}, {-3.2, 3}, {-2.6, y - 2}}, 2.2, flesh_shade, s.woman() ? 0.13 : 0.25);
  line(c, {{-5, -1}, {-5.6, 4}, {-6.2, y - 1.5}}, 1.3, paint::white, 0.3);
  breath(c, {-5, y - 0.6}, Vec{4.2, 2.6} * size, rgb(0xD88870), 0.45);
  breath(c, {-6.1, y - 2.1 * size}, {1.3, 1.2}, paint::white, 0.55);
  const Path bridge = curve({{-6.8, -2.5},
                             {-6.2, 0.8},
                             {-6.3 - 0.7 * size - 1.3 * hook, y * 0.48},
                             tip,
                             {-7.2 - 0.3 * hook, y - 0.1 + 0.6 * hook},
                             {-5.4, y + 0.4}});
  line(c, part_of(bridge, s.woman() ? 0.38 : 0.05, 0.9), 0.5, flesh_ink, s.woman() ? 0.3 : 0.75);
  line(c, part_of(bridge, 0.66, 1), 0.55, flesh_ink, 0.7);
  // Moves the origin to the nostril until the function returns, so strokes added below are in its
  // frame and scale.
  const auto wing = c.at({-5, y}, size);
  line(c, {{0.2, 0.3}, {1.4, -0.35}, {2.7, 0.1}}, 0.85, flesh_ink, 0.85);
  line(c, {{2.7, -2.9}, {3.9, -1.3}, {3.2, 0.2}}, 0.5, flesh_ink, s.woman() ? 0.45 : 0.75);
}

}  // namespace

void paint_mouth(Canvas& c, const Sitter& s) {
  const double smile = s.features.smile, gape = (s.woman() ? 2.2 : 3.4) * s.features.gape;
  const double half = (s.woman() ? 3.5 : 4.7) * quirks_of(s).mouth_width +
                      0.6 * std::max(smile, 0.0) + 0.5 * s.head.jaw + 0.2 * gape;
  const double full = (s.woman() ? 0.92 : 0.8) * (1 - 0.4 * s.wear()) * quirks_of(s).lips;
  const auto here = c.at({-4.9, s.mouth_y()});
  // Smiling lifts the corners, the near one more: a smile of 0.5 raises it 0.725, or 1.1 when sly.
  const Vec far{-half * 0.82, -smile * 1.15},
      near{half * 1.12, -smile * (s.has(Prop::sly) ? 2.2 : 1.45)};
  const Path parting = curve({far, {-1.4, -0.05}, {0, 0.25}, {1.6, -0.05}, near});
  // With no gape this nearly meets the parting, leaving the mouth shut; the lower lip hangs from
  // it and so drops as the mouth opens.
  const Path below = curve({far, {-1.7, gape * 0.85}, {0, 0.25 + gape}, {2.2, gape * 0.85}, near});
  const Rgb red = s.has(Prop::painted) ? rgb(0xB81E2C) : rgb(0xD65450);
  const Rgb lip = s.woman() ? mix(red, s.head.skin, s.has(Prop::painted) ? 0 : 0.1 + 0.6 * s.wear())
                            : mix(s.head.skin, rgb(0xA8483C), 0.45);
  breath(c, {0.4, gape + 3.2 * full + 0.3}, {3.4, 1.3}, flesh_shade, s.woman() ? 0.25 : 0.5);
  flat(c,
       below + curve({near,
                      {2.2, gape + 1.8 * full},
                      {0, gape + 2.15 * full},
                      {-1.9, gape + 1.7 * full},
                      far}),
       mix(lip, s.head.skin, 0.15));
  flat(c, parting + curve({near, {1.2, -1.4 * full}, {0, -0.95 * full}, {-1, -1.35 * full}, far}),
       deep(lip, 0.08));
  breath(c, {-0.3, gape + 1.2}, {1.7, 0.7}, paint::white, s.woman() ? 0.55 : 0.3);
  // The dark hollow goes down first, then a band of teeth clipped to it; the parting line follows
  // over both.
  if (gape > 0) {
    flat(c, parting + reversed(below), rgb(0x4A1A1A));
    const auto within = c.clip(parting + reversed(below));
    flat(c, shifted(parting, {0, -1}) + reversed(shifted(parting, {0, 1.45})), paint::white);
  }
  line(c, parting, s.woman() ? 0.55 : 0.75, rgb(0x5A1E1E));
  for (const Vec corner : {far, near}) breath(c, corner, {0.9, 0.9}, flesh_ink, 0.5);
}

// The nose comes first so that eyes and brows lie over its shading.
void paint_features(Canvas& c, const Sitter& s) {
  nose(c, s);
  const Quirks quirks = quirks_of(s);
  for (const Side& side : sides) {
    const auto here = c.at(side.centre + Vec{quirks.eye_spacing * (side.scale > 0 ? 1 : -0.3), 0},
                           Vec{side.scale, side.scale > 0 ? 1 : 0.95});
    {
      // Slant and length are confined to this block, so they turn and stretch the eye but leave
      // the brow alone.
      const auto slanted = c.at({}, Vec{quirks.eye_length, 1} * (s.woman() ? 1.04 : 0.98),
                                -3 - 9 * s.features.slant);
      s.features.eye <= -1 ? shut_eye(c, s) : eye(c, s, side);
    }
    brow(c, s);
  }
}

}  // namespace lanchuan::pack::portraits
