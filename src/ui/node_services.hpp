// Small services on nodes, for the components that lay them out.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan::GF {

// With the node's own scale but not its parents', so a mirrored node measures negative.
inline double GetObjRealWidth(const Node& node) { return node.width() * node.scaleX(); }
inline double GetObjRealHeight(const Node& node) { return node.height() * node.scaleY(); }

// Writes only a value that differs, so an unchanged one ends no tween and reports no bounds.
inline void SetObjAttr(Node& node, Property property, double value) {
  if (node.get(property) != value) node.set(property, value);
}
inline void SetObjAttr(Node& node, Anchor anchor) {
  if (node.anchor() != anchor) node.set_anchor(anchor);
}

}  // namespace lanchuan::GF
