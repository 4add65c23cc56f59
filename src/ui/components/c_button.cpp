/*
 * Defines two buttons: one hands its clicks to a single operation shared through GF::state, the
 * other counts in `down` how often the pointer crosses its edge.
 */
#include "ui/components/c_button.hpp"

#include "framework/runtime.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"

namespace lanchuan {
namespace {

struct ClickOfAllButtons {
  c_button::Click operation;
};

}  // namespace

// An empty operation makes clicks do nothing.
void c_button::set_click(Click operation) {
  GF::state<ClickOfAllButtons>().operation = std::move(operation);
}

void c_button::click(Node& tar) {
  // A copy, since the operation may replace itself.
  if (const Click operation = GF::state<ClickOfAllButtons>().operation) operation(*this, tar);
}

void c_button::rollOver(Node& tar) {
  if (follows_pointer(tar)) set_state(ButtonState::hover);
}

void c_button::mouseUp(Node&) { release(true); }

namespace common {

void c_button::init() {
  Button::init();
  down = 1;
}

void c_button::update() {
  // Hovering alone raises the count too, so it returns to 1 between presses.
  if (state() != ButtonState::pressed && !node().engine().input().is_button_held()) down = 1;
}

void c_button::rollOver(Node& tar) {
  // Counted before the early return, to stay paired with rollOut. Pressed elsewhere and dragged
  // in, 1 becomes 2, and the release toggles nothing.
  ++down;
  if (!follows_pointer(tar)) return;
  set_state(tar.engine().input().is_button_held() ? ButtonState::pressed : ButtonState::hover);
}

void c_button::rollOut(Node& tar) {
  --down;
  Button::rollOut(tar);
}

void c_button::mouseDown(Node& tar) {
  Button::mouseDown(tar);
  down = 1;
}

void c_button::mouseUp(Node&) { release(down == 1); }

}  // namespace common
}  // namespace lanchuan
