/*
 * Views the parent's child list in place when it is already ordered; otherwise sorts and views a
 * copy, leaving the tree alone.
 */
#include "platform/node/draw_order.hpp"

#include <algorithm>

namespace lanchuan {

DrawOrder::DrawOrder(const Node& parent) : nodes_(parent.children()) {
  const auto topmost = [](const NodeRef& node) { return node->looks().topmost; };
  if (std::ranges::is_sorted(nodes_, {}, topmost)) return;
  sorted_ = parent.children();
  std::ranges::stable_sort(sorted_, {}, topmost);
  nodes_ = sorted_;
}

}  // namespace lanchuan
