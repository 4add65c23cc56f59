/*
 * Builds halls, walls and their fittings out of outlines and strokes that cover one another, so
 * what lies in front must be painted later. A hall is a front with a roof set on its top edge; the
 * front divides its width into equal bays and fills them before beam, pillars and brackets go over
 * them, and the roof is a slope with a ridge on it. Sizes of details mostly derive from the height
 * or width passed in, often with a lower limit that stops them from becoming too fine.
 */
#include "parts/buildings.hpp"

#include <algorithm>

#include "kit/lettering.hpp"

namespace lanchuan::pack {
namespace {

// Two bowls to a bracket, the upper one wider. At height 10 they are 6 and 11 wide and the
// brackets stand 14 apart, so neighbours stay 3 clear of each other.
void brackets(Canvas& c, Vec top_left, Vec bottom_right) {
  const double height = bottom_right.y - top_left.y;
  block(c, box(top_left, bottom_right), pale(mix(paint::malachite, paint::indigo, 0.5), 0.3), 0.7);
  for (double x = top_left.x + height * 0.7; x < bottom_right.x; x += height * 1.4) {
    for (const double tier : {0.3, 0.55}) {
      const double y = bottom_right.y - height * tier * 1.5;
      c.stroke(arc({x, y}, height * tier, height * 0.28, 0, 180), {.width = height * 0.14,
                                                                   .color = paint::silk,
                                                                   .opacity = 0.85,
                                                                   .taper = Taper::none,
                                                                   .blend = Blend::cover});
    }
  }
}

void door_leaf(Canvas& c, Vec top_left, Vec bottom_right, Rgb wood) {
  // The inset comes from the width in both directions, so the border is equally wide all round. A
  // leaf of 10 by 40 has its lattice from 1.4 to 25.6 and its lower panel from 27 to 38.6.
  const Vec size = bottom_right - top_left, inset{size.x * 0.14, size.x * 0.14};
  block(c, box(top_left, bottom_right), wood, 0.7);
  const double waist = top_left.y + size.y * 0.64;
  lattice(c, top_left + inset, {bottom_right.x - inset.x, waist}, std::max(2.6, size.x * 0.18),
          wood);
  rule(c, closed(box({top_left.x + inset.x, waist + inset.y}, bottom_right - inset)), 0.5, 0.5);
}

}  // namespace

void roof_slope(Canvas& c, const Slope& slope, Rgb tiles) {
  // Across the slope, t runs from -1 to 1.
  const auto on_eaves = [&](double t) {
    // The fourth power keeps the middle nearly level and curls up the ends: half way out, the lift
    // is only a sixteenth of the whole.
    return mix(slope.eaves_from, slope.eaves_to, (t + 1) / 2) - Vec{0, slope.lift * std::pow(t, 4)};
  };
  const Vec middle = on_eaves(0), peak = mix(slope.ridge_from, slope.ridge_to, 0.5);
  const double height = slope.height, thick = 0.9 + height * 0.07;
  // The tiles' run from the ridge to the eaves sags, the more the further it reaches out.
  const auto run = [&](double t) {
    const Vec top = mix(slope.ridge_from, slope.ridge_to, (t + 1) / 2), low = on_eaves(t);
    const double out = low.x - top.x;
    // With height 100, a run that reaches 50 sideways sags by 10, and one that reaches 100 by 11,
    // the limit. A run straight down stays straight.
    const Vec sag{-out * 0.12, std::min(height * 0.11, std::abs(out) * 0.2)};
    return curve({top, mix(top, low, 0.55) + sag, low});
  };
  Path edge, under;
  for (int i = -24; i <= 24; ++i) {
    edge.push_back(on_eaves(i / 24.0));
    under.push_back(on_eaves(i / 24.5) + Vec{0, thick * 1.5});
  }
  c.fill(edge + reversed(under), deep(paint::timber, 0.45));
  // The three pieces must join head to tail: down one end, along the eaves, and back up the other
  // end.
  c.wash(run(-1) + edge + reversed(run(1)), {.color = deep(tiles, 0.14),
                                             .opacity = 1,
                                             .wobble = 0.3,
                                             .mottle = 0.6,
                                             .cloud = {26, 20},
                                             .turns_to = pale(tiles, 0.56),
                                             .turning = {peak, {peak.x, middle.y}},
                                             .blend = Blend::cover});
  const double half = (slope.eaves_to - slope.eaves_from).length() / 2;
  // Whole rows to each side of the middle. For half = 50 and height 40 the pitch is 4.4, which
  // gives 11, and the loop runs from -10.5 to 10.5, so no row falls on the ends. If less than one
  // fits, rows is 0 and the loop does not start.
  const double rows = std::floor(half / std::clamp(height * 0.11, 2.4, 6.0));
  for (double row = 0.5 - rows; row < rows; ++row) {
    c.stroke(run(row / rows), {.width = 0.6 + height * 0.014,
                               .opacity = c.chance.between(0.15, 0.55),
                               .taper = Taper::none,
                               .dry = 0.55,
                               .rough = 0.6});
    c.dab(on_eaves(row / rows), thick * 0.36, paint::ink, 0.6);
  }
  c.stroke(edge,
           {.width = thick * 0.4, .opacity = 0.75, .taper = Taper::none, .dry = 0.2, .rough = 0.7});
  for (const double end : {-1.0, 1.0}) {
    const Vec corner = on_eaves(end);
    // Taken from the corner's place against its own ridge end, not from the sign of `end`, so the
    // tip turns outwards whichever way round the eaves are given.
    const double out = corner.x < run(end).front().x ? -1 : 1;
    c.stroke(run(end) + curve({corner, corner + Vec{out, -0.5} * (slope.lift * 0.25),
                               corner + Vec{out, -1.6} * (slope.lift * 0.33)}),
             {.width = thick, .color = deep(tiles, 0.75), .taper = Taper::nail, .dry = 0.25});
  }
}

void roof_ridge(Canvas& c, Vec from, Vec to, double height, const Roof& style) {
  const double thick = 0.9 + height * 0.07;
  Brush spine{.width = thick, .color = deep(style.tiles, 0.75), .taper = Taper::none, .dry = 0.25};
  c.stroke(curve({from, mix(from, to, 0.5) + Vec{0, 0.8}, to}), spine);
  if (!style.crest) return;
  // So short a ridge is nearly a point, and a knob takes the place of the two horns.
  if (style.ridge < 0.1) {
    const Vec knob = mix(from, to, 0.5) - Vec{0, thick * 1.3};
    form(c, ellipse(knob, thick * 0.8, thick * 1.3), paint::gold, 0.6);
    return;
  }
  spine.taper = Taper::nail;
  spine.width *= 1.3;
  for (const Vec end : {from, to}) {
    const double out = end.x < (from.x + to.x) / 2 ? -1 : 1;
    c.stroke(curve({end, end + Vec{out * 0.6, -1.3} * thick, end + Vec{-out * 0.5, -2.7} * thick}),
             spine);
  }
}

void roof(Canvas& c, Vec eaves, double width, double height, const Roof& style) {
  const auto here = c.at(eaves);
  const double half = width / 2;
  // `ridge` is a share of the width: 0.5 on a width of 100 puts the ridge's ends at -25 and 25,
  // and 0 brings them together in a point.
  const Vec left{-half * style.ridge, -height}, right{half * style.ridge, -height};
  roof_slope(c, {left, right, {-half, 0}, {half, 0}, height, height * 0.3 * style.curl},
             style.tiles);
  roof_ridge(c, left, right, height, style);
}

void facade(Canvas& c, Vec foot, double width, double height, const Facade& style) {
  const auto here = c.at(foot);
  const double bay = width / style.bays, lintel = -height * 0.78, post = 1.5 + height * 0.055;
  block(c, box({-width / 2, -height}, {width / 2, 0}), style.walls);
  for (int i = 0; i < style.bays; ++i) {
    const double left = -width / 2 + i * bay;
    // True except in the middle bay, which has the door: with 3 bays, that is i = 1. An even
    // number of bays has no middle and so gets no door.
    if (2 * i + 1 != style.bays) {
      lattice(c, {left + bay * 0.22, lintel * 0.86}, {left + bay * 0.78, lintel * 0.4},
              std::max(2.8, height * 0.06), style.posts);
      masonry(c, box({left, lintel * 0.24}, {left + bay, 0}), std::max(3.0, height * 0.06));
      continue;
    }
    const Path doorway = box({left, lintel}, {left + bay, 0});
    shadow(c, doorway, {0, lintel}, {0, height * 0.6}, 0.8);
    for (int leaf = 0; leaf < 4; ++leaf) {
      // The two middle leaves are left out, so the dark doorway painted before shows between the
      // outer ones.
      if (style.open_door && (leaf == 1 || leaf == 2)) continue;
      door_leaf(c, {left + leaf * bay / 4, lintel}, {left + (leaf + 1) * bay / 4, 0}, style.posts);
    }
  }
  block(c, box({-width / 2, lintel - height * 0.06}, {width / 2, lintel}), style.posts, 0.7);
  // One pillar more than there are bays. They come after the bays to cover the seams, and before
  // the brackets, which reach down to 0.85 of the height and hide the pillars' tops at 0.86.
  for (int i = 0; i <= style.bays; ++i)
    pillar(c, {-width / 2 + i * bay, 0}, post, height * 0.86, style.posts);
  brackets(c, {-width / 2 - post, -height}, {width / 2 + post, -height * 0.85});
  shadow(c, box({-width / 2 - post, -height}, {width / 2 + post, 0}), {0, -height},
         {0, -height * 0.5}, 0.4);
}

void hall(Canvas& c, Vec foot, double width, double height, const Facade& front, const Roof& top) {
  facade(c, foot, width, height, front);
  // The eaves hang over by 0.425 of the height on both sides. The roof follows the front so that
  // it lies over it.
  roof(c, foot - Vec{0, height}, width + height * 0.85, height * 0.5 + width * 0.07, top);
}

void wall(Canvas& c, double left, double right, double foot_y, double height, Rgb color) {
  const Path face = box({left, foot_y - height}, {right, foot_y});
  block(c, face, color);
  c.wash(face, {.color = paint::grey_ink,
                .opacity = 0.22,
                .mottle = 1,
                .cloud = {12, 70},
                .fade = Ramp{{0, foot_y - height * 1.1}, {0, foot_y - height * 0.35}}});
  // Plaster worn pale in patches.
  c.wash(face, {.color = paint::paper,
                .opacity = 0.3,
                .mottle = 1,
                .cloud = {26, 16},
                .fade = Ramp{{0, foot_y}, {0, foot_y - height}},
                .blend = Blend::cover});
  masonry(c, box({left, foot_y - height * 0.2}, {right, foot_y}), std::max(3.0, height * 0.07));
  // The ridge share makes the ends slope in by half the cap's height: for height 100, cap is 17
  // and the ridge stops 8.5 short of the eaves at both ends.
  const double cap = 4 + height * 0.13, length = right - left + cap;
  roof(c, {(left + right) / 2, foot_y - height}, length, cap,
       {.ridge = 1 - cap / length, .curl = 0.2, .crest = false});
}

void masonry(Canvas& c, const Path& corners, double course, Rgb color) {
  block(c, corners, color, 0.8);
  const auto inside = c.clip(corners);
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec::y);
  for (double y = top.y; y < bottom.y; y += course) {
    // A course starts at a random place up to two courses left of the edge, so the upright joints
    // do not line up; the clip cuts off what sticks out. `course` must be above zero, or the loops
    // would not advance.
    for (double x = left.x - c.chance.between(0, course * 2); x < right.x;) {
      const double end = x + course * c.chance.between(2, 3.2);
      // The joints are only hinted at; drawing them all would make a diagram.
      if (c.chance.happens(0.6))
        rule(c, {{x, y + course}, {end, y + course}, {end, y}}, 0.6, c.chance.between(0.15, 0.45));
      if (c.chance.happens(0.25))
        c.wash(box({x, y}, {end, y + course}),
               {.opacity = c.chance.between(0.04, 0.12), .wobble = 0.4});
      x = end;
    }
  }
}

