// The icons of items and fighting styles. The rows of their tables say which is whose.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan::icon {

constexpr ResourceId numbered(std::uint32_t number) { return ResourceId{0x56030000 + number}; }

// What the heroine's own forging looks like.
inline constexpr ResourceId 自铸兵器 = numbered(0x36);
inline constexpr ResourceId 自铸防具 = numbered(0x3b);

}  // namespace lanchuan::icon
