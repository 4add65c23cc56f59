// Owning and using items: equipment, medicines and the training of scriptures.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/item.hpp"

namespace lanchuan {

// Hidden weapons and medicines are counted. Any other item is owned or not, by the change's sign.
DECLARE_PROGRAM(通用_变更物品数量, void(std::optional<Item>, std::int64_t), "o_item_物品",
                "int_数量");
DECLARE_PROGRAM(通用_检查物品, bool(std::optional<Item>), "o_item_物品");

// Equips it, takes a dose of it or trains a layer of it, if she owns it.
DECLARE_PROGRAM(通用_使用物品, void(std::optional<Item>), "o_item_物品");
// The item clicked, if the last awaited event was a click on an item page.
DECLARE_PROGRAM(通用_获取使用物品, std::optional<Item>());

// Whether she has trained at least that many layers: one, unless it is given.
DECLARE_PROGRAM(通用_检查秘籍, bool(std::optional<Item>, std::optional<std::int64_t>),
                "o_item_秘籍", "int_等级");
// Undoes the training of every scripture and refunds its learning points.
DECLARE_PROGRAM(通用_秘籍还原, void());

// Their handlers fill and show the pages of the main panel.
DECLARE_PROGRAM(通用_显示物品界面, void(物品页), "enum_物品类型_类型");
DECLARE_PROGRAM(通用_显示秘籍界面, void());

void load_items();

}  // namespace lanchuan
