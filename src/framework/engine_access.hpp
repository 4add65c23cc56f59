// The current game's engine, with its callbacks and its errors going through the framework.
#pragma once

#include "platform/engine.hpp"

namespace lanchuan::GF {

Engine& engine();

inline NodeRef make_node(NodeKind kind) { return Node::make(engine(), kind); }

}  // namespace lanchuan::GF
