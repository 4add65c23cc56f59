// The game's music and sound effects.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace music {

inline constexpr ResourceId 开始菜单{0x49000028};
inline constexpr ResourceId 琴箫合奏{0x49000024};

}  // namespace music

namespace sound {

// The interface and the story.
inline constexpr ResourceId 按钮{0x4900000e};
inline constexpr ResourceId 标题{0x4900000f};
inline constexpr ResourceId 翻页{0x49001003};
inline constexpr ResourceId 休息{0x49000025};
inline constexpr ResourceId 开战{0x49000010};
inline constexpr ResourceId 胜利{0x4900001c};
inline constexpr ResourceId 落败{0x4900001d};
inline constexpr ResourceId 获得{0x4900001a};
inline constexpr ResourceId 离去{0x49000023};  // a departure, or a failure
inline constexpr ResourceId 惊吓{0x4900000c};
inline constexpr ResourceId 病榻{0x49000011};

// Blows.
inline constexpr ResourceId 攻击{0x49000001};
inline constexpr ResourceId 拳{0x49000019};
inline constexpr ResourceId 重击{0x49000015};
inline constexpr ResourceId 刀剑{0x49000007};
inline constexpr ResourceId 突刺{0x49000006};
inline constexpr ResourceId 扑击{0x49000013};
inline constexpr ResourceId 掌风{0x49000030};
inline constexpr ResourceId 指力{0x49000031};
inline constexpr ResourceId 剑气{0x49000032};
inline constexpr ResourceId 暗器{0x49000033};
inline constexpr ResourceId 棍棒{0x49000034};
inline constexpr ResourceId 龙吟{0x49000035};

// Inner arts.
inline constexpr ResourceId 运功{0x49000036};
inline constexpr ResourceId 寒冰{0x49000037};
inline constexpr ResourceId 烈焰{0x49000038};
inline constexpr ResourceId 毒雾{0x49000039};
inline constexpr ResourceId 吸取{0x4900003a};
inline constexpr ResourceId 疗伤{0x4900003b};

// Beasts.
inline constexpr ResourceId 雕鸣{0x49000005};
inline constexpr ResourceId 虎啸{0x49000008};
inline constexpr ResourceId 蛙鸣{0x49000020};
inline constexpr ResourceId 猿啼{0x49000029};
inline constexpr ResourceId 蛇嘶{0x4900003c};

}  // namespace sound
}  // namespace lanchuan
