// The pictures in the resource folder, by identifier.
#pragma once

#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Engine;

class Images {
 public:
  explicit Images(Engine& engine);

  // In logical pixels; nothing for a picture that is missing or broken.
  std::optional<Size> size_of(ResourceId id);
};

}  // namespace lanchuan
