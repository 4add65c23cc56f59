/*
 * Draws come from a counter that is stepped and scrambled, so a seed fixes their whole sequence.
 * The smooth noises are read from wrapping tiles, built on first use by summing octaves of
 * gradient noise. Each octave is seeded with its own cell count, so the tiles do not depend on any
 * caller's `Chance` or on the order of calls.
 */
#include "kit/chance.hpp"

#include <algorithm>
#include <array>

namespace lanchuan::pack {
namespace {

// Noise is looked up in tiles, since a backdrop asks for it tens of millions of times.
class Tile {
 public:
  // Must stay a power of two, since `at` wraps coordinates with a bit mask.
  static constexpr int side = 1024;

  // Gradient noise with `cells` hills across the tile, added with that weight.
  void add_octave(int cells, double weight) {
    Chance chance(static_cast<std::uint64_t>(cells));
    std::vector<Vec> slopes(static_cast<std::size_t>(cells * cells));
    for (Vec& slope : slopes) slope = heading(chance.between(0, 360));
    const auto fade = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const Vec at{(x + 0.5) * cells / side, (y + 0.5) * cells / side};
        const int column = static_cast<int>(at.x), row = static_cast<int>(at.y);
        const Vec inside{at.x - column, at.y - row};
        const auto corner = [&](int dx, int dy) {
          // Wrapping the slopes makes the last column and row run on into the first, so the tile
          // repeats without a seam.
          const Vec slope = slopes[(row + dy) % cells * cells + (column + dx) % cells];
          return dot(slope, inside - Vec{1.0 * dx, 1.0 * dy});
        };
        const double u = fade(inside.x), v = fade(inside.y);
        const double upper = corner(0, 0) + (corner(1, 0) - corner(0, 0)) * u;
        const double lower = corner(0, 1) + (corner(1, 1) - corner(0, 1)) * u;
        values_[y * side + x] += static_cast<float>((upper + (lower - upper) * v) * weight);
      }
    }
  }

  double at(int x, int y) const { return values_[(y & (side - 1)) * side + (x & (side - 1))]; }

  double between(Vec p) const {
    // Far enough from zero that truncating rounds down.
    const double x = p.x + 0x100000, y = p.y + 0x100000;
    // The shift is 1024 times `side`, so it leaves the place in the tile unchanged.
    const int column = static_cast<int>(x), row = static_cast<int>(y);
    const double u = x - column, v = y - row;
    const double upper = at(column, row) + (at(column + 1, row) - at(column, row)) * u;
    const double lower = at(column, row + 1) + (at(column + 1, row + 1) - at(column, row + 1)) * u;
    return upper + (lower - upper) * v;
  }

 private:
  std::vector<float> values_ = std::vector<float>(side * side);
};

Tile make_tile(std::initializer_list<std::pair<int, double>> octaves) {
  Tile tile;
  for (const auto& [cells, weight] : octaves) tile.add_octave(cells, weight);
  return tile;
}

}  // namespace

double Chance::between(double low, double high) {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 53 bits fill a double's precision and give a share from 0 up to but not including 1.
  return low + (high - low) * (static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53);
}

double noise(Vec at) {
  static const Tile tile = make_tile({{64, 1.7}});
  // 1024 / 64 makes 16 tile pixels to a unit, so the pattern repeats every 64 units.
  return tile.between(at * (Tile::side / 64));
}

double clouds(Vec at) {
  // The cell counts share no factor. Gradient noise is zero at its grid corners, and this keeps
  // those zeros from lining up across the octaves.
  static const Tile tile = make_tile({{16, 1.3}, {33, 0.75}, {67, 0.45}, {131, 0.27}, {263, 0.17}});
  return tile.between(at * (Tile::side / 16));
}

double tooth(int x, int y) {
  static const Tile tile = make_tile({{150, 0.6}, {290, 1.0}, {470, 0.9}});
  return tile.at(x, y);
}

}  // namespace lanchuan::pack
