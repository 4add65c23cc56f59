// What skeleton, particle, mesh and trail nodes hold beyond an ordinary node.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

class NodeEffect {
 public:
  virtual ~NodeEffect() = default;
  virtual std::unique_ptr<NodeEffect> clone(Node& owner) const = 0;
  // Moves on to the present game time.
  virtual void advance() = 0;
};

// The effect for the node's kind, or null. The node is still being constructed.
std::unique_ptr<NodeEffect> make_effect(Node& node);

}  // namespace lanchuan
