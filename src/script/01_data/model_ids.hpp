// The rows of `o_fight_model`. Several opponents may share one.
#pragma once

#include <cstdint>

namespace lanchuan {

// Gives each fight model a distinct compile-time id, so that other tables can name a row of the
// model table by constant instead of by number. The enum has no enumerators of its own. Its fixed
// underlying type lets a constant be brace-initialised from an integer, while a plain integer or
// another id enum does not convert to it implicitly. The opponent in the game record, for one,
// takes its model from here.
enum class ModelId : std::uint32_t {};

namespace model {

inline constexpr ModelId 主角{0x10030001};
inline constexpr ModelId 阿紫{0x10030002};
inline constexpr ModelId 白猿{0x10030003};
inline constexpr ModelId 市井汉{0x10030004};
inline constexpr ModelId 侠客岛主{0x10030005};
inline constexpr ModelId 老虎{0x10030006};
inline constexpr ModelId 东方不败{0x10030007};
inline constexpr ModelId 段延庆{0x10030008};
inline constexpr ModelId 剑派高手{0x10030009};
// The ids run on in hexadecimal, so 0x10030009 is followed by 0x1003000a, and 0x1003000f by
// 0x10030010.
inline constexpr ModelId 蟒蛇{0x1003000a};
inline constexpr ModelId 武僧{0x1003000b};
inline constexpr ModelId 老僧{0x1003000c};
inline constexpr ModelId 巨雕{0x1003000d};
inline constexpr ModelId 李莫愁{0x1003000e};
inline constexpr ModelId 李秋水{0x1003000f};
inline constexpr ModelId 朱蛤{0x10030010};
inline constexpr ModelId 少年剑客{0x10030011};
inline constexpr ModelId 师太{0x10030012};
inline constexpr ModelId 南海鳄神{0x10030013};
inline constexpr ModelId 毛贼{0x10030014};
inline constexpr ModelId 恶贼{0x10030015};
inline constexpr ModelId 恶霸{0x10030016};
inline constexpr ModelId 乔峰{0x10030017};
inline constexpr ModelId 任我行{0x10030018};
inline constexpr ModelId 墨叟{0x10030019};
inline constexpr ModelId 宋远桥{0x1003001a};
inline constexpr ModelId 唐文亮{0x1003001b};
inline constexpr ModelId 天山童姥{0x1003001c};
inline constexpr ModelId 刀客{0x1003001d};
inline constexpr ModelId 无名僧{0x1003001e};
inline constexpr ModelId 拳师{0x1003001f};
inline constexpr ModelId 官兵{0x10030020};
inline constexpr ModelId 杨过{0x10030021};
inline constexpr ModelId 五岳掌门{0x10030022};
inline constexpr ModelId 张无忌{0x10030023};
inline constexpr ModelId 周伯通{0x10030024};
inline constexpr ModelId 岳灵珊{0x10030025};

}  // namespace model
}  // namespace lanchuan
