/*
 * Finds how far each frame of an action must shrink to stay under the headroom. scales_for
 * measures every frame by painting it at full size on a trial canvas, unless the canvas has too
 * little room above the soles to matter. The measured heights go to scales_within, which turns
 * them into one gradual run of scales.
 */
#include "fighters/headroom.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan::pack {

std::vector<double> scales_within(double headroom, const std::vector<double>& reaches,
                                  double step) {
  std::vector<double> needed;
  for (const double reach : reaches) needed.push_back(reach > headroom ? headroom / reach : 1);
  // Each frame takes the least that any frame needs, eased by the distance between them: by the
  // step, or more steeply where that is needed to be whole again at either end.
  const auto count = static_cast<double>(needed.size());
  std::vector<double> scales(needed.size(), 1);
  for (std::size_t j = 0; j < needed.size(); ++j) {
    if (needed[j] >= 1) continue;
    const double to_an_end = std::min(static_cast<double>(j), count - 1 - static_cast<double>(j));
    // A need of 0.9 two frames from the nearer end gives 0.1 / 2 = 0.05, which beats a step of
    // 0.03 and lets that end stay at 1. A need in an end frame itself keeps the plain step.
    const double slope = to_an_end > 0 ? std::max(step, (1 - needed[j]) / to_an_end) : step;
    for (std::size_t i = 0; i < needed.size(); ++i) {
      const double apart = std::abs(static_cast<double>(i) - static_cast<double>(j));
      scales[i] = std::min(scales[i], needed[j] + slope * apart);
    }
  }
  return scales;
}

std::vector<double> scales_for(const Animation& animation, double headroom,
                               const std::function<void(Canvas&, int frame)>& paint) {
  const double above_soles = animation.origin.y + soles_below_origin;
  if (above_soles <= headroom)
    return std::vector<double>(static_cast<std::size_t>(animation.frames), 1);
  std::vector<double> reaches;
  for (int frame = 0; frame < animation.frames; ++frame) {
    Canvas trial(animation.size, animation.seed);
    {
      const auto about_the_node = trial.at(animation.origin);
      paint(trial, frame);
    }
    const Area painted = trial.painted_area();
    // A blank frame counts as reaching 0, because it has no top edge to measure.
    reaches.push_back(painted.empty() ? 0 : above_soles - 1.0 * painted.top / pixels_per_unit);
  }
  return scales_within(headroom, reaches);
}

}  // namespace lanchuan::pack
