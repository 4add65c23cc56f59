/*
 * Paints buildings in an oblique view by running front-view routines on a sheared canvas. A Plot
 * is the ground plan, and raised copies of it give the wall tops, eaves and ridge, so each part
 * takes its place from the one below. Of the walls, just the two that meet at the nearest corner
 * are painted. Later paint lies over earlier, so the order of calls decides what hides what. A
 * Slant changes the canvas for as long as it lives and has to end before the next wall begins.
 */
#include "parts/oblique.hpp"

#include <algorithm>
#include <numbers>

namespace lanchuan::pack {
namespace {

Vec unit(Vec v) { return v * (1 / v.length()); }

Path upright(Vec from, Vec way, double height) {
  const Vec up{0, -height};
  return {from, from + way, from + way + up, from + up};
}

void shaded_side(Canvas& c, const Path& outline) {
  c.wash(outline, {.color = deep(paint::indigo, 0.5),
                   .opacity = 0.16,
                   .wobble = 0.3,
                   .mottle = 0.9,
                   .cloud = {14, 50}});
}

// Seats a building on the ground.
void footing(Canvas& c, const Plot& plot) {
  c.stroke(shifted({plot.at(0, 1), plot.corner, plot.at(1, 0)}, {0, 2}),
           {.width = 9, .opacity = 0.2, .taper = Taper::none, .rough = 0.9, .soft = 3});
}

// The origin is the middle of the wall's foot, so the facade still fits when Slant turns `way`
// round.
void slanting_facade(Canvas& c, Vec from, Vec way, double height, const Facade& style) {
  const Slant on_wall(c, from + way * 0.5, way);
  facade(c, {0, 0}, way.length(), height, style);
}

}  // namespace

// A canvas can only turn and stretch, but any shear is a turn, a stretch and another turn.
struct Slant::Turns {
  // Splits the matrix with columns `x_axis` and (0, 1) into an inner turn, a stretch and an outer
  // turn. For (0.6, 0.8), `same` is (0.8, 0.4) and `opposed` (-0.2, 0.4), which gives a stretch of
  // 1.34 by 0.45, an outer turn of 71.6 degrees and an inner one of -45. The factor 90 / pi halves
  // the angles and converts them to degrees at once.
  explicit Turns(Vec x_axis) {
    const Vec same{(x_axis.x + 1) / 2, x_axis.y / 2}, opposed{(x_axis.x - 1) / 2, x_axis.y / 2};
    const double sum = std::atan2(same.y, same.x), difference = std::atan2(opposed.y, opposed.x);
    stretch = {same.length() + opposed.length(), same.length() - opposed.length()};
    outer = (sum + difference) * 90 / std::numbers::pi;
    inner = (sum - difference) * 90 / std::numbers::pi;
  }

