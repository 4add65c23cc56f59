/*
 * Collects the children that a layout component will place and writes their corners. Writes go
 * through SetObjAttr, so a repeated layout leaves settled values untouched.
 */
#include "ui/components/placement.hpp"

#include "ui/node_services.hpp"

namespace lanchuan {

std::vector<Node*> gather_children(const Node& parent, Gathering how) {
  std::vector<Node*> gathered;
  gathered.reserve(parent.children().size());
  for (const NodeRef& child : parent.children()) {
    // A hidden child that is skipped keeps its own pivot and anchor.
    if (!child->visible() && !how.with_hidden) continue;
    if (!how.keep_pivots) {
      GF::SetObjAttr(*child, Property::pivotX, 0);
      GF::SetObjAttr(*child, Property::pivotY, 1);
    }
    if (!how.keep_anchors) GF::SetObjAttr(*child, Anchor::top_left);
    gathered.push_back(child.get());
  }
  return gathered;
}

void place_child(Node& child, Point corner) {
  GF::SetObjAttr(child, Property::x, corner.x);
  GF::SetObjAttr(child, Property::y, corner.y);
}

}  // namespace lanchuan
