// The head's shape and skin: its modelling, the lines of age, and the ear.
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack::portraits {
namespace {

// Runs from the near ear over the top to the far temple. Its ends, (17.4, 3) and (-15.7, -13), are
// also the last and first points of jawline, so that the two join into one outline; move an end
// here and the jaw's must move with it.
const Path skull{{17.4, 3},   {19.8, -7},   {17, -18},   {9, -24},
                 {-2, -24.8}, {-11.5, -21}, {-15.7, -13}};

void model(Canvas& c, const Sitter& s) {
  const Rgb shade = mix(s.head.skin, rgb(0xA85F44), 0.6),
            light = mix(s.head.skin, paint::white, 0.7);
  // One number drives most of the shading below. It grows with wear from 0.42 to 0.82 for a woman
  // and from 0.75 to 1 for a man, so an old woman is modelled about as strongly as a young man.
  const double depth = s.woman() ? 0.42 + 0.4 * s.wear() : 0.75 + 0.25 * s.wear();
  breath(c, {21, 4}, {17, 36}, shade, depth);
  breath(c, {-19, 4}, {6, 26}, shade, depth * 0.55);
  shadow(c, part_of(jawline(s), 0.4, 1), 3.5, flesh_shade, 0.22 * depth);
  breath(c, {-5, -12}, {12, 9}, light, 0.6);
  breath(c, {-5, s.chin_y() - 3.4}, {4.5, 3}, light, 0.5);
  breath(c, {2.6, -1.8}, {8, 4.6}, shade, depth * 0.75);
  breath(c, {-10.4, -1.8}, {5.5, 4.2}, shade, depth * 0.7);

  const double bloom = s.woman() ? 0.42 - 0.3 * s.wear() : 0.16;
  breath(c, {6, 7.5}, {9, 6.5}, rgb(0xEC8A80), bloom);
  breath(c, {-13.5, 7.5}, {5.5, 5.5}, rgb(0xEC8A80), bloom);
  if (s.head.flesh < 0) {
    // The flesh is below 0 here, so the minus makes the strength positive: at -1 the near hollow
    // gets 0.8, and it fades out towards 0.
    breath(c, {9, 13}, {5.5, 8}, shade, -0.8 * s.head.flesh);
    breath(c, {-15, 13}, {3.5, 7}, shade, -0.7 * s.head.flesh);
    if (!s.woman()) line(c, {{12.5, 6.5}, {9, 10}, {8, 17}}, 0.45, flesh_ink, -0.5 * s.head.flesh);
  }
}

void age_lines(Canvas& c, const Sitter& s) {
  const auto crease = [&](const Path& through, double from_age, double strength = 0.6) {
    // A crease begins 8 years before its given age and is full 16 years after it, and a woman's
    // come 8 years later. One given as 40 deepens on a man from 32 to 56 and on a woman from 40 to
    // 64.
    const double depth =
        strength * ease(from_age - 8, from_age + 16, s.head.age - (s.woman() ? 8 : 0));
    if (depth <= 0) return;
    shadow(c, shifted(through, {0.2, -0.4}), 1.4, flesh_shade, 0.3 * depth);
    line(c, through, 0.42, flesh_ink, depth);
  };
  const double nose = s.nose_y(), mouth = s.mouth_y(), wide = s.features.smile + s.head.flesh * 0.7;
  crease({{-0.8, nose - 1.8}, {2.4 + wide, nose + 2}, {3.8 + wide, mouth + 2}}, 34, 0.7);
  crease({{-9.2, nose - 1}, {-11.2 - wide / 2, nose + 2.4}, {-11.6 - wide / 2, mouth + 1}}, 38);
  crease({{0.6, 2.8}, {4, 4.2}, {8.4, 2.8}}, 40);
  crease({{-8.6, 2.8}, {-11.5, 4}, {-14.6, 2.9}}, 40);
  crease({{1.4, 5}, {5, 6.5}, {9.4, 4.8}}, 66);
  // Each line up the brow is 2.3 higher, a unit shorter at either end and nine years later: 44,
  // 53, 62. The same loop fans out the creases beside the near eye, at 46, 50 and 54.
  for (int i = 0; i < 3; ++i) {
    const double y = -10.4 - 2.3 * i;
    crease({{-13.0 + i, y + 0.3}, {-9, y - 0.7}, {-4.5, y}, {2, y - 0.9}, {8.0 - i, y + 0.4}},
           44 + 9 * i, 0.5);
    crease({{9.3, -0.2 + 0.6 * i}, {12.2, -1.4 + 2 * i}}, 46 + 4 * i);
  }
  crease({{6.5, mouth - 3}, {7.4, mouth + 1}, {5, mouth + 5.5}}, 68);
  if (s.features.frown > 0.5) {
    crease({{-2.9, -8.4}, {-3.4, -6}, {-2.9, -3.6}}, 24, 0.7);
    crease({{-6, -8}, {-5.5, -6}, {-5.9, -3.8}}, 24, 0.7);
  }
}

}  // namespace

Path jawline(const Sitter& s) {
  const double man = s.woman() ? 0 : 1, chin = s.chin_y(), flesh = s.head.flesh;
  // fat stops at 0, so a thin face keeps the ordinary jaw except at the far cheek, which takes
  // flesh itself: at -1 that point comes in by 2.2.
  const double jaw = s.head.jaw + man * 0.9, fat = std::max(flesh, 0.0);
  return curve({{-15.7, -13},
                {-16.7 - 0.5 * man, -6},
                {-16.4 - 0.6 * fat, -1},
                {-16.9 - 0.6 * man - 1.3 * fat, 5},
                {-15.3 - 0.5 * jaw - 2.2 * flesh + fat * -0.8, chin * 0.49},
                {-12 - 1.5 * jaw - 2.4 * fat, chin * 0.76 + 0.4 * jaw},
                {-7.3 - 1.6 * jaw - 1.6 * fat, chin - 1.1},
                {-3.8, chin + 0.2 * fat},
                {0.8 + 1.3 * jaw + 2 * fat, chin - 1},
                {7.6 + 1.5 * jaw + 2.6 * fat, chin * 0.78 + 0.7 * jaw + fat},
                {13.4 + 1.3 * jaw + 2.2 * fat, chin * 0.48 + 1.8 * jaw + fat},
                {17.4, 3}});
}

// The order counts: the path starts at the far temple, and paint_skin picks its strokes as
// fractions from there.
Path head_outline(const Sitter& s) { return jawline(s) + curve(skull); }

void paint_skin(Canvas& c, const Sitter& s) {
  const Path outline = head_outline(s);
  if (s.head.flesh > 0.65 && s.head.age > 30) {
    const Path second_chin =
        curve({{-12, s.chin_y() - 4}, {-2, s.chin_y() + 3}, {15, s.chin_y() - 7}});
    // Goes down before the face, whose flat skin then covers its upper part.
    flat(c, second_chin, mix(s.head.skin, flesh_shade, 0.35));
    line(c, second_chin, 0.55, flesh_ink, 0.7);
  }
  flat(c, outline, s.head.skin);
  {
    // The clip ends with this block, so the outline drawn afterwards keeps its full width on both
    // sides of the edge.
    const auto within = c.clip(outline);
    model(c, s);
    if (s.grooming.hair == Hair::shaven) {
      breath(c, {6, -23}, {27, 15}, rgb(0x77828A), 0.5 - 0.35 * s.wear());
      breath(c, {-4, -19}, {7, 3.5}, paint::white, 0.45);
    }
    age_lines(c, s);
  }
  const double width = s.woman() ? 0.55 : 0.75;
  line(c, part_of(outline, 0, 0.33), width, flesh_ink);
  line(c, part_of(outline, 0.2, 0.54), width, flesh_ink, 0.8);
  // Crosses the seam at the far temple and runs on to 0.06, so that the path's start and end show
  // no break.
  line(c, part_of(closed(outline), 0.54, 1) + part_of(outline, 0.005, 0.06), width, flesh_ink);
}

void paint_ear(Canvas& c, const Sitter& s) {
  const double size = s.woman() ? 0.8 : 1 + 0.2 * s.wear();
  const auto here = c.at({16.6, 4}, size);
  const Path rim =
      curve({{-1, -2.5}, {1, -5.4}, {3.6, -5}, {4, -0.6}, {2.2, 3.6}, {0.4, 6}, {-1.6, 4.6}});
  flat(c, rim, mix(s.head.skin, flesh_shade, 0.3));
  breath(c, {1.1, -0.2}, {2.2, 3.6}, mix(flesh_shade, paint::lacquer, 0.2), 0.65);
  line(c, rim, 0.65, flesh_ink);
  line(c, {{0, -2}, {1.6, -3.9}, {2.7, -2.4}, {1.7, 1.6}}, 0.42, flesh_ink, 0.7);
  line(c, {{-0.3, -1}, {0.7, 0.6}, {-0.2, 2.6}}, 0.42, flesh_ink, 0.7);
}

}  // namespace lanchuan::pack::portraits
