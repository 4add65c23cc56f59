// Equipment, medicines and the story's keepsakes. Those marked "lore" are told of but never found.
#pragma once

#include "script/01_data/items/item_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr ItemRow equipment_rows[] = {
    //                                    icon                  力道 护体
    equipment(item::铁剑,     "铁剑",     0x01, 物品类型::武器,  25),
    equipment(item::金蛇剑,   "金蛇剑",   0x02, 物品类型::武器,  85),
    equipment(item::真武剑,   "真武剑",   0x03, 物品类型::武器, 145),
    equipment(item::倚天剑,   "倚天剑",   0x04, 物品类型::武器, 200),
    equipment(item::玄铁剑,   "玄铁剑",   0x05, 物品类型::武器, 180),
    equipment(item::飞镖,     "飞镖",     0x06, 物品类型::暗器),
    equipment(item::生死符,   "生死符",   0x07, 物品类型::暗器),             // lore
    equipment(item::自铸兵器, "空",       0x07, 物品类型::武器,   0),        // she names and forges it
    equipment(item::布衣,     "布衣",     0x11, 物品类型::防具,  {},  30),
    equipment(item::铁甲,     "铁甲",     0x12, 物品类型::防具,  {},  75),
    equipment(item::软猬甲,   "软猬甲",   0x13, 物品类型::防具,  40, 130),   // lore
    equipment(item::乌蚕衣,   "乌蚕衣",   0x14, 物品类型::防具,  {}, 170),
    equipment(item::自铸防具, "空",       0x3b, 物品类型::防具,  {},   0),   // she names and forges it
    equipment(item::金丝背心, "金丝背心", 0x15, 物品类型::防具,  {}, 120),   // lore
    equipment(item::君子剑,   "君子剑",   0x08, 物品类型::武器, 110,  30),   // lore
    equipment(item::打狗棒,   "打狗棒",   0x09, 物品类型::武器,  95,  70),   // lore
};

inline constexpr ItemRow medicine_rows[] = {
    // The clinic's, for 5 and 15 taels.
    medicine(item::金创药,     "金创药",     0x21, {.回生命 = 0.25}),
    medicine(item::小还丹,     "小还丹",     0x22, {.回内力 = 0.4}),
    // The pedlar's 玉真散 and 九转熊蛇丸, for 100 and 200, are what carries her through a long bout.
    medicine(item::玉真散,     "玉真散",     0x23, {.回生命 = 0.5}),
    medicine(item::大还丹,     "大还丹",     0x24, {.回内力 = 1, .内力上限 = 150}),
    medicine(item::九转熊蛇丸, "九转熊蛇丸", 0x25, {.回生命 = 0.75, .回内力 = 0.3}),
    // For 400: the one way to turn silver into life, so that no heroine is too frail for good.
    medicine(item::九花玉露丸, "九花玉露丸", 0x26, {.回生命 = 1, .回内力 = 1, .生命上限 = 200, .内力上限 = 80}),
    medicine(item::黑玉断续膏, "黑玉断续膏", 0x27, {.回生命 = 1, .生命上限 = 150, .护体 = 15}),
    // Two bowls, best kept until she has grown.
    medicine(item::腊八粥,     "腊八粥",     0x28, {.生命上限增幅 = 0.08, .内力上限增幅 = 0.08}),
    medicine(item::豹胎易筋丸, "豹胎易筋丸", 0x29, {.生命上限 = 250, .力道 = 20, .身法 = 4}),
    medicine(item::莽牯朱蛤,   "莽牯朱蛤",   0x2a, {.生命上限 = 400, .内力上限 = 300, .解毒 = 100}),
    medicine(item::天山雪莲,   "天山雪莲",   0x2b, {.回生命 = 1, .回内力 = 1, .生命上限增幅 = 0.04, .内力上限增幅 = 0.04}),
    // They come by the dozen.
    medicine(item::昆仑蟠桃,   "昆仑蟠桃",   0x2c, {.回生命 = 0.3, .生命上限 = 50, .内力上限 = 20}),
    // Lore.
    medicine(item::菩斯曲蛇胆, "菩斯曲蛇胆", 0x2d, {.内力上限 = 100, .力道 = 30}),
    medicine(item::千年人参,   "千年人参",   0x2e, {.回生命 = 1, .生命上限 = 800}),
    medicine(item::通犀地龙丸, "通犀地龙丸", 0x2f, {.医疗 = 20, .解毒 = 60}),
    medicine(item::生生造化丹, "生生造化丹", 0x30, {.回生命 = 1, .拳掌 = 15, .御剑 = 15, .暗器 = 15}),
};

inline constexpr ItemRow keepsake_rows[] = {
    keepsake(item::金盆洗手帖,   "金盆洗手帖",   0x51),
    keepsake(item::笑傲江湖谱,   "笑傲江湖谱",   0x52),
    keepsake(item::赏善罚恶令,   "赏善罚恶令",   0x53),
    keepsake(item::五岳令,       "五岳令",       0x54),
    keepsake(item::铁焰令,       "铁焰令",       0x55),  // lore
    keepsake(item::玉蜂浆,       "玉蜂浆",       0x56),  // lore
    keepsake(item::关外白酒,     "关外白酒",     0x57),
    keepsake(item::犀角杯,       "犀角杯",       0x58),
    keepsake(item::葡萄酒,       "葡萄酒",       0x59),
    keepsake(item::夜光杯,       "夜光杯",       0x5a),
    keepsake(item::黑木令,       "黑木令",       0x5b),
    keepsake(item::聚贤庄请帖,   "聚贤庄请帖",   0x5c),
    keepsake(item::圣火令,       "圣火令",       0x5d),  // lore
    keepsake(item::华山论剑请帖, "华山论剑请帖", 0x5e),
    keepsake(item::溪山行旅图,   "溪山行旅图",   0x5f),  // lore
    keepsake(item::玲珑棋谱,     "玲珑棋谱",     0x60),  // lore
};
// clang-format on

}  // namespace lanchuan
