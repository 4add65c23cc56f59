#include "platform/input/input.hpp"

#include <cstdlib>
#include <utility>

#include "platform/engine.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/text/node_text.hpp"
#include "platform/web/web_views.hpp"

namespace lanchuan {
namespace {

bool is_editable(const Node& node) {
  return node.kind() == NodeKind::text && node.typesetting().editable();
}

bool is_printable(char code) { return code >= ' ' && code <= '~'; }

void forget_unless_shown(std::weak_ptr<Node>& held) {
  if (const NodeRef node = held.lock(); node && !node->is_shown()) held.reset();
}

}  // namespace

void Input::deliver_frame() {
  follow_stage();
  for (Turn turn = Turn::goes_on; turn == Turn::goes_on && !waiting_.empty();) {
    const InputEvent event = std::move(waiting_.front());
    waiting_.pop_front();
    turn = std::visit([this](const auto& one) { return serve(one); }, event);
    engine_.settle();
    follow_stage();
  }
}

NodeRef Input::hit_test(Point point) const {
  // What sticks out of the stage is not drawn.
  if (!engine_.stage()->rect().contains(point)) return nullptr;
  if (engine_.web_views().under(point)) return nullptr;
  return node_under(engine_.stage(), point);
}

Point Input::displacement() const {
  const Point from = press_point_.value_or(pointer_);
  return {pointer_.x - from.x, pointer_.y - from.y};
}

void Input::capture(Node& node) {
  // With no release to come, nothing would end it.
  if (!is_button_held()) return;
  captor_ = node.ref();
  hover_revision_.reset();
}

void Input::release_capture() {
  captor_.reset();
  hover_revision_.reset();
}

void Input::focus(const NodeRef& field) {
  focused_ = field;
  update_caret();
}

NodeRef Input::focused_field() const {
  const NodeRef field = focused_.lock();
  return field && field->is_shown() && is_editable(*field) ? field : nullptr;
}

Input::Turn Input::serve(const PointerMoved& event) {
  move_pointer(event.at);
  return Turn::goes_on;
}

Input::Turn Input::serve(const PointerLeft&) {
  pointer_present_ = false;
  hover_revision_.reset();
  return Turn::goes_on;
}

Input::Turn Input::serve(const ButtonPressed& event) {
  // A release that the window never saw has left the last press unfinished.
  if (std::exchange(press_point_, std::nullopt)) release_capture();
  move_pointer(event.at);
  press_point_ = event.at;
  const NodeRef tar = hovered_.lock();
  pressed_ = tar;

  focus(tar && is_editable(*tar) ? tar : nullptr);
  if (const NodeRef field = focused_field()) {
    const Transform inwards = field->to_stage().inverse().value_or(Transform());
    field->typesetting().place_caret(inwards(event.at));
  }
  send(tar, &Component::mouseDown);
  return Turn::goes_on;
}

Input::Turn Input::serve(const ButtonReleased& event) {
  move_pointer(event.at);
  // The press was made outside the window.
  if (!std::exchange(press_point_, std::nullopt)) return Turn::goes_on;

  // Asked first, since `mouseUp` may give a button a picture of another size.
  const NodeRef released_on = hit_test(event.at);
  send(hovered_.lock(), &Component::mouseUp);
  release_capture();
  forget_unless_shown(pressed_);
  if (std::exchange(pressed_, {}).lock() == released_on) send(released_on, &Component::click);
  return Turn::over;
}

Input::Turn Input::serve(const WheelTurned& event) {
  move_pointer(event.at);
  if (WebView* view = engine_.web_views().under(event.at)) view->turn_wheel(event.steps);
  const NodeRef tar = hovered_.lock();
  for (int step = 0; step < std::abs(event.steps); ++step) {
    send(tar, event.steps > 0 ? &Component::mouseWheelUp : &Component::mouseWheelDown);
  }
  return Turn::goes_on;
}

Input::Turn Input::serve(const KeyPressed& event) {
  // The field gets the character itself as entered text.
  if (const NodeRef field = focused_field()) {
    if (is_printable(event.code) || field->typesetting().composing()) return Turn::goes_on;
  }
  for (const NodeRef& root : std::vector(engine_.stage()->children())) {
    engine_.deliver(*root, [&](Component& component) {
      component.keyDown(*root, {&event.code, 1});
    });
  }
  return Turn::over;
}

Input::Turn Input::serve(const TextEntered& event) {
  if (const NodeRef field = focused_field()) field->typesetting().insert(event.text);
  return Turn::goes_on;
}

Input::Turn Input::serve(const TextComposed& event) {
  if (const NodeRef field = focused_field()) {
    field->typesetting().set_composition(event.text, event.cursor);
  }
  return Turn::goes_on;
}

Input::Turn Input::serve(const EditKeyPressed& event) {
  if (const NodeRef field = focused_field()) field->typesetting().edit(event.key);
  return Turn::goes_on;
}

// Every pointer event passes here, so a button sees `rollOver` even if no move came before a press.
void Input::move_pointer(Point to) {
  const bool moved = !std::exchange(pointer_present_, true) || to != pointer_;
  if (moved) {
    movement_ = {to.x - pointer_.x, to.y - pointer_.y};
    pointer_ = to;
    hover_revision_.reset();
  }
  update_hover();
  if (!moved) return;
  send(hovered_.lock(), &Component::mouseMove);
  // The move may have been the one that captured the pointer.
  if (!hover_revision_) update_hover();
}

// Nodes come, go and move under a pointer that lies still.
void Input::follow_stage() {
  forget_unless_shown(pressed_);
  forget_unless_shown(captor_);
  update_hover();
  update_caret();
}

// A captor counts as hovered, so the row on which a drag began does not stay pressed.
void Input::update_hover() {
  if (std::exchange(hover_revision_, engine_.revision()) == engine_.revision()) return;
  NodeRef now = captor_.lock();
  if (!now && pointer_present_) now = hit_test(pointer_);
  const NodeRef before = std::exchange(hovered_, now).lock();
  if (before == now) return;
  send(before, &Component::rollOut);
  send(now, &Component::rollOver);
}

void Input::update_caret() {
  const NodeRef now = focused_field();
  const NodeRef before = std::exchange(showing_caret_, now).lock();
  if (before == now) return;
  if (before) before->typesetting().set_focused(false);
  if (now) now->typesetting().set_focused(true);
}

void Input::send(const NodeRef& tar, void (Component::*callback)(Node&)) {
  if (tar) engine_.bubble(*tar, [&](Component& component) { (component.*callback)(*tar); });
}

}  // namespace lanchuan
