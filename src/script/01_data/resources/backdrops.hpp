// The pictures behind places and behind battles.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace backdrop {

// Names the pictures shown behind places and battles, so that scenes can refer to them by constant
// instead of by resource number. The two groups sit in separate namespaces and separate number
// ranges, 0x56060000 upwards for places and 0x56061000 upwards for battles. Being inline
// constants, they can be included in many source files without clashing at link time.
inline constexpr ResourceId 主地图{0x56060002};
inline constexpr ResourceId 医馆{0x56060003};
inline constexpr ResourceId 主角家{0x56060004};
inline constexpr ResourceId 山谷{0x56060005};
inline constexpr ResourceId 衡阳街市{0x56060006};
inline constexpr ResourceId 厅堂{0x56060007};
inline constexpr ResourceId 华山{0x56060008};
inline constexpr ResourceId 思过崖{0x56060009};
inline constexpr ResourceId 华山之巅{0x5606000a};
// The numbers are hexadecimal and consecutive in this group, which starts at 2 and ends at 0x30,
// making 47 pictures.
inline constexpr ResourceId 福威镖局{0x5606000b};
inline constexpr ResourceId 剑冢{0x5606000c};
inline constexpr ResourceId 破庙{0x5606000d};
inline constexpr ResourceId 无量山洞{0x5606000e};
inline constexpr ResourceId 天龙寺{0x5606000f};
// A place may have more than one picture, each with its own constant: 万劫谷 has two, 少林 four and 黑木崖
// three.
inline constexpr ResourceId 万劫谷口{0x56060010};
inline constexpr ResourceId 万劫谷牢{0x56060011};
inline constexpr ResourceId 百花谷{0x56060012};
inline constexpr ResourceId 渡口{0x56060013};
inline constexpr ResourceId 铸剑谷{0x56060014};
inline constexpr ResourceId 嵩山大殿{0x56060015};
inline constexpr ResourceId 青城派{0x56060016};
inline constexpr ResourceId 襄阳城{0x56060017};
inline constexpr ResourceId 青楼{0x56060018};
inline constexpr ResourceId 武当派{0x56060019};
inline constexpr ResourceId 少林山门{0x5606001a};
inline constexpr ResourceId 藏经阁{0x5606001b};
inline constexpr ResourceId 少林大殿{0x5606001c};
inline constexpr ResourceId 少林厨房{0x5606001d};
inline constexpr ResourceId 长白山{0x5606001e};
inline constexpr ResourceId 聚贤庄{0x5606001f};
inline constexpr ResourceId 侠客岛{0x56060020};
inline constexpr ResourceId 刘府{0x56060021};
inline constexpr ResourceId 昆仑大殿{0x56060022};
inline constexpr ResourceId 黑木崖山门{0x56060023};
inline constexpr ResourceId 黑木崖大殿{0x56060024};
inline constexpr ResourceId 黑木崖宝座{0x56060025};
inline constexpr ResourceId 明教大殿{0x56060026};
inline constexpr ResourceId 山道{0x56060027};
inline constexpr ResourceId 密道{0x56060028};
inline constexpr ResourceId 光明顶{0x56060029};
inline constexpr ResourceId 比武场{0x5606002a};
inline constexpr ResourceId 客栈{0x5606002b};
inline constexpr ResourceId 客栈二楼{0x5606002c};
inline constexpr ResourceId 树林{0x5606002d};
inline constexpr ResourceId 大牢{0x5606002e};
inline constexpr ResourceId 衙门{0x5606002f};
inline constexpr ResourceId 绿竹巷{0x56060030};

}  // namespace backdrop

namespace battlefield {

// A battle picture has its own id even where its name resembles that of a place: 山巅 here is a
// different resource from 华山之巅 above.
inline constexpr ResourceId 郊野{0x56061001};
// The numbering jumps from 0x56061001 to 0x56061003, so an id in this group cannot be worked out
// from its position in the list.
inline constexpr ResourceId 庭院{0x56061003};
inline constexpr ResourceId 山巅{0x56061004};
inline constexpr ResourceId 竹林{0x56061005};
inline constexpr ResourceId 雪原{0x56061006};

}  // namespace battlefield
}  // namespace lanchuan
