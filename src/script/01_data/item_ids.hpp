// The rows of `o_item`: four pages of sixteen.
#pragma once

#include <cstdint>

namespace lanchuan {

// Has no enumerators, so a plain integer doesn't convert to it by itself and each id is written
// with braces. The upper sixteen bits are the number under which `o_item` is registered, 0x1006;
// the lower sixteen are the row, from 1.
enum class ItemId : std::uint32_t {};

namespace item {

// 装备
inline constexpr ItemId 铁剑{0x10060001};
inline constexpr ItemId 金蛇剑{0x10060002};
inline constexpr ItemId 真武剑{0x10060003};
inline constexpr ItemId 倚天剑{0x10060004};
inline constexpr ItemId 玄铁剑{0x10060005};
inline constexpr ItemId 飞镖{0x10060006};
inline constexpr ItemId 生死符{0x10060007};
// Its row bears the name "空" and a bonus of 0, so a search for this constant's name among the row
// texts finds nothing.
inline constexpr ItemId 自铸兵器{0x10060008};
// Row and icon are separate numberings: this is row 0x09 with icon 0x11.
inline constexpr ItemId 布衣{0x10060009};
inline constexpr ItemId 铁甲{0x1006000a};
inline constexpr ItemId 软猬甲{0x1006000b};
inline constexpr ItemId 乌蚕衣{0x1006000c};
inline constexpr ItemId 自铸防具{0x1006000d};
inline constexpr ItemId 金丝背心{0x1006000e};
inline constexpr ItemId 君子剑{0x1006000f};
// The digits are hexadecimal, so this is row 16 and still on the first page: (16 − 1) / 16 = 0,
// the position of 装备 in `物品页`.
inline constexpr ItemId 打狗棒{0x10060010};

// 丹药
inline constexpr ItemId 金创药{0x10060011};
inline constexpr ItemId 小还丹{0x10060012};
inline constexpr ItemId 玉真散{0x10060013};
inline constexpr ItemId 大还丹{0x10060014};
inline constexpr ItemId 九转熊蛇丸{0x10060015};
inline constexpr ItemId 九花玉露丸{0x10060016};
inline constexpr ItemId 黑玉断续膏{0x10060017};
inline constexpr ItemId 腊八粥{0x10060018};
inline constexpr ItemId 豹胎易筋丸{0x10060019};
inline constexpr ItemId 莽牯朱蛤{0x1006001a};
inline constexpr ItemId 天山雪莲{0x1006001b};
inline constexpr ItemId 昆仑蟠桃{0x1006001c};
inline constexpr ItemId 菩斯曲蛇胆{0x1006001d};
inline constexpr ItemId 千年人参{0x1006001e};
inline constexpr ItemId 通犀地龙丸{0x1006001f};
inline constexpr ItemId 生生造化丹{0x10060020};

// 剧情
inline constexpr ItemId 金盆洗手帖{0x10060021};
inline constexpr ItemId 笑傲江湖谱{0x10060022};
inline constexpr ItemId 赏善罚恶令{0x10060023};
inline constexpr ItemId 五岳令{0x10060024};
inline constexpr ItemId 铁焰令{0x10060025};
inline constexpr ItemId 玉蜂浆{0x10060026};
inline constexpr ItemId 关外白酒{0x10060027};
inline constexpr ItemId 犀角杯{0x10060028};
inline constexpr ItemId 葡萄酒{0x10060029};
inline constexpr ItemId 夜光杯{0x1006002a};
inline constexpr ItemId 黑木令{0x1006002b};
inline constexpr ItemId 聚贤庄请帖{0x1006002c};
inline constexpr ItemId 圣火令{0x1006002d};
inline constexpr ItemId 华山论剑请帖{0x1006002e};
inline constexpr ItemId 溪山行旅图{0x1006002f};
inline constexpr ItemId 玲珑棋谱{0x10060030};

// 秘籍
inline constexpr ItemId 吐纳心法{0x10060031};
inline constexpr ItemId 华山心法{0x10060032};
inline constexpr ItemId 紫霞秘籍{0x10060033};
inline constexpr ItemId 武当心法{0x10060034};
inline constexpr ItemId 含沙射影{0x10060035};
inline constexpr ItemId 凌波微步{0x10060036};
inline constexpr ItemId 药王神篇{0x10060037};
inline constexpr ItemId 梯云纵{0x10060038};
inline constexpr ItemId 九阳真经{0x10060039};
inline constexpr ItemId 葵花宝典{0x1006003a};
inline constexpr ItemId 九阴真经{0x1006003b};
inline constexpr ItemId 公公剑谱{0x1006003c};
// A style and a kind of ultimate have this name too; the namespace `item` keeps them apart.
inline constexpr ItemId 北冥神功{0x1006003d};
inline constexpr ItemId 乾坤大挪移心法{0x1006003e};
inline constexpr ItemId 六脉神剑剑谱{0x1006003f};
// Row 0x40 is 64, which fills the fourth page. A row 65 would give (65 − 1) / 16 = 4, past 秘籍, the
// last member of `物品页`, at 3.
inline constexpr ItemId 易筋经{0x10060040};

}  // namespace item

}  // namespace lanchuan
