/*
 * Reads and writes go straight to the flag's 值, with no copy kept here.
 */
#include "script/04_program/p_common/flags.hpp"

namespace lanchuan {

void load_flags() {
  GF::define(通用_获取全局标记,
             [](const std::optional<Flag>& flag) { return flag ? flag->值() : 0; });
  GF::define(通用_设置全局标记, [](const std::optional<Flag>& flag, int value) {
    if (flag) flag->set_值(value);
  });
}

}  // namespace lanchuan
