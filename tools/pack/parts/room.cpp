/*
 * Paints the shell of a room and the plain solid things in it, all in one-point perspective.
 * Room::nearer scales a point away from the eye: factors above 1 bring it towards the viewer,
 * those below 1 push it back, and lines made this way converge by themselves. Large surfaces are
 * laid in covering colour and overrun the sheet, so that no edge shows. Surfaces go on first, then
 * their shadows and joints, and last the posts and beams that hide where they meet.
 */
#include "parts/room.hpp"

namespace lanchuan::pack {

void back_wall(Canvas& c, const Room& room) {
  const Path back = box({-5, -5}, {c.size().x + 5, room.floor_y});
  c.wash(back, {.color = room.walls,
                .opacity = 1,
                .wobble = 0,
                .rim = 0,
                .mottle = 0.6,
                .cloud = {60, 140},
                .turns_to = deep(room.walls, 0.13),
                .turning = {{0, 170}, {0, 0}},
                .blend = Blend::cover});
}

void flooring(Canvas& c, const Room& room) {
  const Vec size = c.size();
  const double y = room.floor_y;
  c.wash(box({-5, y}, size + Vec{5, 5}), {.color = room.floor,
                                          .opacity = 1,
                                          .wobble = 0,
                                          .rim = 0,
                                          .mottle = 0.5,
                                          .cloud = {120, 16},
                                          .turns_to = pale(room.floor, 0.55),
                                          .turning = {{0, y}, {0, size.y}},
                                          .blend = Blend::cover});
  // The shade starts a little above the floor line and is gone 34 below it, which sets the floor
  // back under the wall.
  shadow(c, box({-5, y}, {size.x + 5, y + 44}), {0, y - 6}, {0, y + 34}, 0.24);
  rule(c, {{-5, y}, {size.x + 5, y}}, 1.1, 0.5);
  const Brush joint{.width = 1.1, .opacity = 0.3, .taper = Taper::nail, .dry = 0.6, .rough = 0.8};
  if (room.flooring == Flooring::earth) {
    for (int i = 0; i < 46; ++i) {
      const Vec at = c.chance.around({size.x / 2, y + 80}, {size.x / 2, 74});
      c.stroke(curve({at, at + Vec{14, -1}, at + Vec{c.chance.between(24, 56), 1}}), joint);
    }
    return;
  }
  const bool flags = room.flooring == Flooring::flags;
  // Joints start at the wall's foot and run away from the eye; flags are 46 apart there and boards
  // 19.
  for (double x = -40; x < size.x + 40; x += flags ? 46 : 19)
    c.stroke({{x, y}, room.nearer({x, y}, c.chance.between(1.8, 2.7))}, joint);
  // Cross joints spread towards the viewer, at 11, 26, 46 and 74 below the wall. For boards the
  // test on `flags` stops the loop before its first round.
  for (double down = 11, step = 15; flags && y + down < size.y; down += step, step *= 1.35) {
    for (double x = -20; x < size.x; x += 160)
      c.stroke({{x, y + down}, {x + 190, y + down}}, joint);
  }
}

void side_wall(Canvas& c, const Room& room, double x) {
  // The wall leaves on the side of the eye where `x` lies, so `x` must differ from the eye's,
  // which would also make the divisor below zero.
  const double edge = x < room.eye.x ? -8 : c.size().x + 8;
  const Vec top{x, -5}, foot{x, room.floor_y};
  // The factor is chosen to land the foot line exactly on `edge`. With the eye at (300, 160), the
  // floor at 285 and x at 100, it is -308 / -200 = 1.54, and the foot comes to (-8, 352.5).
  const Vec front = room.nearer(foot, (edge - room.eye.x) / (x - room.eye.x));
  const Path face{top, foot, front, {edge, -5}};
  block(c, face, deep(room.walls, 0.05));
  shadow(c, face, {x, 0}, {edge, 0}, 0.2);
  block(c, {foot - Vec{0, 8}, foot, front, front - Vec{0, 13}}, room.wood);
  block(c, box({x - 5, -5}, {x + 5, room.floor_y + 2}), room.wood);
}

void rafters(Canvas& c, const Room& room, double down_to) {
  const double width = c.size().x;
  block(c, box({-5, -5}, {width + 5, down_to}), deep(pale(room.wood, 0.3), 0.25));
  for (double x = 10; x < width; x += 27) {
    const Vec left{x - 3, down_to}, right{x + 3, down_to};
    // A rafter above the eye rises as it comes nearer. With the eye at 160 and `down_to` at 40 it
    // ends at -20, off the sheet; below about 53 the ends would come into view. The beam painted
    // last covers the far ends.
    block(c, {left, right, room.nearer(right, 1.5), room.nearer(left, 1.5)}, room.wood, 0.7);
  }
  block(c, box({-5, down_to - 4}, {width + 5, down_to + 8}), room.wood, 1.2);
}

void painted_beam(Canvas& c, double y, double thickness, Rgb color, Rgb pattern) {
  block(c, box({-5, y}, {c.size().x + 5, y + thickness}), color, 1.2);
  const Brush line{.width = 1.5, .color = pattern, .opacity = 0.8, .blend = Blend::cover};
  for (double x = 0; x <= c.size().x; x += 100) {
    // The pattern is drawn for a beam 20 thick and scaled to this one, while the spacing stays
    // 100. It reaches 30 units to either side, so on beams thicker than about 33 neighbouring
    // patterns run into each other.
    const auto here = c.at({x, y + thickness / 2}, thickness / 20);
    for (const double side : {-1.0, 1.0}) {
      c.stroke(arc({0, 0}, side * 7, 6.5, -100, 100), line);
      for (const double out : {12.0, 18.0, 24.0})
        c.stroke({{side * out, -9}, {side * (out + 6), 0}, {side * out, 9}}, line);
    }
    c.dab({0, 0}, 2.4, pattern, 0.9, Blend::cover);
  }
}

void fretwork(Canvas& c, double left, double right, double y, Rgb wood) {
  // The cell width is adjusted so that whole cells fill the span: 100 gives 7 cells of 14.3. A
  // span under 7 rounds to no cells, and nothing is drawn.
  const double cells = std::round((right - left) / 14), cell = (right - left) / cells;
  for (double i = 0; i < cells; ++i) {
    // It steps down towards the posts.
    const double rows = std::max(1.0, 3 - std::min(i, cells - 1 - i));
    for (double row = 0; row < rows; ++row) {
      const auto here = c.at({left + i * cell, y + row * cell}, cell / 12);
      rod(c, {{0, 0}, {0, 12}, {12, 12}, {12, 0}}, 1.5, wood);
      rod(c, {{4, 12}, {4, 4}, {8.5, 4}, {8.5, 8}}, 1.1, wood);
    }
  }
}

void opening(Canvas& c, const Path& outline, const std::function<void()>& view) {
  c.fill(outline, paint::plaster);
  {
    // The clip ends with the braces, before the outline is drawn, or the outer half of that line
    // would be cut away.
    const auto inside = c.clip(outline);
    view();
  }
  rule(c, closed(outline), 1.5, 0.75);
}

void solid(Canvas& c, const Room& room, Vec top_left, Vec bottom_right, double depth, Rgb color) {
  const Vec top_right{bottom_right.x, top_left.y}, bottom_left{top_left.x, bottom_right.y};
  const auto face = [&](Vec a, Vec b, Rgb tone) {
    block(c, {a, b, room.nearer(b, 1 - depth), room.nearer(a, 1 - depth)}, tone, 0.8);
  };
  // A side shows if the eye lies beyond it, so an eye within the width sees neither. The front
  // goes on last and covers the near edges of the others.
  if (room.eye.x < top_left.x) face(top_left, bottom_left, deep(color, 0.22));
  if (room.eye.x > top_right.x) face(top_right, bottom_right, deep(color, 0.22));
  if (room.eye.y < top_left.y) face(top_left, top_right, pale(color, 0.3));
  block(c, box(top_left, bottom_right), color, 1);
}

Vec dais(Canvas& c, const Room& room, Vec foot, double width, int tiers, Rgb color) {
  ground_shadow(c, foot, width * 1.1);
  // Builds upwards, each tier 9 high and 0.87 as wide as the one below: 200, 174, 151. Moving the
  // foot to 0.96 sets the next tier back from the front edge, on a top that reaches back to 0.8.
  for (int tier = 0; tier < tiers; ++tier, width *= 0.87) {
    solid(c, room, foot - Vec{width / 2, 9}, foot + Vec{width / 2, 0}, 0.2, color);
    foot = room.nearer(foot - Vec{0, 9}, 0.96);
  }
  return room.nearer(foot, 0.96);
}

void carpet(Canvas& c, const Room& room, Vec back, double width, double times, Rgb color) {
  const auto edge = [&](double share) {
    const Vec from = back + Vec{share * width / 2, 0};
    return Path{from, room.nearer(from, times)};
  };
  // The right edge is reversed so that the outline goes round; otherwise its sides would cross.
  c.wash(edge(-1) + reversed(edge(1)),
         {.color = color, .opacity = 0.82, .cloud = {70, 12}, .blend = Blend::cover});
  for (const double share : {-0.86, -0.76, 0.76, 0.86})
    c.stroke(edge(share), {.width = 1.8, .color = paint::gold, .dry = 0.4, .blend = Blend::cover});
}

void rubble_wall(Canvas& c, Vec top_left, Vec bottom_right, double size, Rgb color) {
  // This dark ground is what shows between the stones as joints.
  c.fill(box(top_left, bottom_right), deep(color, 0.42));
  for (double y = top_left.y; y < bottom_right.y - size / 3; y += size * 0.92) {
    // Each course starts up to one stone height left of the box, so that the upright joints don't
    // line up. Nothing is clipped: stones may overrun the box at either end and at the bottom.
    for (double x = top_left.x - c.chance.between(0, size); x < bottom_right.x;) {
      const double width = size * c.chance.between(0.9, 2.3);
      // Every call scatters its point afresh, so the same u and v give a different place each
      // time.
      const auto at = [&](double u, double v) {
        return c.chance.around({x + u * width, y + v * size}, {size * 0.1, size * 0.11});
      };
      const Path stone{at(0, 0.25), at(0.18, 0), at(0.8, 0),  at(1, 0.25),
                       at(1, 0.78), at(0.8, 1),  at(0.15, 1), at(0, 0.75)};
      const Rgb cast = c.chance.happens(0.5) ? paint::ochre : paint::grey_ink;
      form(c, stone, mix(color, cast, c.chance.between(0, 0.24)), 1.3);
      c.stroke(curve({at(0.85, 0.3), at(0.78, 0.72), at(0.3, 0.85)}),
               {.width = size * 0.26, .opacity = 0.24, .dry = 0.85});
      x += width;
    }
  }
}

Path ragged(Canvas& c, const Path& outline, double by) {
  Path torn = subdivided(closed(outline), by * 2.2);
  // The closing point repeats the first. Left in, the two would be scattered apart and leave a
  // kink at the join.
  torn.pop_back();
  for (Vec& point : torn) point = c.chance.around(point, {by, by});
  return torn;
}

void bare_patch(Canvas& c, Vec centre, double width) {
  const Vec half{width / 2, width * 0.27};
  const Path hole = ragged(c,
                           {centre - half, centre + Vec{half.x * 0.4, -half.y}, centre + half,
                            centre + Vec{-half.x * 0.6, half.y}},
                           4);
  c.wash(hole, {.color = paint::ochre, .opacity = 0.3, .rim = 0.6});
  c.stroke(part_of(hole, 0, 0.5), {.width = 1.5, .opacity = 0.6, .dry = 0.4});
  const auto brick = [&](Vec at) {
    c.wash(box(at, at + Vec{13, 5}),
           {.color = paint::umber, .opacity = c.chance.between(0.15, 0.45)});
  };
  {
    const auto inside = c.clip(hole);
    // The offset alternates between 0 and 7, about half a brick, to give a running bond. Bricks of
    // 13 by 5 on a pitch of 15 by 7 leave joints of 2, and the clip trims them to the hole.
    for (double y = -half.y, offset = 0; y < half.y; y += 7, offset = 7 - offset) {
      for (double x = -half.x - offset; x < half.x; x += 15) brick(centre + Vec{x, y});
    }
  }
  const Vec from = centre - half;
  c.stroke({from, from + Vec{-5, -9}, from + Vec{-2, -17}, from + Vec{-11, -32}},
           {.width = 1.2, .opacity = 0.6, .taper = Taper::tip});
}

void gloom(Canvas& c, double opacity, Rgb color) {
  const Vec size = c.size(), own = c.chance.somewhere();
  c.shade(box({0, 0}, size), Blend::glaze, [&](Vec at) {
    // Distances are shares of the sheet, so the clear middle takes the sheet's proportions. The
    // middle of a side lies at 0.5 and a lower corner at about 0.72, so the corners come out
    // darkest; the clouds make the border uneven.
    const double out = Vec{at.x / size.x - 0.5, at.y / size.y - 0.48}.length();
    return Pigment{color, opacity * ease(0.3, 0.78, out + 0.06 * clouds(own + at * (1.0 / 90)))};
  });
}

void rod(Canvas& c, const Path& line, double width, Rgb color) {
  c.stroke(line, {.width = width,
                  .color = color,
                  .opacity = 1,
                  .taper = Taper::none,
                  .rough = 0.15,
                  .blend = Blend::cover});
  // The offsets grow with the width and point the same way on the page however the rod runs: this
  // edge line to the upper left, the shade to the lower right. Thin rods go without the edge line.
  if (width > 4) rule(c, shifted(line, Vec{-0.44, -0.44} * width), 0.7, 0.5);
  c.stroke(shifted(line, Vec{0.35, 0.35} * width),
           {.width = 0.4 + width * 0.22, .opacity = 0.55, .taper = Taper::none, .dry = 0.45});
}

}  // namespace lanchuan::pack
