// The rows of `o_kungfu`, the fighting styles.
#pragma once

#include <cstdint>

namespace lanchuan {

enum class StyleId : std::uint32_t {};

namespace style {

// The plain attacks.
inline constexpr StyleId 拳掌攻击{0x10040001};
inline constexpr StyleId 剑术攻击{0x10040002};

// 拳
inline constexpr StyleId 形意拳{0x10040003};
inline constexpr StyleId 罗汉拳{0x10040004};
inline constexpr StyleId 空明拳{0x10040005};
inline constexpr StyleId 太极拳{0x10040006};
inline constexpr StyleId 七伤拳{0x10040007};
inline constexpr StyleId 自创武功{0x10040008};

// 掌
inline constexpr StyleId 铁掌{0x10040009};
inline constexpr StyleId 绵掌{0x1004000a};
inline constexpr StyleId 混元掌{0x1004000b};
inline constexpr StyleId 天山六阳掌{0x1004000c};
inline constexpr StyleId 黯然销魂掌{0x1004000d};
inline constexpr StyleId 降龙十八掌{0x1004000e};

// 指
inline constexpr StyleId 弹指神通{0x1004000f};
inline constexpr StyleId 一阳指{0x10040010};
inline constexpr StyleId 参合指{0x10040011};
inline constexpr StyleId 拈花指{0x10040012};
inline constexpr StyleId 葵花神针{0x10040013};
inline constexpr StyleId 六脉神剑{0x10040014};

// 剑
inline constexpr StyleId 五岳剑法{0x10040015};
inline constexpr StyleId 金蛇剑法{0x10040016};
inline constexpr StyleId 太极剑{0x10040017};
inline constexpr StyleId 玄铁剑法{0x10040018};
inline constexpr StyleId 独孤九剑{0x10040019};
inline constexpr StyleId 辟邪剑法{0x1004001a};

// 内
inline constexpr StyleId 吐纳术{0x1004001b};
inline constexpr StyleId 寒冰真气{0x1004001c};
inline constexpr StyleId 北冥神功{0x1004001d};
inline constexpr StyleId 九阳神功{0x1004001e};
inline constexpr StyleId 泼墨神功{0x1004001f};
inline constexpr StyleId 太玄经神功{0x10040020};

// The arts that spend an item.
inline constexpr StyleId 飞镖{0x10040021};
inline constexpr StyleId 生死符{0x10040022};
inline constexpr StyleId 金创药{0x10040023};
inline constexpr StyleId 小还丹{0x10040024};
inline constexpr StyleId 玉真散{0x10040025};
inline constexpr StyleId 九转熊蛇丸{0x10040026};

// The hidden arts, each of which takes the place of one tab's plain attack.
inline constexpr StyleId 野球拳{0x10040027};
inline constexpr StyleId 洗髓经{0x10040028};
inline constexpr StyleId 越女剑{0x10040029};
inline constexpr StyleId 大力金刚指{0x1004002a};
inline constexpr StyleId 冰蚕毒掌{0x1004002b};

}  // namespace style

}  // namespace lanchuan
