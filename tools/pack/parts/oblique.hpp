// Buildings seen from a corner and a little from above, with parallel lines kept parallel.
#pragma once

#include "parts/buildings.hpp"

namespace lanchuan::pack {

// While it lasts, what is painted from the front lies on a wall that runs along `way` from
// `origin`. Uprights stay upright, and x runs to the right whichever way the wall does.
class Slant {
 public:
  Slant(Canvas& c, Vec origin, Vec way);

 private:
  struct Turns;
  Slant(Canvas& c, Vec origin, const Turns& turns);

  Canvas::Scope outer_, inner_;
};

// A rectangle on the ground: its nearest corner, and the two sides that leave it.
struct Plot {
  Vec corner, front, side;

  Vec at(double along_front, double along_side) const {
    return corner + front * along_front + side * along_side;
  }
  Plot raised(double by) const { return {corner - Vec{0, by}, front, side}; }
  // Wider by that much on every side, or narrower.
  Plot grown(double by) const;
};

// A platform of dressed stone.
void terrace(Canvas& c, const Plot& plot, double height, Rgb color = paint::dressed_stone);
void storey(Canvas& c, const Plot& plot, double height, const Facade& front = {});
// `eaves` is the plot of its lower edge.
void hipped_roof(Canvas& c, const Plot& eaves, double height, const Roof& style = {});

// One storey under a hipped roof, and several with a skirt of roof between them.
void corner_hall(Canvas& c, const Plot& plot, double height, const Facade& front = {},
                 const Roof& top = {});
void tower(Canvas& c, Plot plot, double storey_height, int storeys, const Facade& front = {},
           const Roof& top = {});
// A dwelling or shop, with a plastered gable.
void gabled_house(Canvas& c, const Plot& plot, double height, const Facade& front = {},
                  Rgb tiles = paint::tile);

void slanting_wall(Canvas& c, Vec from, Vec to, double height, Rgb color = paint::plaster);
// A flight of steps along the line, narrowing from `width` at its foot to `top_width`.
void stairway(Canvas& c, const Path& line, double width, double top_width);

}  // namespace lanchuan::pack
