// Turns what the player does into the components' pointer and key callbacks, and edits the field
// that has the focus.
//
// Events wait in order until the engine's frame serves them. The pointer's state is that of the
// event being delivered, not of the latest one posted.
#pragma once

#include <deque>

#include "platform/input/input_event.hpp"
#include "platform/node/component.hpp"

namespace lanchuan {

class Engine;

class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}

  void post(InputEvent event) { waiting_.push_back(std::move(event)); }
  bool has_waiting_events() const { return !waiting_.empty(); }

  // Serves the waiting events up to the first release or key. The rest wait for the next frame, so
  // that the programs have answered one click before they meet another.
  void deliver_frame();

  // The highest node that takes pointer input at a point of the stage, or null.
  NodeRef hit_test(Point point) const;

  bool is_button_held() const { return press_point_.has_value(); }
  Point pointer() const { return pointer_; }
  // Since the previous move.
  Point movement() const { return movement_; }
  // From where the button went down; none while it is up.
  Point displacement() const;

  // Sends all pointer events to the node until the button goes up or the node is no longer shown.
  void capture(Node& node);
  void release_capture();
  // The press in progress will not end in a click.
  void cancel_click() { pressed_.reset(); }

  // Null takes the focus away. A press gives it to an editable text, and takes it anywhere else.
  void focus(const NodeRef& field);
  // Null unless the field is shown and editable. While there is one, printable keys are its own.
  NodeRef focused_field() const;

 private:
  enum class Turn { goes_on, over };
  Turn serve(const PointerMoved& event);
  Turn serve(const PointerLeft& event);
  Turn serve(const ButtonPressed& event);
  Turn serve(const ButtonReleased& event);
  Turn serve(const WheelTurned& event);
  Turn serve(const KeyPressed& event);
  Turn serve(const TextEntered& event);
  Turn serve(const TextComposed& event);
  Turn serve(const EditKeyPressed& event);

  void move_pointer(Point to);
  void follow_stage();
  void update_hover();
  void update_caret();
  void send(const NodeRef& tar, void (Component::*callback)(Node&));

  Engine& engine_;
  std::deque<InputEvent> waiting_;

  Point pointer_;
  Point movement_;
  bool pointer_present_ = false;
  std::optional<Point> press_point_;
  // The engine's revision for which `hovered_` was found; nothing once it must be found again.
  std::optional<std::uint64_t> hover_revision_;

  // Weak, since a callback or a program may drop any of them.
  std::weak_ptr<Node> hovered_;
  std::weak_ptr<Node> pressed_;
  std::weak_ptr<Node> captor_;
  std::weak_ptr<Node> focused_;
  std::weak_ptr<Node> showing_caret_;
};

}  // namespace lanchuan