void steps(Canvas& c, Vec foot, double foot_width, Vec head, double head_width, int count) {
  const auto side = [&](double t, double which) {
    // Nearer steps look deeper.
    const double share = 1 - std::pow(1 - t, 1.25);
    // At t = 0.5 the share is 0.58, so the lower half of the steps takes up more than half of the
    // way.
    return mix(foot, head, share) + Vec{which * std::lerp(foot_width, head_width, share) / 2, 0};
  };
  block(c, {side(0, -1), side(1, -1), side(1, 1), side(0, 1)}, pale(paint::dressed_stone, 0.4));
  for (double step = 0; step < count; ++step) {
    // The shade covers the first 0.55 of a step, and a line marks its upper edge; the rest stays
    // pale as the tread. With 5 steps, the third is shaded from 0.4 to 0.51.
    const double low = step / count, nose = (step + 0.55) / count;
    c.wash({side(low, -1), side(nose, -1), side(nose, 1), side(low, 1)},
           {.opacity = 0.13, .wobble = 0.4, .mottle = 0.7});
    c.stroke({side(nose, -1), side(nose, 1)},
             {.width = 0.9, .opacity = 0.5, .taper = Taper::none, .dry = 0.5, .rough = 0.8});
  }
}

void railing(Canvas& c, Vec from, Vec to, double height, Rgb color) {
  const double bar = 0.6 + height * 0.045;
  for (const double level : {0.15, 0.55, 0.85}) {
    const Vec up{0, -height * level}, half{0, bar};
    block(c, {from + up - half, to + up - half, to + up + half, from + up + half}, color, 0.5);
  }
  // Rounding to whole spans spreads the posts evenly: a length of 100 at height 20 is 3.8 spans,
  // so it gets 4 spans and 5 posts. The minimum of 1 keeps i / spans defined.
  const double spans = std::max(1.0, std::round((to - from).length() / (height * 1.3)));
  for (double i = 0; i <= spans; ++i) {
    const Vec foot = mix(from, to, i / spans);
    block(c, box(foot - Vec{bar * 1.3, height}, foot + Vec{bar * 1.3, 0}), color, 0.6);
    form(c, ellipse(foot - Vec{0, height + bar}, bar * 1.5, bar * 1.7), color, 0.5);
  }
}

