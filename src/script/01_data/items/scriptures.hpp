// The scriptures. A layer costs a learning point and a level brings one, so a heroine finishes
// about seven of them. The great inner arts are where most of her life comes from: the last bouts
// call for more than 20000, and levels give less than 3000.
#pragma once

#include "script/01_data/items/item_row.hpp"

namespace lanchuan {

// clang-format off
inline constexpr ItemRow scripture_rows[] = {
    // The prologue's gift: a little of everything, and her first way to heal.
    scripture(item::吐纳心法, "吐纳心法", 0x41, {
        .each = {.生命上限 = 40, .内力上限 = 25, .护体 = 2, .身法 = 3},
        .last = {.生命上限 = 120, .内力上限 = 60, .护体 = 6, .身法 = 6, .医疗 = 15},
        .teaches = style::吐纳术}),
    scripture(item::华山心法, "华山心法", 0x42, {
        .each = {.生命上限 = 300, .内力上限 = 100, .力道 = 5, .御剑 = 8},
        .last = {.生命上限 = 800, .内力上限 = 200, .力道 = 12, .身法 = 8, .御剑 = 16}}),
    // The sect's highest art, and all that a disciple of 华山 has against the last bouts.
    scripture(item::紫霞秘籍, "紫霞秘籍", 0x43, {
        .each = {.生命上限 = 2400, .内力上限 = 600, .力道 = 15, .护体 = 20},
        .last = {.生命上限增幅 = 0.15, .生命上限 = 6000, .内力上限 = 1200, .力道 = 30, .护体 = 40}}),
    // What a disciple of 武当 grows on, the first manual and the last that the sect gives her.
    scripture(item::武当心法, "武当心法", 0x44, {
        .each = {.生命上限 = 2000, .内力上限 = 500, .护体 = 20, .拳掌 = 6},
        .last = {.生命上限增幅 = 0.12, .生命上限 = 5000, .内力上限 = 1000, .护体 = 40, .拳掌 = 15, .御剑 = 12}}),
    // Makes a 15-tael dart hit like a style.
    scripture(item::含沙射影, "含沙射影", 0x45, {
        .each = {.身法 = 2, .暗器 = 22},
        .last = {.力道 = 15, .身法 = 6, .暗器 = 52}}),
    scripture(item::凌波微步, "凌波微步", 0x46, {
        .each = {.内力上限 = 60, .护体 = 5, .身法 = 11},
        .last = {.内力上限 = 200, .护体 = 20, .身法 = 26}}),
    // Multiplies what 吐纳术 heals.
    scripture(item::药王神篇, "药王神篇", 0x47, {
        .each = {.生命上限 = 60, .医疗 = 20, .解毒 = 14},
        .last = {.生命上限 = 200, .医疗 = 50, .解毒 = 34}}),
    scripture(item::梯云纵, "梯云纵", 0x48, {
        .each = {.生命上限 = 200, .身法 = 8},
        .last = {.生命上限 = 600, .力道 = 10, .身法 = 18}}),
    scripture(item::九阳真经, "九阳真经", 0x49, {
        .each = {.生命上限 = 650, .内力上限 = 320, .力道 = 12, .护体 = 22},
        .last = {.生命上限增幅 = 0.15, .生命上限 = 1400, .内力上限 = 700, .力道 = 30, .护体 = 50},
        .teaches = style::九阳神功}),
    // The cult's treasure, which its leader gives to the one who beats him at her trial: what she
    // has against the last bouts.
    scripture(item::葵花宝典, "葵花宝典", 0x4a, {
        .each = {.生命上限 = 1500, .内力上限 = 200, .身法 = 10, .拳掌 = 10, .暗器 = 12},
        .last = {.生命上限增幅 = 0.1, .生命上限 = 4000, .内力上限 = 450, .力道 = 40, .身法 = 24, .拳掌 = 25, .暗器 = 30},
        .teaches = style::葵花神针}),
    // A second road to the frost that slows the last masters down.
    scripture(item::九阴真经, "九阴真经", 0x4b, {
        .each = {.生命上限 = 380, .内力上限 = 220, .力道 = 18, .拳掌 = 14},
        .last = {.生命上限 = 900, .内力上限 = 500, .力道 = 45, .身法 = 10, .拳掌 = 34},
        .teaches = style::寒冰真气}),
    scripture(item::公公剑谱, "公公剑谱", 0x4c, {
        .each = {.身法 = 6, .御剑 = 14},
        .last = {.力道 = 20, .身法 = 14, .御剑 = 34},
        .teaches = style::辟邪剑法}),
    scripture(item::北冥神功, "北冥神功", 0x4d, {
        .each = {.生命上限 = 120, .内力上限 = 260},
        .last = {.内力上限增幅 = 0.15, .生命上限 = 300, .内力上限 = 560},
        .teaches = style::北冥神功}),
    // Several masters teach only one who has finished it.
    scripture(item::乾坤大挪移心法, "乾坤大挪移心法", 0x4e, {
        .each = {.生命上限 = 320, .力道 = 22, .护体 = 22},
        .last = {.生命上限增幅 = 0.08, .生命上限 = 700, .内力上限 = 400, .力道 = 55, .护体 = 55}}),
    scripture(item::六脉神剑剑谱, "六脉神剑剑谱", 0x4f, {
        .each = {.内力上限 = 160, .拳掌 = 9, .御剑 = 9},
        .last = {.内力上限 = 400, .拳掌 = 22, .御剑 = 22},
        .teaches = style::六脉神剑}),
    scripture(item::易筋经, "易筋经", 0x50, {
        .each = {.生命上限 = 560, .内力上限 = 240, .护体 = 26, .解毒 = 10},
        .last = {.生命上限增幅 = 0.15, .生命上限 = 1200, .内力上限 = 520, .力道 = 40, .护体 = 60}}),
};
// clang-format on

}  // namespace lanchuan
