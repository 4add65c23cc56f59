// The rows of `o_common_actionlist`: how a person in a scene enters, leaves or starts.
#pragma once

#include <cstdint>

namespace lanchuan {

enum class PresetId : std::uint32_t {};

namespace preset {

inline constexpr PresetId 静止{0x10020001};
inline constexpr PresetId 震动{0x10020002};
inline constexpr PresetId 从左移入{0x10020003};
inline constexpr PresetId 从右移入{0x10020004};
inline constexpr PresetId 从上移入{0x10020005};
inline constexpr PresetId 从下移入{0x10020006};
inline constexpr PresetId 向左移出{0x10020007};
inline constexpr PresetId 向右移出{0x10020008};
inline constexpr PresetId 向上移出{0x10020009};
inline constexpr PresetId 向下移出{0x1002000a};
inline constexpr PresetId 淡入{0x1002000b};
inline constexpr PresetId 淡出{0x1002000c};

}  // namespace preset
}  // namespace lanchuan
