/*
 * Searches the tree by mapping the point into each visited node's own frame, and tries the
 * children before the node itself, so that a child drawn over its parent wins.
 */
#include "platform/input/hit_test.hpp"

#include <algorithm>

#include "platform/node/draw_order.hpp"

namespace lanchuan {
namespace {

// Nothing for a node that is scaled flat.
std::optional<Point> in_own_frame(const Node& node, Point in_parent) {
  const std::optional<Transform> inwards = node.to_parent().inverse();
  if (!inwards) return std::nullopt;
  return (*inwards)(in_parent);
}

bool box_holds(const Node& node, std::optional<Point> own) {
  const auto [width, height] = node.size();
  return own && Edges{0, width, 0, height}.contains(*own);
}

}  // namespace

NodeRef node_under(const NodeRef& root, Point point) {
  if (!root->visible() || (!root->mouseEnabled() && root->children().empty())) return nullptr;
  const std::optional<Point> own = in_own_frame(*root, point);
  if (!own) return nullptr;

  const DrawOrder children(*root);
  auto child = std::ranges::find_if(children, [&](const NodeRef& node) {
    return clips_later_siblings(*node) && !box_holds(*node, in_own_frame(*node, *own));
  });
  // Goes from the last drawn child back, starting just before the first mask that misses the
  // point: with that mask at index 2 of 5, only 1 and 0 are tried.
  while (child != children.begin()) {
    if (NodeRef hit = node_under(*--child, *own)) return hit;
  }
  return root->mouseEnabled() && box_holds(*root, own) ? root : nullptr;
}

}  // namespace lanchuan
