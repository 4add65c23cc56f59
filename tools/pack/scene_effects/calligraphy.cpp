// The title and the words that end a battle, written stroke by stroke in their proper order.
#include "kit/lettering.hpp"
#include "scene_effects/painters.hpp"

namespace lanchuan::pack::scenes {
namespace {

// Where the brush passes in a square of 100, and how broad it is pressed there.
struct Press {
  // x runs to the right and y downwards. A point may lie outside the square: the last stroke of 川
  // runs on to y 122 and the last of 侠 to x 110. The width is in the same units, before the weight
  // of the writing is applied.
  double x, y, width;
};
using Stroke = std::vector<Press>;
using Character = std::vector<Stroke>;

// clang-format off
Character 澜() {
  // Fifteen strokes. write_character gives each of them the same time, so splitting or joining
  // strokes changes the pace of the whole character. A stroke may not be empty, since write_stroke
  // reads its first press unasked.
  return {{{10,12,4}, {18,18,11}, {21,25,7}}, {{1,38,4}, {9,42,11}, {13,49,6}},
          {{5,88,7}, {8,84,12}, {15,70,7}, {23,54,1}},
          {{36,5,3}, {42,11,9}, {44,18,5}}, {{31,25,6}, {33,32,8}, {32,60,6}, {31,92,8}},
          {{54,14,4}, {70,13,5}, {87,11,6}, {92,16,9}, {92,50,7}, {93,86,9}, {90,98,9}, {77,91,1}},
          {{45,34,4}, {60,33,4}, {78,31,5}}, {{44,45,4}, {46,55,4}, {47,64,3}},
          {{46,45,2}, {73,42,3}, {78,45,5}, {75,62,3}}, {{52,50,2}, {55,56,3}},
          {{70,48,4}, {66,56,2}}, {{48,63,3}, {75,61,3}},
          {{59,21,4}, {61,27,6}, {61,60,5}, {61,90,4}}, {{59,65,4}, {51,77,5}, {40,85,1}},
          {{65,68,2}, {74,75,5}, {80,81,6}}};
}
Character 川() {
  return {{{21,18,6}, {27,27,14}, {26,52,11}, {20,73,8}, {5,92,1}},
          {{48,27,5}, {53,35,12}, {52,52,9}, {52,70,6}},
          {{75,0,6}, {82,10,16}, {82,50,12}, {82,85,11}, {80,122,1}}};
}
Character 侠() {
  return {{{27,5,6}, {30,13,12}, {19,35,9}, {0,58,1}},
          {{18,38,5}, {21,46,9}, {20,70,8}, {20,95,10}},
          {{43,28,6}, {60,26,6}, {83,22,8}}, {{42,38,3}, {47,44,8}, {49,50,5}},
          {{82,33,6}, {80,39,8}, {72,50,2}}, {{33,61,5}, {40,62,8}, {66,58,6}, {93,55,9}},
          {{59,0,6}, {64,9,11}, {63,45,9}, {57,70,9}, {46,87,6}, {30,98,1}},
          {{63,60,3}, {72,75,8}, {86,89,14}, {95,94,11}, {110,96,1}}};
}
Character 影() {
  return {{{15,7,6}, {17,20,6}, {19,33,4}}, {{18,8,3}, {43,5,5}, {48,8,8}, {45,32,5}},
          {{20,20,3}, {39,19,4}}, {{20,31,3}, {44,30,4}}, {{30,35,3}, {34,42,7}},
          {{2,47,5}, {9,48,7}, {35,45,5}, {60,43,7}}, {{17,56,6}, {20,69,4}},
          {{19,56,3}, {42,54,4}, {47,56,7}, {43,67,4}}, {{20,68,3}, {45,66,4}},
          {{32,69,5}, {33,85,7}, {32,98,8}, {23,93,1}}, {{18,77,7}, {14,84,7}, {7,90,2}},
          {{44,75,3}, {49,80,7}, {51,86,5}},
          {{84,4,6}, {87,11,12}, {77,24,8}, {61,35,1}},
          {{87,31,6}, {90,38,12}, {79,51,8}, {61,63,1}},
          {{94,57,7}, {99,66,15}, {85,85,12}, {66,100,7}, {38,112,1}}};
}
Character 胜() {
  return {{{14,13,6}, {18,21,9}, {17,55,8}, {12,78,6}, {1,95,1}},
          {{19,16,3}, {34,13,5}, {39,17,9}, {39,55,7}, {39,86,8}, {36,94,8}, {26,87,1}},
          {{19,38,4}, {33,36,5}}, {{18,59,5}, {34,55,4}},
          {{55,17,5}, {57,24,9}, {53,38,6}, {46,50,1}}, {{54,39,5}, {72,37,6}, {91,34,8}},
          {{53,64,6}, {70,62,6}, {88,60,7}}, {{69,2,6}, {73,10,11}, {72,50,8}, {72,87,8}},
          {{46,89,5}, {53,91,9}, {76,88,8}, {101,88,11}}};
}
Character 败() {
  return {{{9,15,6}, {12,23,8}, {12,66,6}}, {{13,18,3}, {35,14,5}, {41,18,9}, {40,65,7}},
          {{24,30,5}, {27,37,7}, {25,62,7}, {17,80,6}, {1,94,1}},
          {{29,72,3}, {36,80,8}, {39,88,6}},
          {{63,3,6}, {66,11,11}, {59,32,7}, {47,51,1}}, {{60,34,4}, {78,31,6}, {96,28,8}},
          {{81,34,5}, {82,42,9}, {75,66,8}, {62,84,6}, {44,96,1}},
          {{56,47,3}, {68,68,7}, {83,86,13}, {92,91,11}, {107,93,1}}};
}
// clang-format on

// A wet body that gives out towards the end, over bristles that run on dry.
void write_stroke(Canvas& c, const Stroke& stroke, double done, Rgb color, double weight) {
  // Knots are measured from the middle of the square, so that the character turns and scales about
  // its centre. The rise takes 9 units off y at 100 units to the right: a press at x 100, y 50
  // lands at 50, -4.5.
  Path knots;
  std::vector<double> walked;
  for (const Press& press : stroke) {
    // A running hand rises to the right.
    knots.push_back({press.x - 50, press.y - 50 - 0.09 * (press.x - 50)});
    // Entry i is the length of the way up to knot i, which later tells between which two presses a
    // point lies.
    walked.push_back(length_of(knots));
  }
  // Takes a share of the part drawn so far, not of the whole stroke. Multiplying by done turns it
  // into a distance along the whole: at done 0.5 the moving end, share 1, gets the width of the
  // halfway point. Without it the widths would slide along the stroke as it grows.
  const auto width_at = [&](double share) {
    double width = stroke.front().width;
    for (std::size_t i = 1; i < stroke.size(); ++i) {
      width += (stroke[i].width - stroke[i - 1].width) *
               share_of(walked[i - 1], walked[i], share * done * walked.back());
    }
    return width * weight;
  };
  const Path line = part_of(curve(knots), 0, done);
  // Taken from the full length, not the drawn part, so a stroke does not change its wetness while
  // it is written. Dots shorter than 26 stay wet, and strokes of 80 or more run fully dry.
  const double dryness = ease(26, 80, walked.back());
  // Seven bristles, from -0.45 to 0.45 of the width. The bound is 0.5 and not 0.45, so that
  // rounding in the repeated sum cannot lose the last one.
  for (double side = -0.45; side < 0.5; side += 0.15) {
    const Path bristle = traced([&](double s) { return beside(line, s, side * width_at(s)); });
    c.stroke(bristle, loaded(2.1 * weight, color, Taper::nail, 0.35 + 0.33 * dryness));
  }
  // In a fully dry stroke the wet body shrinks to 0.15 of the width at the far end, and the
  // bristles beneath it come into view. It starts to give way at 0.35 of the whole stroke, hence s
  // * done.
  const auto wetness = [&](double s) { return 1 - 0.85 * dryness * ease(0.35, 1, s * done); };
  c.wash(ribbon(line, [&](double s) { return width_at(s) * wetness(s); }),
         {.color = color, .opacity = 1, .wobble = 1, .cloud = {9, 9}, .blend = Blend::cover});
  // The tip enters and leaves the paper aslant.
  const auto tip = [&](double share) {
    const Vec at = along(line, share), slant = heading(48) * (width_at(share) * 0.75);
    c.stroke({at - slant, at + slant * 0.8}, loaded(width_at(share) * 0.9, color));
  };
  tip(0);
  // A drier stroke gets no closing press, as that would set a wet blot on its ragged end.
  if (dryness < 0.3) tip(1);
}

// Here done is the share of the whole character. The strokes are written in units of 100, which
// the scale of size / 100 brings to the wanted size.
void write_character(Canvas& c, const Character& character, Vec centre, double size, double done,
                     Rgb color = paint::ink, double weight = 1.1) {
  const auto here = c.at(centre, size / 100);
  // Counts the strokes still to be written. 川 has three, so at done 0.5 this is 1.5: the first
  // stroke is whole, the second half drawn, and the third gets -0.5 and is passed over.
  double left = done * static_cast<double>(character.size());
  for (const Stroke& stroke : character) {
    // A stroke less than a tenth begun is left out, which also keeps zero and negative shares away
    // from write_stroke.
    if (left > 0.1) write_stroke(c, stroke, std::min(left, 1.0), color, weight);
    left -= 1;
  }
}

// The seal comes down from above the paper.
void stamp(Canvas& c, std::string_view text, Vec centre, double size, double done) {
  if (done <= 0) return;
  const auto nearing = c.faint(done);
  // The scale falls from 1.7 to 1 as the seal lands, and is 1.35 halfway. The same share fades it
  // in, so it is faintest when largest.
  const auto here = c.at(centre, 1.7 - 0.7 * done);
  // A paper ground, 0.46 by 0.94 of the size, parts the seal from the ink and colour already
  // painted there.
  c.fill(box({-size * 0.23, -size * 0.47}, {size * 0.23, size * 0.47}), paint::paper);
  seal(c, text, {}, size);
}

}  // namespace

void title(Canvas& c, double time) {
  // A red sun, and the river that the name speaks of.
  c.wash(ellipse({58, -22}, 52, 52), {.color = vivid::red, .opacity = 0.5 * ease(0, 0.8, time)});
  const Path river = curve({{-212, 58}, {-140, 44}, {-50, 62}, {60, 66}, {190, 52}});
  Brush water = loaded(17, paint::azurite, Taper::both, 0.85);
  water.opacity = 0.55;
  c.stroke(part_of(river, 0, rush(0, 0.9, time)), water);
  // The four characters take windows of time that meet end to end, at 0.28, 0.42 and 0.64. Move
  // one bound and its neighbour must move too, or two characters are written at once or the brush
  // pauses. The seal starts at 0.84, a little before 影 is finished at 0.86.
  write_character(c, 澜(), {-152, -6}, 110, share_of(0, 0.28, time), paint::ink, 1.05);
  write_character(c, 川(), {-55, -2}, 86, share_of(0.28, 0.42, time), paint::ink, 1.2);
  write_character(c, 侠(), {44, -6}, 114, share_of(0.42, 0.64, time), paint::ink, 1.2);
  write_character(c, 影(), {155, -4}, 102, share_of(0.64, 0.86, time));
  fling(c, {-186, -40}, time * 2, {34, 8, 2.4, paint::ink, -140, 50});
  fling(c, {188, -30}, (time - 0.8) * 8, {38, 9, 2.2, paint::ink, -50, 45});
  stamp(c, "江湖", {210, 46}, 34, share_of(0.84, 1, time));
}

void victory(Canvas& c, double time) {
  const double grown = rush(0, 0.3, time);
  splash(c, {-4, 4}, 112 * grown, vivid::red, 4);
  fling(c, {}, time * 2, {138, 30, 4.5, vivid::red, 0, 180});
  // Covers the splash and the drops near the middle, giving the character an even ground; it must
  // come before the ring and the writing.
  c.wash(ellipse({}, 88 * grown, 86 * grown),
         {.color = vivid::red, .opacity = 0.9, .wobble = 7, .blend = Blend::cover});
  aura(c, {}, 104 * grown, pale(vivid::gold, 0.35), 1.25);
  // The ring runs from 100 to 440 degrees, which is 340, and so leaves a gap of 20 like a round
  // drawn with one pull of the brush.
  sweep(c, arc({}, 100, 100, 100, 440), 15, vivid::gold, 0, rush(0, 0.5, time));
  // At time 0.45 half the window has passed, and half of nine strokes is 4.5: four stand whole and
  // the fifth is half written.
  write_character(c, 胜(), {-2, -3}, 138, share_of(0.15, 0.75, time), paint::ink, 1.25);
  stamp(c, "大捷", {108, 78}, 48, share_of(0.75, 1, time));
}

void defeat(Canvas& c, double time) {
  const double grown = rush(0, 0.3, time);
  splash(c, {}, 114 * grown, paint::indigo, 8);
  fling(c, {}, time * 2, {.reach = 136, .count = 30, .size = 4.5});
  c.wash(ellipse({}, 92 * grown, 88 * grown),
         {.opacity = 0.93, .wobble = 7, .blend = Blend::cover});
  for (const double x : {-52, -23, 9, 41}) {
    // The sine of x only serves to make the drips unequal, and gives the same lengths in each
    // frame. Fully run they measure about 26, 63, 54 and 43.
    const double run = (46 + 20 * std::sin(x)) * ease(0.2, 1, time);
    // Drawn from the low end up to y 60, inside the dark disc, so that the root of the drip is
    // hidden and its taper runs upwards.
    if (run > 1) c.stroke({{x, 66 + run}, {x, 60}}, loaded(5, paint::ink, Taper::nail));
  }
  // Written in the colour of paper, because ink would be lost on the dark disc.
  write_character(c, 败(), {-3, -2}, 128, share_of(0.15, 0.75, time), paint::paper, 1.15);
  stamp(c, "再战", {108, 78}, 48, share_of(0.75, 1, time));
}

}  // namespace lanchuan::pack::scenes
