// A player's mouse and keyboard. Each gesture goes through the real input and hit testing, and runs
// frames until all of it has been delivered: as a rule one. Calls chain.
#pragma once

#include <functional>

#include "platform/input/input.hpp"
#include "support/target.hpp"

namespace lanchuan {

class Gestures {
 public:
  Gestures(Engine& engine, std::function<void()> run_frame)
      : engine_(engine), run_frame_(std::move(run_frame)) {}

  Gestures& click(const Target& target);
  Gestures& hover(const Target& target);
  // Presses, moves by that much to the right and upwards in ten steps, and releases.
  Gestures& drag(const Target& target, Point by);
  // Steps above 0 are upwards.
  Gestures& wheel(const Target& target, int steps);

  // The pieces of a click or a drag.
  Gestures& button_down(const Target& target);
  Gestures& move_by(Point by);
  Gestures& button_up();

  // `key::tab`, '1', 'C'.
  Gestures& press_key(char code);
  // These two raise a PlayError unless a field has the focus.
  Gestures& press_key(Edit key);
  Gestures& type(std::string_view text);

  // Any events, posted together.
  Gestures& perform(std::initializer_list<InputEvent> events);

 private:
  Gestures& edit_field(const InputEvent& event);

  Engine& engine_;
  std::function<void()> run_frame_;
};

}  // namespace lanchuan
