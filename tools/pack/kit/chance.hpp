// The unevenness of a hand and of paper, the same on every run: random draws and smooth noise.
#pragma once

#include <cstdint>

#include "kit/path.hpp"

namespace lanchuan::pack {

// C++ leaves the order of a call's arguments open, so two draws in one call may come in either
// order with another compiler. That changes the picture's accidents, never its design.
class Chance {
 public:
  explicit Chance(std::uint64_t seed) : state_(seed) {}

  double between(double low, double high);
  double around(double middle, double spread) { return between(middle - spread, middle + spread); }
  Vec around(Vec middle, Vec spread) {
    return {around(middle.x, spread.x), around(middle.y, spread.y)};
  }
  bool happens(double probability) { return between(0, 1) < probability; }
  // A place in the noise from which one stroke or wash takes its own.
  Vec somewhere() { return {between(0, 256), between(0, 256)}; }

 private:
  std::uint64_t state_;
};

// Each runs from about -1 to 1. `noise` has hills one unit apart; `clouds` adds finer ones to them.
double noise(Vec at);
double clouds(Vec at);
// The paper's own grain at a pixel: positive on its ridges, which catch a dry brush.
double tooth(int x, int y);

}  // namespace lanchuan::pack
