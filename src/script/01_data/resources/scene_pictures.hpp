// The pictures of the scene and notification screens, and the places in them that both their
// painter and their definitions must know.
#pragma once

#include <string_view>

#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace picture {

inline constexpr ResourceId status_bar{0x56010041};
inline constexpr ResourceId menu_strip{0x56010042};
// Pale, to be tinted.
inline constexpr ResourceId bar_fill{0x56011037};

inline constexpr ResourceId caption_fade{0x56010040};
inline constexpr ResourceId level_up{0x56011047};

}  // namespace picture

// The icons of jump buttons.
namespace sign {

inline constexpr ResourceId 宅院{0x56010061};
inline constexpr ResourceId 衙门{0x56010062};
inline constexpr ResourceId 武馆{0x56010063};
inline constexpr ResourceId 酒楼{0x56010064};
inline constexpr ResourceId 医馆{0x56010065};

}  // namespace sign

inline constexpr Size status_bar_size{197, 77};
inline constexpr Size status_portrait_size{39, 49};
inline constexpr Point status_portrait_at{-67, 0};

inline constexpr Size menu_strip_size{202, 45};

struct MenuWord {
  std::string_view word;
  double left, right;  // from the strip's left edge
};
inline constexpr MenuWord menu_words[] = {
    {"人物", 0, 36},    {"武功", 37, 71},   {"物品", 72, 106},
    {"秘籍", 107, 137}, {"存档", 139, 173}, {"退出", 175, 202},
};

}  // namespace lanchuan