void pillar(Canvas& c, Vec foot, double width, double height, Rgb color) {
  const double line = 0.6 + width * 0.03;
  block(c, box(foot - Vec{width / 2, height}, foot + Vec{width / 2, 0}), color, line);
  c.stroke({foot - Vec{-width * 0.28, height}, foot + Vec{width * 0.28, 0}},
           {.width = width * 0.36, .opacity = 0.22, .taper = Taper::none, .dry = 0.55});
  // The base stone is measured in pillar widths. Its two upper corners are given twice to keep
  // them sharp, and it is painted over the shaft's foot.
  const auto at = [&](double x, double y) { return foot + Vec{x, y} * width; };
  form(c,
       blob({at(-0.6, -0.4), at(-0.6, -0.4), at(0.6, -0.4), at(0.6, -0.4), at(0.82, -0.12),
             at(0.66, 0.18), at(-0.66, 0.18), at(-0.82, -0.12)}),
       paint::dressed_stone, line);
}

void lattice(Canvas& c, Vec top_left, Vec bottom_right, double cell, Rgb wood) {
  const Vec size = bottom_right - top_left;
  c.fill(box(top_left, bottom_right), mix(paint::white, paint::silk, 0.35));
  const Brush slat{.width = 0.35 + cell * 0.09,
                   .color = deep(wood, 0.3),
                   .opacity = 0.75,
                   .taper = Taper::none,
                   .dry = 0.2};
  // Cells are stretched or squeezed to fill the frame: 50 wide with cells of 12 gives 4 columns of
  // 12.5.
  const double columns = std::max(1.0, std::round(size.x / cell)),
               rows = std::max(1.0, std::round(size.y / cell));
  for (double i = 1; i < columns; ++i) {
    const double x = top_left.x + size.x * i / columns;
    c.stroke({{x, top_left.y}, {x, bottom_right.y}}, slat);
  }
  // The cross slats come in bands.
  for (double i = 1; i < rows; ++i) {
    const double y = top_left.y + size.y * i / rows;
    // Counted from the nearer edge, so the bands mirror each other. With 12 rows, slats stand at
    // 1, 2, 5, 6, 7, 10 and 11.
    if (rows < 7 || std::fmod(std::min(i, rows - i), 5) < 3)
      c.stroke({{top_left.x, y}, {bottom_right.x, y}}, slat);
  }
  Brush frame = slat;
  frame.width *= 2;
  c.stroke(closed(box(top_left, bottom_right)), frame);
}

