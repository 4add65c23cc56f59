#include "script/04_program/p_init.hpp"

#include "framework/gf.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/interaction.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {

void load_p_init() {
  GF::define(初始化, [] {
    运算_初始化随机数();
    场景系统_初始化();
    场景系统_初始化剧本();
    战斗系统_初始化(battlefield::郊野);
    GF::start_program(通用_UI交互响应);
    通用_显示开始菜单();
  });
}

}  // namespace lanchuan
