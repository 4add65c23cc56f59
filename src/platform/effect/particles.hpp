// A particle node: copies of its picture stream from its centre, fading as they go.
#pragma once

#include "platform/node/node_effect.hpp"

namespace lanchuan {

struct ParticleRules {
  double start_width = 0, start_height = 0;
  double start_alpha = 255;
  int total = 0;     // in flight at any time
  double speed = 0;  // logical pixels a second
};

class Particles final : public EffectClass<Particles> {
 public:
  using EffectClass::EffectClass;

  const ParticleRules& rules() const { return rules_; }
  void set_rules(const ParticleRules& rules);

  void advance() override;
  Triangles triangles() const override;

 private:
  ParticleRules rules_;
};

}  // namespace lanchuan