void plaque(Canvas& c, std::string_view text, Vec centre, double letter_size, Rgb board,
            Rgb letters) {
  const Lettering hand{.size = letter_size, .spacing = letter_size * 0.2};
  // Counts three bytes to a character, as UTF-8 has for common Chinese characters; the board fits
  // only text made of such. Four of them at size 10 get a board 54 by 15.
  const double characters = static_cast<double>(text.size()) / 3;
  const Vec half{letter_size * (0.6 * characters + 0.3), letter_size * 0.75};
  const Vec rim{letter_size * 0.14, letter_size * 0.14};
  block(c, box(centre - half - rim, centre + half + rim), paint::gold, 0.7);
  c.fill(box(centre - half, centre + half), board);
  write(c, text, centre, hand, letters);
}

void lantern(Canvas& c, Vec hook, double size, double drop, Rgb color) {
  const Vec centre = hook + Vec{0, drop + size / 2};
  rule(c, {hook, centre}, 0.6);
  c.wash(ellipse(centre, size * 0.75, size * 0.75),
         {.color = paint::gamboge, .opacity = 0.2, .soft = size * 0.5, .blend = Blend::cover});
  // From here one unit is a twentieth of the size, so the body's radius of 10 is half the size.
  // The glow before it is in the caller's units and has to come before the scaling.
  const auto here = c.at(centre, size / 20);
  c.stroke({{0, 10}, {0.3, 22}},
           {.width = 2.6, .color = color, .taper = Taper::nail, .dry = 0.3, .blend = Blend::cover});
  form(c, ellipse({0, 0}, 10, 9.5), color, 0.7);
  c.wash(ellipse({-1, 0}, 4.5, 5.5),
         {.color = paint::gamboge, .opacity = 0.55, .soft = 4, .blend = Blend::cover});
  // A negative radius makes the rib bulge to the left.
  for (const double rib : {-6.5, -2.4, 2.4, 6.5})
    c.stroke(arc({0, 0}, rib, 9.3, -90, 90), {.width = 0.55, .opacity = 0.4});
  for (const double y : {-9.6, 9.6})
    block(c, box({-4, y - 1.2}, {4, y + 1.2}), paint::dark_wood, 0.5);
}

}  // namespace lanchuan::pack
