// The styles of the tab 内, and the arts that spend an item.
#pragma once

#include "script/01_data/styles/style_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr StyleRow inner_art_rows[] = {
    // Heals by her medicine, in hundredths of these figures, and each use adds to her life.
    {.id = style::吐纳术, .名称 = "吐纳术", .需集气 = 3, .需内力 = 2,
     .类型 = 效果类型::吐纳术,
     .动画 = strike(move::gather_breath, sound::疗伤, Effect::healing),
     .基准值 = {160, 260, 400, 590, 830, 1130, 1490, 1920, 2420, 3000},
     .每级 = {.生命 = 60, .内力 = 30, .医疗 = 8}},
    // Takes this much of the opponent's agility. One use on a master quadruples his wait.
    {.id = style::寒冰真气, .名称 = "寒冰真气", .需集气 = 3, .需内力 = 12,
     .类型 = 效果类型::寒冰真气,
     .动画 = strike(move::double_palm, sound::寒冰, Effect::frost),
     .基准值 = {25, 28, 31, 35, 39, 44, 49, 55, 62, 70},
     .需经验 = pace::easy,
     .每级 = {.生命 = 80, .内力 = 80, .护体 = 6}},
    // Refills her inner force, and starves an ultimate that must be paid for.
    {.id = style::北冥神功, .名称 = "北冥神功", .需集气 = 3, .需内力 = 1,
     .类型 = 效果类型::北冥神功,
     .动画 = strike(move::drawing_claw, sound::吸取, Effect::drain),
     .基准值 = {120, 200, 300, 420, 560, 720, 900, 1100, 1330, 1600},
     .每级 = {.生命 = 50, .内力 = 140}},
    // No style gives more life.
    {.id = style::九阳神功, .名称 = "九阳神功", .需集气 = 4, .需内力 = 20,
     .类型 = 效果类型::通常_内功,
     .动画 = strike(move::gather_breath, sound::烈焰, Effect::blazing_palm),
     .基准值 = {1700, 2100, 2530, 2990, 3480, 4000, 4550, 5130, 5750, 6400},
     .需经验 = pace::hard,
     .每级 = {.生命 = 420, .内力 = 200, .护体 = 14}},
    // The old master's gift, to be had early. It is only ever as good as she is.
    {.id = style::泼墨神功, .名称 = "泼墨神功", .需集气 = 5, .需内力 = 9,
     .类型 = 效果类型::绝招,
     .动画 = strike(move::circling_push, sound::掌风, Effect::purple_haze),
     .基准值 = {45, 51, 57, 63, 70, 77, 84, 92, 100, 110},
     .每级 = {.生命 = 70, .内力 = 50, .力道 = 8, .拳掌 = 4, .御剑 = 4, .暗器 = 4, .用毒 = 4}},
    // The last and greatest, which owes nothing to her skills.
    {.id = style::太玄经神功, .名称 = "太玄经神功", .需集气 = 6, .需内力 = 45,
     .类型 = 效果类型::太玄神功,
     .动画 = strike(move::leaping_strike, sound::运功, Effect::swirling_script),
     .基准值 = {4200, 5000, 5850, 6750, 7700, 8700, 9750, 10800, 11900, 13000},
     .需经验 = pace::hard,
     .每级 = {.生命 = 340, .内力 = 240, .力道 = 14, .护体 = 14, .身法 = 3}},
};

inline constexpr StyleRow item_art_rows[] = {
    {.id = style::飞镖, .名称 = "飞镖", .等级 = 1, .需集气 = 2, .需物品 = item::飞镖,
     .类型 = 效果类型::飞镖, .动画 = strike(move::throw_dart, sound::暗器, Effect::darts)},
    {.id = style::生死符, .名称 = "生死符", .等级 = 1, .需集气 = 3, .需物品 = item::生死符,
     .类型 = 效果类型::生死符, .动画 = strike(move::throw_dart, sound::寒冰, Effect::ice_shards)},
    {.id = style::金创药, .名称 = "金创药", .等级 = 1, .需集气 = 2, .需物品 = item::金创药,
     .类型 = 效果类型::吃药, .动画 = strike(move::take_medicine, sound::疗伤, Effect::healing)},
    {.id = style::小还丹, .名称 = "小还丹", .等级 = 1, .需集气 = 2, .需物品 = item::小还丹,
     .类型 = 效果类型::吃药, .动画 = strike(move::take_medicine, sound::运功, Effect::restoring_force)},
    {.id = style::玉真散, .名称 = "玉真散", .等级 = 1, .需集气 = 2, .需物品 = item::玉真散,
     .类型 = 效果类型::吃药, .动画 = strike(move::take_medicine, sound::疗伤, Effect::healing)},
    {.id = style::九转熊蛇丸, .名称 = "九转熊蛇丸", .等级 = 1, .需集气 = 2, .需物品 = item::九转熊蛇丸,
     .类型 = 效果类型::吃药, .动画 = strike(move::take_medicine, sound::疗伤, Effect::healing)},
};
// clang-format on

}  // namespace lanchuan
