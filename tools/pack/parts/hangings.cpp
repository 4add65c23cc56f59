/*
 * Paints hanging things from a few curves that run from top to bottom. Curtains, swags and
 * streamers share one scheme: a local function gives the line of a single thread, two such lines
 * enclose the cloth, and fold draws more of them over it. The scroll lends its paper to a
 * callback, which verse_scroll uses for lettering. Small irregularities draw on the canvas's own
 * chance, so the order of calls affects them.
 */
#include "parts/hangings.hpp"

#include "kit/lettering.hpp"
#include "parts/room.hpp"

namespace lanchuan::pack {
namespace {

// The clouding is ten times as long as it is wide, so it reads as hanging folds. The paling runs
// from 0 to 300 down in the present coordinates: from the top of a curtain or streamer, but from
// the caller's origin for swags.
void cloth(Canvas& c, const Path& outline, Rgb color, double opacity) {
  c.wash(outline, {.color = color,
                   .opacity = opacity,
                   .mottle = 0.25,
                   .cloud = {9, 90},
                   .turns_to = pale(color, 0.25),
                   .turning = {{0, 0}, {0, 300}},
                   .blend = Blend::cover});
}

void fold(Canvas& c, const Path& line, Rgb color, double width) {
  c.stroke(line, {.width = width, .color = deep(color, 0.3), .opacity = 0.3, .dry = 0.5});
  c.stroke(line, {.width = 1.1, .color = deep(color, 0.7), .opacity = 0.6, .rough = 0.7});
}

}  // namespace

void curtain(Canvas& c, Vec corner, double reach, double height, Rgb color, double opacity) {
  const auto here = c.at(corner);
  // Share 0 is the straight edge under the corner and 1 the far edge, and every thread is drawn in
  // at the tie. With a reach of 100 and a height of 200, the far edge starts at 100, passes 17 at
  // 120 down and ends at 34, 194 down. A negative reach hangs the curtain the other way.
  const auto thread = [&](double share) {
    const double x = reach * share;
    const Vec tie{x * 0.17, height * 0.6};
    return curve({{x, 0},
                  {x * 0.86, height * 0.2},
                  {x * 0.52, height * 0.44},
                  tie,
                  tie,
                  {x * 0.27, height * 0.78},
                  {x * 0.34, height * (1 - 0.03 * share)}});
  };
  cloth(c, thread(0) + reversed(thread(1)), color, opacity);
  for (const double share : {0.0, 0.17, 0.36, 0.52, 0.7, 0.86, 1.0})
    fold(c, part_of(thread(share), c.chance.between(0, 0.1), 1), color, std::abs(reach) * 0.055);
  // Slightly beyond the outermost thread, which passes at 0.17, so that the cord spans the whole
  // gather.
  const Vec knot{reach * 0.19, height * 0.6};
  rod(c, {{0, knot.y - 2}, knot}, 3, paint::gold);
  c.stroke({knot + Vec{0, 30}, knot},
           {.width = 4, .color = paint::gold, .taper = Taper::tip, .blend = Blend::cover});
}

void swags(Canvas& c, Vec from, Vec to, int count, double sag, Rgb color) {
  const Vec step = (to - from) * (1.0 / count);
  for (double i = 0; i < count; ++i) {
    const Vec left = from + step * i;
    const auto hang = [&](double share) {
      return curve({left, left + step * 0.22 + Vec{0, sag * share * 0.75},
                    left + step * 0.5 + Vec{0, sag * share},
                    left + step * 0.78 + Vec{0, sag * share * 0.75}, left + step});
    };
    cloth(c, hang(0.1) + reversed(hang(1)), color, 1);
    for (const double share : {0.4, 0.7, 1.0}) fold(c, hang(share), color, sag * 0.14);
  }
  // One knot more than there are swags, as both ends get one. They wait until all the cloth is
  // down because they cover the joins.
  for (double i = 0; i <= count; ++i) {
    const Vec knot = from + step * i;
    for (const double side : {-1.0, 1.0}) {
      c.stroke({knot, knot + Vec{side * 4, sag * 1.3}},
               {.width = 5, .color = deep(color, 0.12), .blend = Blend::cover});
    }
    form(c, ragged(c, ellipse(knot, sag * 0.2, sag * 0.2), 0.4), color, 0.5);
  }
}

void streamer(Canvas& c, Vec top_centre, Vec size, Rgb color, std::string_view text, Rgb letters,
              double lettered_at) {
  const auto here = c.at(top_centre);
  const double half = size.x / 2, sway = c.chance.around(0, size.y * 0.035);
  // Both edges take the same sway, so the cloth keeps its width. The point between them, half a
  // width above the hem, cuts the swallow's tail.
  const auto edge = [&](double x) {
    return curve({{x, 0}, {x - sway * 0.3, size.y * 0.5}, {x + sway, size.y}});
  };
  cloth(c, edge(-half) + Path{{sway, size.y - half}} + reversed(edge(half)), color, 1);
  for (const double x : {-half, half}) fold(c, edge(x), color, size.x * 0.2);
  rod(c, {{-half - 3, 0}, {half + 3, 0}}, 2.6);
  if (text.empty()) return;
  write(c, text, {0, (size.y - half) * lettered_at},
        {.size = size.x * 0.64, .hand = Hand::brush, .spacing = 4, .vertical = true}, letters);
}

void hanging_scroll(Canvas& c, Vec top_centre, Vec size,
                    const std::function<void(Canvas&)>& picture) {
  // The origin becomes the top left corner of the paper, 11 below the hook line to leave room for
  // the upper margin.
  const auto here = c.at(top_centre + Vec{-size.x / 2, 11});
  const Vec margin{4, 11};
  block(c, box(Vec() - margin, size + margin), pale(mix(paint::silk, paint::malachite, 0.2), 0.1),
        0.6);
  c.fill(box({0, 0}, size), paint::plaster);
  {
    // The clip holds only within this block; the roller below has to stick out 7 on either side.
    const auto inside = c.clip(box({0, 0}, size));
    picture(c);
  }
  block(c, box({-7, size.y + 10}, size + Vec{7, 13}), paint::dark_wood, 0.5);
  rule(c, {{-4, -11}, {size.x + 4, -11}}, 1.5);
}

void verse_scroll(Canvas& c, Vec top_centre, std::string_view verse) {
  // Counts three bytes to a letter, as Chinese has in UTF-8, and 22 for each: 17 of letter and 5
  // of spacing. A verse of 5 letters is 15 bytes and gets 5 * 22 + 8 = 118.
  const double height = static_cast<double>(verse.size()) / 3 * 22 + 8;
  hanging_scroll(c, top_centre, {20, height}, [&](Canvas& paper) {
    write(paper, verse, {10, height / 2},
          {.size = 17, .hand = Hand::brush, .spacing = 5, .vertical = true}, paint::grey_ink);
  });
}

void bunch(Canvas& c, Vec hook, double length, Rgb color) {
  rule(c, {hook, hook + Vec{0, length * 0.6}}, 0.9);
  for (double t = 0.22; t < 0.75; t += 0.022) {
    const Vec from = hook + Vec{c.chance.around(0, t * 5), t * length};
    c.stroke(
        {from, from + heading(c.chance.around(90, 42)) * (length * 0.27)},
        {.width = 3.2, .color = deep(color, c.chance.between(0, 0.45)), .blend = Blend::cover});
  }
}

void hanging_chain(Canvas& c, const Path& line) {
  // Rounded so that whole links fill the line: a length of 100 takes 17 links of about 5.9. They
  // alternate between a ring seen from the front and a bar seen from the side.
  const double links = std::round(length_of(line) / 6);
  for (double i = 0; i < links; ++i) {
    const Vec from = along(line, i / links), to = along(line, (i + 1) / links);
    const bool flat = std::fmod(i, 2) == 0;
    rule(c, flat ? closed(ellipse(mix(from, to, 0.5), 3, 3.8)) : Path{from, to}, flat ? 1.5 : 2.2,
         0.95);
  }
}

void cobweb(Canvas& c, Vec corner, double radius, double from_degrees) {
  const Brush silk{.width = 0.7, .color = paint::white, .opacity = 0.6, .blend = Blend::cover};
  const auto at = [&](double turn, double out) {
    return corner + heading(from_degrees + turn) * (radius * out);
  };
  for (double turn = 0; turn <= 90; turn += 18) {
    c.stroke({corner, at(turn, 1.15)}, silk);
    // The threads reach on to the next spoke, so the last spoke at 90 degrees starts none. Their
    // middles are drawn in to 0.92, which makes them sag towards the corner.
    for (double out = 0.25; turn < 90 && out < 1; out += 0.16) {
      if (c.chance.happens(0.85))
        c.stroke(curve({at(turn, out), at(turn + 9, out * 0.92), at(turn + 18, out)}), silk);
    }
  }
}

void blossom_spray(Canvas& c, const Path& line, Rgb color) {
  const double length = length_of(line);
  c.stroke(line, {.width = 1 + length * 0.028, .taper = Taper::tip, .dry = 0.4, .rough = 0.8});
  for (double t = 0.2; t < 1; t += 0.1) {
    // The step covers 0.05 of the branch, so 4.5 times it makes a twig nearly a quarter as long as
    // the branch.
    const Vec fork = along(line, t), way = along(line, t + 0.05) - fork;
    const Vec tip = fork + rotated(way, c.chance.around(0, 75)) * 4.5;
    c.stroke({fork, tip}, {.width = 1.4, .taper = Taper::tip});
    for (int i = 0; i < 5; ++i) {
      c.dab(c.chance.around(mix(fork, tip, i / 4.0), {3.5, 3.5}), c.chance.between(1.3, 2.8),
            mix(color, paint::white, c.chance.between(0, 0.5)), 0.9, Blend::cover);
    }
  }
}

}  // namespace lanchuan::pack
