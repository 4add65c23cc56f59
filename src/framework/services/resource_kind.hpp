// The kind of a resource file as a word, for tools.
#pragma once

#include <string_view>

#include "platform/resource/resource_id.hpp"

namespace lanchuan::GF {

// "mcf", "swf", "png" or "cpp"; the other kinds are "undefined".
inline std::string_view get_obj_type(ResourceId id) {
  switch (kind_of(id)) {
    case 0x2:
    case 0x3:
    case 0x5:
    case 0xd: return extension_of(id)->substr(1);
    default: return "undefined";
  }
}

}  // namespace lanchuan::GF
