// Petals on the wind, and a lotus that opens.
#include "effects/painters.hpp"

namespace lanchuan::pack::effects {
namespace {

// From the origin to the right, white at its root and coloured at its tip.
void petal(Canvas& c, double length, double width, Rgb accent) {
  const Vec tip{length, 0};
  // One edge from root to tip; the other is its mirror image. Joined with the second reversed,
  // they run out to the tip and back as a single outline. The widest part is 0.88 of the width
  // given.
  const Path side =
      curve({{0, 0}, {length * 0.3, width * 0.44}, {length * 0.66, width * 0.44}, tip});
  Path other = side;
  for (Vec& point : other) point.y = -point.y;
  c.wash(side + reversed(other), {.color = paint::white,
                                  .opacity = 0.95,
                                  .wobble = 0.2,
                                  .mottle = 0.15,
                                  .turns_to = accent,
                                  .turning = {{0, 0}, tip * 0.85},
                                  .blend = Blend::cover});
  for (const Path& edge : {side, other}) {
    // Reversed, so that each line starts at the tip and runs to the root. Longer petals get
    // slightly heavier lines.
    c.stroke(reversed(edge), loaded(0.7 + length / 60, deep(accent, 0.5), Taper::nail));
  }
}

}  // namespace

void falling_petals(Canvas& c, const Moment& now) {
  const Path wind = curve({now.hand,
                           {90, 30},
                           {0, 50},
                           {-72, 4},
                           {-44, -72},
                           {36, -70},
                           {54, -12},
                           {0, 8},
                           {-18, -26}});
  const double head = rush(0, 1.5, now.age), loosed = rush(1, 3, now.age);
  sweep(c, wind, 15, now.accent, 0.9 * ease(0.5, 2.6, now.age), head);
  // The fixed seed and the four draws for each petal, in this order, give a petal the same place,
  // distance, size and spin in every frame. An extra draw would rearrange all that follow.
  Chance luck(2);
  for (int i = 0; i < 54; ++i) {
    // The place is a share of the head, so no petal runs ahead of the wind. Once loosed, petals
    // move up to twice as far from its path, and sink.
    const double place = head * luck.between(0.2, 1), off = luck.around(0, 22) * (1 + loosed);
    const double size = luck.between(11, 21), spin = luck.between(0, 360) + now.age * 160;
    const auto here = c.at(beside(wind, place, off) + Vec{-8, 20} * loosed, 1, spin);
    // The width swings between 0.35 and 0.75 of the length as the petal spins, as if it turned
    // over in the air.
    petal(c, size, size * (0.55 + 0.2 * std::sin(spin / 40)), now.accent);
  }
  for (int i = 0; i < 5; ++i) {
    // The 0.01 keeps the scale above zero, since it is set even before the blossom shows. Five
    // petals at 72 degrees close the circle.
    const auto blossom = c.at({0, -20}, rush(0.65, 1.1, now.age) + 0.01, i * 72 + now.age * 40);
    if (now.age > 0.65) petal(c, 30, 24, now.accent);
  }
}

void lotus(Canvas& c, const Moment& now) {
  // The small added term keeps the flower opening slowly after it has bloomed.
  const double grown = rush(0, 1, now.age), open = ease(0.2, 1.15, now.age) + 0.04 * now.age;
  const Vec heart{0, 26};
  aura(c, {0, -10}, 88 * grown, vivid::gold, 0.75);
  ring(c, {0, -10}, Vec{72, 72} * grown, 7, vivid::gold, 100 + now.age * 60);
  ring(c, heart + Vec{0, 12}, Vec{88, 17} * grown, 10, vivid::jade, -70);
  // Back to front.
  for (const auto& [lean, length] : Path{{0, 88},
                                         {-28, 84},
                                         {28, 84},
                                         {-58, 80},
                                         {58, 80},
                                         {-88, 74},
                                         {88, 74},
                                         {-38, 62},
                                         {38, 62},
                                         {0, 58}}) {
    // Here -90 is straight up. While open is 0 all the petals stand together as a bud; at 1 the
    // outermost, with a lean of 88, lie 2 degrees above the level.
    const auto here = c.at(heart, grown, lean * open - 90);
    petal(c, length, 36, now.accent);
  }
  rising_motes(c, heart, {70, 100}, now.age, vivid::gold);
}

}  // namespace lanchuan::pack::effects
