#include "script/04_program/p_init.hpp"

namespace lanchuan {

void load_p_init() { GF::define(初始化); }

}  // namespace lanchuan
