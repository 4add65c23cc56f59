#include "script/04_program/p_init.hpp"

#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {

void load_p_init() {
  GF::define(初始化, [] {
    运算_初始化随机数();
    场景系统_初始化();
    场景系统_初始化剧本();
  });
}

}  // namespace lanchuan
