// Behaviour attached to a node. The engine calls it on input, on every frame, and when bounds
// change or a frame action ends. Callbacks run outside every coroutine and must not wait.
//
// A pointer callback or `onFrameEnd` goes to the components of the node concerned, `tar`, and then
// to those of each of its ancestors. `keyDown` goes to the roots of the screens.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

class Component;
class Node;
using ComponentRef = std::shared_ptr<Component>;
using NodeRef = std::shared_ptr<Node>;

class Component : public Object {
 public:
  // A copy with the same field values, attached to nothing. `type_name` is the class's name.
  virtual ComponentRef clone() const = 0;

  // The node that it is attached to; null if there is none, or if the node is gone.
  NodeRef obj() const { return node_.lock(); }

  // Once, when the screen that holds it is complete.
  virtual void init() {}
  // Every frame while it is on the stage, shown or hidden.
  virtual void update() {}
  // Its screen is leaving the stage.
  virtual void close() {}
  // The node's size changed, or a child was added, removed, moved, resized, shown or hidden.
  virtual void boundUpdated() {}
  // An operation called by name on every component of a node.
  virtual void message(std::string_view /*operation*/) {}

  virtual void click(Node& /*tar*/) {}
  virtual void mouseDown(Node& /*tar*/) {}
  virtual void mouseUp(Node& /*tar*/) {}
  virtual void mouseMove(Node& /*tar*/) {}
  virtual void rollOver(Node& /*tar*/) {}
  virtual void rollOut(Node& /*tar*/) {}
  virtual void mouseWheelUp(Node& /*tar*/) {}
  virtual void mouseWheelDown(Node& /*tar*/) {}
  // The first byte of `info` is the key code.
  virtual void keyDown(Node& /*tar*/, std::string_view /*info*/) {}
  virtual void onFrameEnd(Node& /*tar*/, int /*id*/) {}

  // The fields that a tween can animate, by name. The default knows none and raises an error.
  virtual double read_field(std::string_view field) const;
  virtual void write_field(std::string_view field, double value);

 protected:
  // Its node, which is alive for as long as a callback runs.
  Node& node() const;

  // For the setter of such a field: a write ends the field's tween, as with a node's property.
  void field_written(std::string_view field);

 private:
  friend class Node;
  std::weak_ptr<Node> node_;
};

}  // namespace lanchuan
