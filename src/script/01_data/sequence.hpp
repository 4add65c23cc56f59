// What a fighter does in one move: timed steps that animate it, play an effect and a sound, and
// mark the moment at which the damage is settled.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <memory>
#include <optional>

#include "platform/resource/resource_id.hpp"
#include "script/01_data/resources/moves.hpp"

namespace lanchuan {

class Table;

struct Step {
  enum class Kind { 播放人物动作, 播放光影, 播放音效, 显示伤害 };
  Kind kind{};
  int at = 0;  // milliseconds from the start of the sequence
  std::int64_t argument = 0;
};

namespace step {

constexpr Step animate(int action) { return {Step::Kind::播放人物动作, 0, action}; }
constexpr Step effect(int at, Effect effect) {
  return {Step::Kind::播放光影, at, static_cast<int>(effect)};
}
constexpr Step sound(int at, ResourceId sound) {
  return {Step::Kind::播放音效, at, bits_of(sound)};
}
constexpr Step damage(int at) { return {Step::Kind::显示伤害, at}; }

}  // namespace step

class Sequence {
 public:
  constexpr Sequence() = default;
  constexpr Sequence(std::initializer_list<Step> steps) {
    for (const Step& step : steps) add(step);
  }

  // After every step that is no later.
  constexpr void add(const Step& step) {
    std::size_t place = count_++;
    for (; place > 0 && steps_.at(place - 1).at > step.at; --place)
      steps_.at(place) = steps_[place - 1];
    steps_.at(place) = step;
  }

  constexpr const Step* begin() const { return steps_.data(); }
  constexpr const Step* end() const { return steps_.data() + count_; }
  constexpr bool empty() const { return count_ == 0; }

  // The fighter's action and the time of the damage point; 0 where there is none.
  constexpr Move move() const {
    Move move{0};
    for (const Step& step : *this) {
      if (step.kind == Step::Kind::播放人物动作) move.action = static_cast<int>(step.argument);
      if (step.kind == Step::Kind::显示伤害) move.strikes_at = step.at;
    }
    return move;
  }

  // The list of call specs that a row holds; null for an empty sequence.
  std::shared_ptr<Table> to_list() const;

 private:
  std::array<Step, 6> steps_{};
  std::size_t count_ = 0;
};

// The usual shape: the move, with its effect and its sound leading up to the blow.
constexpr Sequence strike(Move move, ResourceId sound, std::optional<Effect> effect = {}) {
  const int lead_in = std::max(0, move.strikes_at - effect_lead);
  Sequence sequence{step::animate(move.action), step::sound(lead_in, sound),
                    step::damage(move.strikes_at)};
  if (effect) sequence.add(step::effect(lead_in, *effect));
  return sequence;
}

}  // namespace lanchuan
