// The styles of the tabs 指 and 剑.
#pragma once

#include "script/01_data/styles/style_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr StyleRow finger_rows[] = {
    // The shortest turn of all, and it trains her darts.
    {.id = style::弹指神通, .名称 = "弹指神通", .需集气 = 2, .需内力 = 8,
     .动画 = strike(move::pointing_finger, sound::指力, Effect::finger_beam),
     .基准值 = {300, 400, 510, 640, 780, 940, 1110, 1290, 1490, 1700},
     .系数 = {.拳掌 = {2, 3}},
     .每级 = {.生命 = 40, .内力 = 45, .身法 = 3, .拳掌 = 4, .暗器 = 10}},
    // A healer's art: it makes 吐纳术 stronger too.
    {.id = style::一阳指, .名称 = "一阳指", .需集气 = 3, .需内力 = 9,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::pointing_finger, sound::指力, Effect::golden_beam),
     .基准值 = {400, 520, 650, 800, 960, 1140, 1330, 1540, 1760, 2000},
     .系数 = {.拳掌 = {2, 3}},
     .每级 = {.生命 = 80, .内力 = 70, .拳掌 = 5, .医疗 = 10}},
    // Pays the opponent back in some of his own coin.
    {.id = style::参合指, .名称 = "参合指", .需集气 = 3, .需内力 = 7,
     .动画 = strike(move::volley_of_fingers, sound::指力, Effect::finger_beam),
     .基准值 = {240, 340, 450, 580, 730, 890, 1070, 1260, 1470, 1700},
     .系数 = {.拳掌 = {1.5, 2.5}, .太极 = {0.15, 0.25}}, .需经验 = pace::easy,
     .每级 = {.生命 = 250, .内力 = 50, .身法 = 2, .拳掌 = 5}},
    // Grows with a kind heart, and quickens the hand that picks it up.
    {.id = style::拈花指, .名称 = "拈花指", .需集气 = 4, .需内力 = 10,
     .动画 = strike(move::volley_of_fingers, sound::运功, Effect::lotus),
     .基准值 = {420, 560, 720, 900, 1100, 1320, 1560, 1820, 2100, 2400},
     .系数 = {.拳掌 = {2, 3}, .侠义 = {140, 220}},
     .每级 = {.生命 = 400, .内力 = 70, .护体 = 6, .身法 = 3, .拳掌 = 5}},
    // Very fast and very thirsty, and it does nothing for her body.
    {.id = style::葵花神针, .名称 = "葵花神针", .需集气 = 2, .需内力 = 24,
     .动画 = strike(move::volley_of_fingers, sound::暗器, Effect::needles),
     .基准值 = {1050, 1290, 1550, 1830, 2130, 2450, 2780, 3130, 3500, 3900},
     .系数 = {.拳掌 = {2, 3}, .用毒 = {3, 4}}, .需经验 = pace::hard,
     .每级 = {.内力 = 120, .身法 = 6, .拳掌 = 5, .暗器 = 12}},
    // Draws on hand and sword alike. It works only now and then until she has mastered it.
    {.id = style::六脉神剑, .名称 = "六脉神剑", .需集气 = 5, .需内力 = 40,
     .类型 = 效果类型::通常_大随机,
     .动画 = strike(move::volley_of_fingers, sound::剑气, Effect::six_beams),
     .基准值 = {1900, 2340, 2810, 3310, 3840, 4400, 5000, 5630, 6300, 7000},
     .系数 = {.拳掌 = {5}, .御剑 = {5}}, .需经验 = pace::hard,
     .每级 = {.生命 = 110, .内力 = 220, .拳掌 = 7, .御剑 = 7}},
};

inline constexpr StyleRow sword_rows[] = {
    // Sound, quickly learnt, and the ground for every later sword.
    {.id = style::五岳剑法, .名称 = "五岳剑法", .需集气 = 3, .需内力 = 5,
     .动画 = strike(move::sword_slash, sound::刀剑, Effect::sword_arc),
     .基准值 = {170, 250, 340, 450, 570, 710, 860, 1030, 1210, 1400},
     .系数 = {.御剑 = {2, 3}}, .需经验 = pace::easy,
     .每级 = {.生命 = 60, .内力 = 35, .力道 = 4, .身法 = 2, .御剑 = 8}},
    // The best that silver can buy, and better for a poisoner.
    {.id = style::金蛇剑法, .名称 = "金蛇剑法", .需集气 = 3, .需内力 = 6,
     .动画 = strike(move::sword_slash, sound::突刺, Effect::golden_serpent),
     .基准值 = {200, 270, 350, 450, 560, 680, 820, 970, 1130, 1300},
     .系数 = {.御剑 = {1.5, 2.5}, .用毒 = {3, 5}},
     .每级 = {.生命 = 45, .内力 = 35, .御剑 = 6, .暗器 = 4, .用毒 = 8}},
    // Lighter and quicker than the fist of the same school.
    {.id = style::太极剑, .名称 = "太极剑", .需集气 = 3, .需内力 = 13,
     .动画 = strike(move::sword_dance, sound::剑气, Effect::taiji),
     .基准值 = {460, 580, 710, 850, 1000, 1160, 1330, 1510, 1700, 1900},
     .系数 = {.御剑 = {2.5, 3.5}, .太极 = {0.25, 0.4}},
     .每级 = {.生命 = 120, .内力 = 80, .护体 = 8, .御剑 = 8}},
    // No tricks and no hurry. It builds strength as nothing else does.
    {.id = style::玄铁剑法, .名称 = "玄铁剑法", .需集气 = 6, .需内力 = 14,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::sword_cleave, sound::重击, Effect::heavy_blade),
     .基准值 = {900, 1200, 1530, 1900, 2300, 2730, 3200, 3700, 4230, 4800},
     .系数 = {.御剑 = {4, 6}},
     .每级 = {.生命 = 150, .内力 = 50, .力道 = 22, .御剑 = 6}},
    // All skill, and hardly any inner force.
    {.id = style::独孤九剑, .名称 = "独孤九剑", .需集气 = 3, .需内力 = 6,
     .动画 = strike(move::sword_dance, sound::剑气, Effect::rain_of_swords),
     .基准值 = {800, 1020, 1260, 1530, 1820, 2130, 2460, 2820, 3200, 3600},
     .系数 = {.御剑 = {6, 9}}, .需经验 = pace::hard,
     .每级 = {.生命 = 90, .内力 = 30, .身法 = 4, .御剑 = 16}},
    // A short cut to great speed, at a price.
    {.id = style::辟邪剑法, .名称 = "辟邪剑法", .需集气 = 2, .需内力 = 16,
     .动画 = strike(move::sword_thrust, sound::剑气, Effect::crossed_arcs),
     .基准值 = {560, 700, 850, 1020, 1200, 1400, 1610, 1830, 2060, 2300},
     .系数 = {.御剑 = {3.5, 5}}, .需经验 = pace::easy,
     .每级 = {.内力 = 60, .身法 = 6, .御剑 = 9, .经络受损 = 0.02}},
};
// clang-format on

}  // namespace lanchuan
