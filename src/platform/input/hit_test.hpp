// Finding the node under a point.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

// The highest visible node of the tree that takes pointer input at the point, which is given in the
// frame of the root's parent; null if there is none. A node is hit where it is drawn, whatever its
// alpha, and outside its parent too unless a mask clips it.
NodeRef node_under(const NodeRef& root, Point point);

}  // namespace lanchuan
