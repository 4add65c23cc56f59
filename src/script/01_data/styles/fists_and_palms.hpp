// The styles of the tabs 拳 and 掌.
#pragma once

#include "script/01_data/styles/style_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr StyleRow fist_rows[] = {
    // Quick and nearly free: at her first agility it strikes a third more often than a fist.
    {.id = style::形意拳, .名称 = "形意拳", .需集气 = 2, .需内力 = 1,
     .动画 = strike(move::chain_of_punches, sound::拳, Effect::impact),
     .基准值 = {20, 40, 70, 110, 160, 230, 310, 410, 520, 650},
     .系数 = {.拳掌 = {1, 1.5}}, .需经验 = pace::easy,
     .每级 = {.生命 = 20, .内力 = 12, .力道 = 2, .身法 = 2, .拳掌 = 3}},
    // Shaolin's first lesson, which hardens whoever practises it: the temple gives its disciples
    // no inner manual, and its ladder of arts is what they grow on.
    {.id = style::罗汉拳, .名称 = "罗汉拳", .需集气 = 3, .需内力 = 2,
     .类型 = 效果类型::通常_小随机,
     .动画 = strike(move::stamping_fist, sound::拳, Effect::flurry),
     .基准值 = {45, 80, 130, 190, 270, 360, 470, 600, 740, 900},
     .系数 = {.拳掌 = {1.2, 2}}, .需经验 = pace::easy,
     .每级 = {.生命 = 250, .内力 = 20, .力道 = 3, .护体 = 6, .拳掌 = 4}},
    // Quick and capricious, like the man who teaches it.
    {.id = style::空明拳, .名称 = "空明拳", .需集气 = 2, .需内力 = 12,
     .类型 = 效果类型::通常_大随机,
     .动画 = strike(move::chain_of_punches, sound::掌风, Effect::soft_ripples),
     .基准值 = {620, 780, 950, 1140, 1340, 1560, 1800, 2050, 2320, 2600},
     .系数 = {.拳掌 = {4}},
     .每级 = {.生命 = 90, .内力 = 60, .身法 = 3, .拳掌 = 7}},
    // Returns the opponent's own force, so it is the answer to those who hit hardest.
    {.id = style::太极拳, .名称 = "太极拳", .需集气 = 4, .需内力 = 14,
     .动画 = strike(move::circling_push, sound::掌风, Effect::taiji),
     .基准值 = {520, 660, 810, 970, 1140, 1330, 1530, 1740, 1960, 2200},
     .系数 = {.拳掌 = {2, 3}, .太极 = {0.35, 0.6}},
     .每级 = {.生命 = 160, .内力 = 80, .护体 = 12, .拳掌 = 6}},
    // Strong at once and soon mastered, and every level costs her some of her life.
    {.id = style::七伤拳, .名称 = "七伤拳", .需集气 = 4, .需内力 = 18,
     .动画 = strike(move::stamping_fist, sound::重击, Effect::seven_ruptures),
     .基准值 = {1700, 2080, 2480, 2900, 3350, 3830, 4330, 4860, 5420, 6000},
     .系数 = {.拳掌 = {4, 6}}, .需经验 = pace::easy,
     .每级 = {.内力 = 60, .力道 = 18, .拳掌 = 8, .经络受损 = 0.03}},
    // The sum of all her skills. She names it, and it repays the styles that she gave up for it.
    {.id = style::自创武功, .名称 = "自创武功", .需集气 = 5, .需内力 = 22,
     .类型 = 效果类型::绝招,
     .动画 = strike(move::leaping_strike, sound::龙吟, Effect::swirling_script),
     .基准值 = {40, 49, 58, 68, 78, 89, 101, 113, 126, 140, 400},
     .每级 = {.生命 = 320, .内力 = 160, .力道 = 24, .护体 = 12, .拳掌 = 10, .御剑 = 10, .暗器 = 8,
             .用毒 = 8}},
};

inline constexpr StyleRow palm_rows[] = {
    // Slow and blunt, and the cheapest road to strength: the cult's members grow hardy on it.
    {.id = style::铁掌, .名称 = "铁掌", .需集气 = 4, .需内力 = 5,
     .动画 = strike(move::palm, sound::重击, Effect::heavy_impact),
     .基准值 = {260, 360, 470, 600, 740, 900, 1080, 1270, 1480, 1700},
     .系数 = {.拳掌 = {2, 3}}, .需经验 = pace::easy,
     .每级 = {.生命 = 300, .内力 = 25, .力道 = 12, .拳掌 = 4}},
    // Wudang's first lesson: light, unbroken, and good for her inner force.
    {.id = style::绵掌, .名称 = "绵掌", .需集气 = 2, .需内力 = 2,
     .动画 = strike(move::palm, sound::掌风, Effect::soft_ripples),
     .基准值 = {60, 100, 150, 210, 280, 360, 450, 560, 670, 800},
     .系数 = {.拳掌 = {1, 1.5}}, .需经验 = pace::easy,
     .每级 = {.生命 = 35, .内力 = 45, .护体 = 3, .身法 = 2, .拳掌 = 4}},
    // Asks for no skill at all, only for time.
    {.id = style::混元掌, .名称 = "混元掌", .需集气 = 5, .需内力 = 7,
     .类型 = 效果类型::通常_内功,
     .动画 = strike(move::double_palm, sound::掌风, Effect::palm_wave),
     .基准值 = {520, 720, 950, 1220, 1520, 1860, 2240, 2650, 3100, 3600},
     .需经验 = pace::easy,
     .每级 = {.生命 = 350, .内力 = 50, .护体 = 4, .拳掌 = 4}},
    // The fastest of the great palms.
    {.id = style::天山六阳掌, .名称 = "天山六阳掌", .需集气 = 3, .需内力 = 20,
     .动画 = strike(move::double_palm, sound::烈焰, Effect::blazing_palm),
     .基准值 = {1150, 1410, 1690, 1990, 2310, 2650, 3010, 3390, 3790, 4200},
     .系数 = {.拳掌 = {3.5, 5}},
     .每级 = {.生命 = 200, .内力 = 110, .力道 = 8, .拳掌 = 7, .暗器 = 6}},
    // Depends on her mood until she has mastered it.
    {.id = style::黯然销魂掌, .名称 = "黯然销魂掌", .需集气 = 4, .需内力 = 26,
     .类型 = 效果类型::通常_大随机,
     .动画 = strike(move::palm, sound::掌风, Effect::falling_petals),
     .基准值 = {1400, 1720, 2070, 2440, 2840, 3260, 3710, 4180, 4680, 5200},
     .系数 = {.拳掌 = {8}}, .需经验 = pace::hard,
     .每级 = {.生命 = 150, .内力 = 130, .力道 = 12, .拳掌 = 9}},
    // The slowest and the heaviest, and heavier still in a chivalrous hand.
    {.id = style::降龙十八掌, .名称 = "降龙十八掌", .需集气 = 6, .需内力 = 32,
     .动画 = strike(move::leaping_strike, sound::龙吟, Effect::dragon),
     .基准值 = {2200, 2660, 3150, 3670, 4220, 4800, 5420, 6080, 6770, 7500},
     .系数 = {.拳掌 = {5, 8}, .侠义 = {250, 350}}, .需经验 = pace::hard,
     .每级 = {.生命 = 280, .内力 = 120, .力道 = 20, .拳掌 = 10}},
};
// clang-format on

}  // namespace lanchuan