  Vec stretch;
  double outer, inner;
};

// A leftward `way` is reversed, or the painting would come out mirrored. The wall needs some run
// in x: the two stretches multiply to the x of the unit vector, so an upright `way` would flatten
// everything to a line.
Slant::Slant(Canvas& c, Vec origin, Vec way)
    : Slant(c, origin, Turns(unit(way) * (way.x < 0 ? -1 : 1))) {}

// Declaration order matters here: outer_ is entered first and left last, so that the inner turn
// works within the stretched canvas.
Slant::Slant(Canvas& c, Vec origin, const Turns& turns)
    : outer_(c.at(origin, turns.stretch, turns.outer)), inner_(c.at({0, 0}, 1, turns.inner)) {}

Plot Plot::grown(double by) const {
  // The side is foreshortened, and so is what is added to it.
  const Vec along_front = unit(front) * by, along_side = unit(side) * (by * 0.7);
  // The corner moves back once and each side gains twice, so the centre stays put. Growing by 10
  // takes a front of 100 to 120 and a side of 100 to 114.
  return {corner - along_front - along_side, front + along_front * 2, side + along_side * 2};
}

void terrace(Canvas& c, const Plot& plot, double height, Rgb color) {
  footing(c, plot);
  const Plot top = plot.raised(height);
  block(c, {top.at(0, 0), top.at(1, 0), top.at(1, 1), top.at(0, 1)}, pale(color, 0.6), 0.7);
  for (const Vec way : {plot.front, plot.side}) {
    const Slant on_wall(c, plot.corner + way * 0.5, way);
    const double half = way.length() / 2;
    masonry(c, box({-half, -height}, {half, 0}), std::clamp(height / 3, 3.0, 7.0), color);
  }
  shaded_side(c, upright(plot.corner, plot.side, height));
}

void storey(Canvas& c, const Plot& plot, double height, const Facade& front) {
  // The dark under the eaves, which shows where their corners sweep up.
  for (const Vec way : {plot.front, plot.side})
    c.fill(upright(plot.raised(height).corner, way, height * 0.13), deep(paint::timber, 0.55));
  // The flank and its shade go on before the front, so that the shade doesn't dim the front at
  // their common corner.
  Facade flank = front;
  flank.bays = 2;
  slanting_facade(c, plot.corner, plot.side, height, flank);
  shaded_side(c, upright(plot.corner, plot.side, height));
  slanting_facade(c, plot.corner, plot.front, height, front);
}

void hipped_roof(Canvas& c, const Plot& eaves, double height, const Roof& style) {
  const Plot top = eaves.raised(height);
  const Vec near = top.at(0.5 - style.ridge / 2, 0.5), far = top.at(0.5 + style.ridge / 2, 0.5);
  const double lift = height * 0.26 * style.curl;
  // The upper edge is `near` twice, because this slope runs up to a point at the end of the ridge.
  roof_slope(c, {near, near, eaves.corner, eaves.at(0, 1), height, lift}, deep(style.tiles, 0.15));
  roof_slope(c, {near, far, eaves.corner, eaves.at(1, 0), height, lift}, style.tiles);
  roof_ridge(c, near, far, height, style);
}

void corner_hall(Canvas& c, const Plot& plot, double height, const Facade& front, const Roof& top) {
  storey(c, plot, height, front);
  hipped_roof(c, plot.raised(height * 1.06).grown(height * 0.3),
              height * 0.5 + plot.front.length() * 0.1, top);
}

// Works upwards, with `plot` as the floor of the current storey. At a storey height of 40 the
// first eaves hang at 41.6, the next floor starts at 52, narrowed by 4, and is 30 high. With one
// storey or fewer the loop is skipped and a corner hall is left.
void tower(Canvas& c, Plot plot, double storey_height, int storeys, const Facade& front,
           const Roof& top) {
  double height = storey_height;
  for (; storeys > 1; --storeys) {
    storey(c, plot, height, front);
    const double skirt = storey_height * 0.3;
    const Plot eaves = plot.raised(height * 1.04).grown(storey_height * 0.32);
    plot = plot.raised(height + skirt).grown(-storey_height * 0.1);
    const double lift = skirt * 0.6 * top.curl;
    roof_slope(c, {plot.corner, plot.at(0, 1), eaves.corner, eaves.at(0, 1), skirt * 1.5, lift},
               deep(top.tiles, 0.15));
    roof_slope(c, {plot.corner, plot.at(1, 0), eaves.corner, eaves.at(1, 0), skirt * 1.5, lift},
               top.tiles);
    height = storey_height * 0.75;
  }
  corner_hall(c, plot, height, front, top);
}

void gabled_house(Canvas& c, const Plot& plot, double height, const Facade& front, Rgb tiles) {
  const double rise = height * 0.2 + plot.side.length() * 0.3;
  const Plot plate = plot.raised(height), eaves = plate.grown(height * 0.13);
  const Path gable{plot.corner, plot.at(0, 1), plate.at(0, 1), plate.raised(rise).at(0, 0.5),
                   plate.corner};
  footing(c, plot);
  block(c, gable, front.walls);
  shaded_side(c, gable);
  shadow(c, gable, gable[3], plot.at(0, 0.5), 0.2);
  {
    // The braces end this slant before the front wall sets up its own; otherwise the two shears
    // would add up.
    const Slant on_wall(c, plot.at(0, 0.5), plot.side);
    const double half = plot.side.length() / 2, pane = height * 0.1;
    masonry(c, box({-half, -height * 0.19}, {half, 0}), std::max(3.0, height * 0.06));
    lattice(c, {-pane, -height * 0.9}, {pane, -height * 0.9 + pane * 2}, 3);
  }
  slanting_facade(c, plot.corner, plot.front, height, front);
  const Vec near = eaves.raised(rise).at(0, 0.5), far = near + eaves.front, back = eaves.at(0, 1);
  c.stroke(curve({near, mix(near, back, 0.55) + Vec{0, rise * 0.12}, back}),
           {.width = 2 + rise * 0.1, .color = deep(tiles, 0.6), .taper = Taper::nail, .dry = 0.2});
  roof_slope(c, {near, far, eaves.corner, eaves.at(1, 0), rise, rise * 0.12}, tiles);
  roof_ridge(c, near, far, rise, {.tiles = tiles});
}

void slanting_wall(Canvas& c, Vec from, Vec to, double height, Rgb color) {
  const Slant on_wall(c, mix(from, to, 0.5), to - from);
  const double half = (to - from).length() / 2;
  c.stroke({{-half, 2}, {half, 2}}, {.width = 8, .opacity = 0.18, .rough = 0.9, .soft = 3});
  wall(c, -half, half, 0, height, color);
}

void stairway(Canvas& c, const Path& line, double width, double top_width) {
  const double length = length_of(line);
  // Goes from the top of the line to its foot, so that a nearer step lies over a farther one. A
  // step 40 wide has a rise of 3 and moves 6.6 along the line; the fixed 1.2 in the rise keeps the
  // loop moving however narrow the steps get.
  for (double share = 1; share > 0;) {
    const double wide = std::lerp(width, top_width, share), rise = 1.2 + wide * 0.045;
    const Vec at = along(line, share) + Vec{c.chance.around(0, wide * 0.04), 0};
    const Vec left = at - Vec{wide / 2, 0}, right = at + Vec{wide / 2, 0}, down{0, rise};
    c.fill(box(left - down, right + down), pale(paint::dressed_stone, 0.65));
    c.wash(box(left, right + down), {.opacity = 0.2, .wobble = 0.5, .mottle = 0.9});
    c.stroke({left, right},
             {.width = 0.7 + wide * 0.01, .opacity = 0.65, .dry = 0.4, .rough = 0.9});
    share -= 2.2 * rise / length;
  }
}

}  // namespace lanchuan::pack
