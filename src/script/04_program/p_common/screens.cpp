/*
 * Ties the screen programs to their handlers. The shop alone blocks: it passes her present silver
 * and the entries on, then waits for the closing event, whose first argument is the position
 * chosen.
 */
#include "script/04_program/p_common/screens.hpp"

#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {

void load_screen_programs() {
  GF::define(通用_关闭结束菜单, [] {
    场景系统_初始化剧本();
    场景系统_隐藏.notify();
  });
  GF::define(通用_显示人物界面, [] { 通用_更新人物装备属性(); });
  GF::define(通用_显示商店, [](const std::vector<std::string>& entries) {
    通用_显示商店界面(主角().银两(), entries);
    return 通用_等待事件(event::商店系统_显示商品_结束).as<int>();
  });
  // Their programs have empty bodies, so a call does no more than their handlers do.
  GF::define_empty(通用_显示开始菜单, 通用_关闭开始菜单, 通用_显示调整属性界面, 通用_显示结束菜单,
                   通用_显示公告, 通用_关闭公告, 通用_关闭所有界面, 通用_显示武功界面,
                   通用_显示主界面);
}

}  // namespace lanchuan
