#include "platform/effect/particles.hpp"

#include <cmath>

#include "platform/engine.hpp"

namespace lanchuan {
namespace {

// Successive multiples of it spread evenly round the circle, without drawing on the game's dice.
constexpr double golden_angle = 2.399963229728653;

}  // namespace

void Particles::set_rules(const ParticleRules& rules) {
  rules_ = rules;
  node().engine().looks_changed(node());
}

void Particles::advance() {
  if (rules_.total > 0) node().engine().looks_changed(node());
}

// Each particle flies for a second and starts again, so its place follows from the time alone.
Triangles Particles::triangles() const {
  Triangles drawn{node().img()};
  const double seconds = node().engine().time() / 1000;
  for (int index = 0; index < rules_.total; ++index) {
    const double age = std::fmod(seconds + static_cast<double>(index) / rules_.total, 1);
    const double distance = rules_.speed * age, angle = index * golden_angle;
    const double left = (node().width() - rules_.start_width) / 2 + distance * std::cos(angle);
    const double bottom = (node().height() - rules_.start_height) / 2 + distance * std::sin(angle);
    drawn.add_box({left, left + rules_.start_width, bottom, bottom + rules_.start_height},
                  whole_picture, rules_.start_alpha * (1 - age));
  }
  return drawn;
}

}  // namespace lanchuan
