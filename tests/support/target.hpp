// How a test says what it means on the stage, and where a player would have to point to reach it.
#pragma once

#include <stdexcept>
#include <variant>

#include "platform/engine.hpp"

namespace lanchuan {

// The game could not be played as the test asked.
struct PlayError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One of:
//   "关闭"            the shown nodes of that name, and after them those that show that text
//   "v_info/关闭"     the same, anywhere below a node that the part before the slash names
//   a node
//   a point of the stage, with y upwards; see also `from_top_left`
// Of several nodes, the latest in the tree comes first.
class Target {
 public:
  Target(const char* words) : what_(std::string(words)) {}
  Target(std::string words) : what_(std::move(words)) {}
  Target(std::string_view words) : what_(std::string(words)) {}
  Target(NodeRef node) : what_(std::move(node)) {}
  Target(Point point) : what_(point) {}

  // The first shown node that it means, or null. A point means the node that it hits.
  NodeRef find(Engine& engine) const;
  // The same, but a PlayError says why there is none.
  NodeRef get(Engine& engine) const;

  // A point at which the pointer reaches it: its centre, unless only another part of it lies free.
  // A node that takes no input, such as a caption, is reached through the nearest ancestor that
  // does. A PlayError says what is in the way.
  Point aim(Engine& engine) const;

 private:
  // Hidden ones too, unless only the shown are wanted.
  std::vector<NodeRef> candidates(Engine& engine, bool shown_only) const;

  std::variant<std::string, NodeRef, Point> what_;
};

// The point as one measures it on a picture of the 640 × 480 stage.
constexpr Point from_top_left(double x, double y) { return {x, 480 - y}; }

// A text node's text without its style codes and line breaks.
std::string plain_text(const Node& node);
// Those of the subtree that are shown and not empty, in the order of the tree.
std::vector<std::string> shown_texts(Node& root);

// The screens and the texts on the stage, for the message of a failure.
std::string what_is_shown(Engine& engine);
// As "v_info/背景/关闭"; a node without a name stands as its index.
std::string path_of(const Node& node);

}  // namespace lanchuan
