// How high a fighter may reach on the battlefield. The status panels and the opponent's gauge hang
// over its top and are drawn over the fighters, so a frame that reached up behind them would show
// its figure's head or raised hand cut off along their lower edge.
#pragma once

#include <functional>
#include <vector>

#include "catalogue.hpp"
#include "script/01_data/resources/combat_pictures.hpp"
#include "script/01_data/resources/moves.hpp"

namespace lanchuan::pack {

// From the soles of a figure that stands where the battle puts it up to the lowest edge of what
// hangs over the field, which is the opponent's gauge.
constexpr double headroom_over(Point stands_at) {
  const double field_middle =
      (combat_layout::battlefield.bottom + combat_layout::battlefield.top) / 2;
  const double soles = field_middle + stands_at.y - soles_below_origin;
  const double lowest_edge =
      combat_layout::enemy_gauge_at.y - combat_layout::gauge_frame_size.height / 2;
  return lowest_edge - soles;
}

// The scale, about the soles, at which to paint each frame of an action, given how far above the
// soles each frame reaches at full size: 1 where it fits, less where it would reach past the
// headroom. The scale changes by `step` from one frame to the next, or by as much more as it takes
// to be whole again at the first and the last frame, which are the idle's; so the figure gathers
// itself in towards its highest moment, and neither shrinks nor grows at once.
std::vector<double> scales_within(double headroom, const std::vector<double>& reaches,
                                  double step = 0.03);

// The same for an action whose frames `paint` draws at full size about the soles, which lie
// `soles_below_origin` under the animation's origin. Only an action whose canvas has more room
// above the soles than the headroom can reach too high, and only its frames are painted twice.
std::vector<double> scales_for(const Animation& animation, double headroom,
                               const std::function<void(Canvas&, int frame)>& paint);

}  // namespace lanchuan::pack
