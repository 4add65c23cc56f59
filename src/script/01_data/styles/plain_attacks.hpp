// What the attack button does: the two plain attacks, and the hidden arts that take their place.
// None of them costs inner force.
#pragma once

#include "script/01_data/styles/style_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr StyleRow plain_attack_rows[] = {
    // Feeble at first, but worth keeping up: it is all she has once her inner force is spent.
    {.id = style::拳掌攻击, .名称 = "拳掌攻击", .等级 = 1, .需集气 = 3,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::punch, sound::拳),
     .基准值 = {5, 10, 15, 35, 60, 110, 230, 350, 480, 500},
     .系数 = {.拳掌 = {1, 1.2}},
     .每级 = {.生命 = 12, .内力 = 4, .力道 = 2, .身法 = 1, .拳掌 = 3}},
    // Its twin, and the first training of a swordswoman.
    {.id = style::剑术攻击, .名称 = "剑术攻击", .等级 = 1, .需集气 = 3,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::sword_thrust, sound::突刺),
     .基准值 = {8, 14, 22, 40, 70, 120, 220, 330, 450, 520},
     .系数 = {.御剑 = {1, 1.3}},
     .每级 = {.生命 = 10, .内力 = 4, .力道 = 2, .身法 = 1, .御剑 = 4}},
};

inline constexpr StyleRow hidden_art_rows[] = {
    // A joke for nine levels, and a marvel at the tenth.
    {.id = style::野球拳, .名称 = "野球拳", .等级 = 1, .需集气 = 2,
     .类型 = 效果类型::通常_大随机,
     .动画 = strike(move::punch, sound::重击, Effect::heavy_impact),
     .基准值 = {10, 20, 35, 55, 80, 120, 170, 240, 330, 4200},
     .系数 = {.拳掌 = {1.5, 5}}, .需经验 = pace::hard,
     .每级 = {.生命 = 30, .力道 = 6, .拳掌 = 5}},
    // Each use blunts the opponent's blows for the rest of the fight.
    {.id = style::洗髓经, .名称 = "洗髓经", .等级 = 1, .需集气 = 3,
     .类型 = 效果类型::洗髓,
     .动画 = strike(move::gather_breath, sound::运功, Effect::purple_haze),
     .基准值 = {260, 380, 520, 680, 870, 1090, 1330, 1600, 1890, 2200},
     .系数 = {.拳掌 = {1, 2}},
     .每级 = {.生命 = 180, .内力 = 70, .护体 = 8, .解毒 = 5}},
    // A shepherd girl's bamboo stick: the quickest sword there is.
    {.id = style::越女剑, .名称 = "越女剑", .等级 = 1, .需集气 = 2,
     .动画 = strike(move::sword_thrust, sound::剑气, Effect::sword_arc),
     .基准值 = {180, 260, 360, 480, 610, 760, 930, 1110, 1300, 1500},
     .系数 = {.御剑 = {2.5, 4}},
     .每级 = {.生命 = 40, .身法 = 4, .御剑 = 8}},
    // Shaolin's reward for patience, and very steady.
    {.id = style::大力金刚指, .名称 = "大力金刚指", .等级 = 1, .需集气 = 3,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::pointing_finger, sound::重击, Effect::golden_beam),
     .基准值 = {300, 440, 600, 790, 1000, 1240, 1500, 1780, 2080, 2400},
     .系数 = {.拳掌 = {2.5, 4}},
     .每级 = {.生命 = 600, .力道 = 10, .护体 = 5, .拳掌 = 5}},
    // Lives on her poison, and feeds it.
    {.id = style::冰蚕毒掌, .名称 = "冰蚕毒掌", .等级 = 1, .需集气 = 3,
     .动画 = strike(move::palm, sound::毒雾, Effect::poison),
     .基准值 = {160, 240, 330, 440, 560, 700, 850, 1020, 1200, 1400},
     .系数 = {.拳掌 = {1, 2}, .用毒 = {6, 10}},
     .每级 = {.生命 = 50, .内力 = 30, .用毒 = 12, .解毒 = 5}},
};
// clang-format on

}  // namespace lanchuan
