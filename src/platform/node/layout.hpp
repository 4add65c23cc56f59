// The engine's own placing of a layout node's children, by the node's LayoutRules.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

void place_children(Node& layout);

}  // namespace lanchuan
