/*
 * Records where the node's centre line lies on the stage and draws a quad between each two
 * neighbouring records. `advance` adds and expires these rungs in stage coordinates. `triangles`
 * maps them back into the node's own, so the ribbon stays put while the node moves on.
 */
#include "platform/effect/trail.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace lanchuan {

void Trail::advance() {
  const double now = node().engine().time(), middle = node().width() / 2;
  const Transform to_stage = node().to_stage();
  const Rung here{to_stage({middle, 0}), to_stage({middle, node().height()}), now};
  // A line at rest renews its last rung, which keeps that end fresh and adds no empty quads.
  if (!rungs_.empty() && rungs_.back().bottom == here.bottom && rungs_.back().top == here.top) {
    rungs_.pop_back();
  }
  rungs_.push_back(here);
  if (rungs_.size() > 1) node().engine().looks_changed(node());
  while (rungs_.size() > 1 && now - rungs_.front().time >= times_.life) rungs_.pop_front();
}

Triangles Trail::triangles() const {
  Triangles drawn{node().img()};
  const std::optional<Transform> from_stage = node().to_stage().inverse();
  if (!from_stage || times_.life <= 0) return drawn;
  const auto vertex = [&](const Rung& rung, Point Rung::*end) {
    const double life_left = times_.life - (node().engine().time() - rung.time);
    // With a fade of 200, a rung with 100 left gets strength 0.5.
    const double strength = times_.fade > 0 ? std::clamp(life_left / times_.fade, 0.0, 1.0) : 1;
    return EffectVertex{.position = (*from_stage)(rung.*end),
                        .uv = {life_left / times_.life, end == &Rung::top ? 0.0 : 1.0},
                        .alpha = 255 * strength};
  };
  for (std::size_t index = 1; index < rungs_.size(); ++index) {
    const Rung &older = rungs_[index - 1], &newer = rungs_[index];
    drawn.add_quad({vertex(older, &Rung::bottom), vertex(newer, &Rung::bottom),
                    vertex(newer, &Rung::top), vertex(older, &Rung::top)});
  }
  return drawn;
}

}  // namespace lanchuan
