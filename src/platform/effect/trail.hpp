// A trail node: a ribbon of its picture, swept by its upright centre line as it moves on the stage.
#pragma once

#include <deque>

#include "platform/node/node_effect.hpp"

namespace lanchuan {

// In milliseconds. A piece of the ribbon lasts for `life`, and fades over the last `fade` of that.
struct TrailTimes {
  double life = 0, fade = 0;
};

class Trail final : public EffectClass<Trail> {
 public:
  using EffectClass::EffectClass;

  const TrailTimes& times() const { return times_; }
  void set_times(const TrailTimes& times) { times_ = times; }

  void advance() override;
  Triangles triangles() const override;

 private:
  // Where the line lay on the stage, and when it was last there.
  struct Rung {
    Point bottom, top;
    double time;
  };

  TrailTimes times_;
  std::deque<Rung> rungs_;  // the oldest first
};

}  // namespace lanchuan
