// The game's frame lists.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace frame_list {

inline constexpr ResourceId scene_effects{0x33000001};
inline constexpr ResourceId wait_arrow{0x33000002};
inline constexpr ResourceId title{0x33000003};
inline constexpr ResourceId menu_scroll{0x33000004};
inline constexpr ResourceId encounter{0x33000005};
inline constexpr ResourceId rare_encounter{0x33000006};
inline constexpr ResourceId fighters{0x33001001};
inline constexpr ResourceId effects{0x33001002};

}  // namespace frame_list

// The actions of `scene_effects`. All of them end.
enum class SceneEffect {
  demonstration = 0,
  blow = 1,
  blade_stroke = 2,
  brewing = 3,
  healing = 4,
  smelting = 5,
  victory = 101,
  defeat = 102,
};

}  // namespace lanchuan
