// Which sibling lies above which, and what a mask clips. Drawing and hit testing both follow this,
// so the player hits what she sees.
#pragma once

#include <span>

#include "platform/node/node.hpp"

namespace lanchuan {

// A node's children from the lowest to the highest, hidden ones included: by `topmost`, and among
// equals in the order of the tree. It is valid until the children change.
class DrawOrder {
 public:
  explicit DrawOrder(const Node& parent);
  DrawOrder(const DrawOrder&) = delete;

  auto begin() const { return nodes_.begin(); }
  auto end() const { return nodes_.end(); }

 private:
  std::vector<NodeRef> sorted_;  // empty where the tree's order will do, as it nearly always does
  std::span<const NodeRef> nodes_;
};

// True for a mask that is in force. Its box clips every sibling after it in the drawing order, with
// their subtrees; where there are several, each of them clips.
inline bool clips_later_siblings(const Node& node) { return node.looks().mask && node.visible(); }

}  // namespace lanchuan
