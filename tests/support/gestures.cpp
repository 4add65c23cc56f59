/*
 * Turns gestures into input events aimed at a target, posts them to the engine's input and runs
 * frames until none is waiting. Everything ends in perform(), so a gesture has been delivered by
 * the time it returns, and the next one can build on the pointer position it left.
 */
#include "support/gestures.hpp"

namespace lanchuan {

Gestures& Gestures::click(const Target& target) {
  // Aimed once, so that press and release hit the same point even if the target moves.
  const Point at = target.aim(engine_);
  return perform({ButtonPressed{at}, ButtonReleased{at}});
}

Gestures& Gestures::hover(const Target& target) {
  return perform({PointerMoved{target.aim(engine_)}});
}

Gestures& Gestures::drag(const Target& target, Point by) {
  constexpr int steps = 10;
  button_down(target);
  // Each step is delivered before the next: a drag by {100, 50} makes ten moves of {10, 5}.
  for (int step = 0; step < steps; ++step) move_by({by.x / steps, by.y / steps});
  return button_up();
}

Gestures& Gestures::wheel(const Target& target, int steps) {
  return perform({WheelTurned{target.aim(engine_), steps}});
}

Gestures& Gestures::button_down(const Target& target) {
  return perform({ButtonPressed{target.aim(engine_)}});
}

Gestures& Gestures::move_by(Point by) {
  const Point from = engine_.input().pointer();
  return hover(Point{from.x + by.x, from.y + by.y});
}

Gestures& Gestures::button_up() { return perform({ButtonReleased{engine_.input().pointer()}}); }

Gestures& Gestures::press_key(char code) { return perform({KeyPressed{code}}); }

Gestures& Gestures::press_key(Edit key) { return edit_field(EditKeyPressed{key}); }

Gestures& Gestures::type(std::string_view text) {
  return edit_field(TextEntered{std::string(text)});
}

Gestures& Gestures::perform(std::initializer_list<InputEvent> events) {
  // All are posted before the first frame runs, so a press and its release wait together.
  for (const InputEvent& event : events) engine_.input().post(event);
  while (engine_.input().has_waiting_events()) run_frame_();
  return *this;
}

Gestures& Gestures::edit_field(const InputEvent& event) {
  // Checked before posting, so a refused key or text leaves nothing in the queue.
  if (!engine_.input().focused_field()) throw PlayError("no field has the focus: click one first");
  return perform({event});
}

}  // namespace lanchuan
