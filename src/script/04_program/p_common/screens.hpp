// Opening and closing the menus and panels. The item and scripture pages are with the items.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/style.hpp"

namespace lanchuan {

// Each closing takes 500 ms. Closing the game-over screen restarts the scenario manager too.
DECLARE_PROGRAM(通用_显示开始菜单, void());
DECLARE_PROGRAM(通用_关闭开始菜单, void());
DECLARE_PROGRAM(通用_显示调整属性界面, void(Heroine), "o_role_主角");
DECLARE_PROGRAM(通用_显示结束菜单, void());
DECLARE_PROGRAM(通用_关闭结束菜单, void());

DECLARE_PROGRAM(通用_显示公告, void());
DECLARE_PROGRAM(通用_关闭公告, void());

// The pages of the main panel.
DECLARE_PROGRAM(通用_关闭所有界面, void());
DECLARE_PROGRAM(通用_显示人物界面, void());
DECLARE_PROGRAM(通用_显示武功界面, void(std::vector<Style>), "_o_kungfu_武功");
// Does nothing.
DECLARE_PROGRAM(通用_显示主界面, void(bool), "boolean_显示");

// Each entry is "name|description|price"; an empty one has no row. Answers the position of the
// entry that was chosen, counted from 1, or 0 if she left.
DECLARE_PROGRAM(通用_显示商店, int(std::vector<std::string>), "_string_商品");

// Handlers only.
DECLARE_PROGRAM(通用_显示读档界面, void());
DECLARE_PROGRAM(通用_显示存档界面, void());
DECLARE_PROGRAM(通用_显示商店界面, void(std::int64_t, std::vector<std::string>), "int_银两",
                "_string_商品");
// Clears away what an abandoned scenario has left on the stage.
DECLARE_PROGRAM(通用_收起剧情界面, void());

namespace event {
inline constexpr std::string_view 商店系统_显示商品_结束 = "商店系统_显示商品_结束";
}

void load_screen_programs();

}  // namespace lanchuan
