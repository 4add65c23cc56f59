// Buildings, seen from the front. Each stands with the middle of its base at `foot`.
#pragma once

#include <string_view>

#include "parts/ruled.hpp"

namespace lanchuan::pack {

struct Roof {
  Rgb tiles = paint::tile;
  double ridge = 0.62;  // the ridge's length, as a share of the eaves'; near 0 for a pavilion
  double curl = 1;      // how far the corners sweep up
  bool crest = true;    // false for the lower of two roofs
};
// `eaves` is the middle of its lower edge.
void roof(Canvas& c, Vec eaves, double width, double height, const Roof& style = {});

// What a roof is put together from, whichever way it is seen.
struct Slope {
  Vec ridge_from, ridge_to;
  Vec eaves_from, eaves_to;
  double height;  // of the whole roof
  double lift;    // of its corners
};
void roof_slope(Canvas& c, const Slope& slope, Rgb tiles);
void roof_ridge(Canvas& c, Vec from, Vec to, double height, const Roof& style);

struct Facade {
  int bays = 3;
  Rgb posts = paint::red_timber;
  Rgb walls = paint::plaster;
  bool open_door = true;
};
// Posts, brackets, doors and windows: a storey without its roof.
void facade(Canvas& c, Vec foot, double width, double height, const Facade& style = {});
// A storey under its roof; `height` is the storey's.
void hall(Canvas& c, Vec foot, double width, double height, const Facade& front = {},
          const Roof& top = {});

// Under a coping of tiles.
void wall(Canvas& c, double left, double right, double foot_y, double height,
          Rgb color = paint::plaster);
void masonry(Canvas& c, const Path& corners, double course = 9, Rgb color = paint::dressed_stone);
// They climb away from the eye, from `foot` to `head`.
void steps(Canvas& c, Vec foot, double foot_width, Vec head, double head_width, int count);
void railing(Canvas& c, Vec from, Vec to, double height, Rgb color = paint::red_timber);

void pillar(Canvas& c, Vec foot, double width, double height, Rgb color = paint::red_timber);
// Paper behind a grid of slats.
void lattice(Canvas& c, Vec top_left, Vec bottom_right, double cell = 6, Rgb wood = paint::timber);
// The text reads from the left, as the game's does.
void plaque(Canvas& c, std::string_view text, Vec centre, double letter_size,
            Rgb board = deep(paint::indigo, 0.6), Rgb letters = paint::gamboge);
// It hangs from `hook`.
void lantern(Canvas& c, Vec hook, double size, double drop = 6, Rgb color = paint::cinnabar);

}  // namespace lanchuan::pack
