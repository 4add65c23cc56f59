// Keeps a mix from clipping. It turns the whole down at once when too much sounds together, and
// slowly up again; a mix within bounds passes unchanged.
#pragma once

#include <span>

namespace lanchuan {

class Limiter {
 public:
  // Interleaved stereo, full scale being 1.
  void process(std::span<float> samples);

 private:
  float gain_ = 1;
};

}  // namespace lanchuan
