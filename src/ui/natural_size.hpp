// The size at which a resource is shown unstretched.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

// Of a picture, or of the frame that a frame list opens with. Nothing for any other resource.
std::optional<Size> natural_size(Engine& engine, ResourceId id);

// Gives the node that width and that height, each only if it is known and positive.
void take_natural_size(Node& node, ResourceId id);

}  // namespace lanchuan
