#include "platform/audio/limiter.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan {
namespace {

// Short of full scale, since the device may resample and overshoot.
constexpr float ceiling = 0.95f;
// For each pair of samples: from half volume back to full in about a quarter of a second.
constexpr float recovery = 1.0f / 22050;

}  // namespace

void Limiter::process(std::span<float> samples) {
  for (std::size_t index = 0; index + 1 < samples.size(); index += 2) {
    float &left = samples[index], &right = samples[index + 1];
    const float peak = std::max({std::abs(left), std::abs(right), ceiling});
    gain_ = std::min(gain_ + recovery, ceiling / peak);
    left *= gain_;
    right *= gain_;
  }
}

}  // namespace lanchuan
