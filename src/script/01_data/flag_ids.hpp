// The rows of `o_flag`. Each counts how far one thread of the story has come, from 0.
#pragma once

#include <cstdint>

namespace lanchuan {

enum class FlagId : std::uint32_t {};

namespace flag {

inline constexpr FlagId 武当派{0x10070001};
inline constexpr FlagId 华山派{0x10070002};  // the cliff retreat and the master's test
inline constexpr FlagId 衡山{0x10070003};
inline constexpr FlagId 恒山{0x10070004};
inline constexpr FlagId 昆仑派{0x10070005};
inline constexpr FlagId 无量山洞{0x10070006};
inline constexpr FlagId 剑冢{0x10070007};
inline constexpr FlagId 万劫谷{0x10070008};
inline constexpr FlagId 天龙寺{0x10070009};
inline constexpr FlagId 仪琳{0x1007000a};
inline constexpr FlagId 田伯光{0x1007000b};
inline constexpr FlagId 林平之{0x1007000c};
inline constexpr FlagId 岳不群{0x1007000d};
inline constexpr FlagId 令狐冲{0x1007000e};
inline constexpr FlagId 岳灵珊{0x1007000f};
inline constexpr FlagId 五岳掌门{0x10070010};
inline constexpr FlagId 左右互搏{0x10070011};
inline constexpr FlagId 侠客岛{0x10070012};
inline constexpr FlagId 左冷禅{0x10070013};
inline constexpr FlagId 破庙{0x10070014};
inline constexpr FlagId 明教{0x10070015};
inline constexpr FlagId 黑木崖{0x10070016};
inline constexpr FlagId 衙门{0x10070017};
inline constexpr FlagId 少林弃徒{
    0x10070018};  // 1 once the sect has cast her out, as are the last two
inline constexpr FlagId 阿紫{0x10070019};
inline constexpr FlagId 乔峰{0x1007001a};
inline constexpr FlagId 逍遥二女{0x1007001b};
inline constexpr FlagId 打墨叟{0x1007001c};
inline constexpr FlagId 拜墨叟{0x1007001d};
inline constexpr FlagId 华山弃徒{0x1007001e};
inline constexpr FlagId 武当弃徒{0x1007001f};

}  // namespace flag
}  // namespace lanchuan
