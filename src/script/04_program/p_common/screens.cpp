#include "script/04_program/p_common/screens.hpp"

namespace lanchuan {

void load_screen_programs() { GF::define(通用_关闭所有界面); }

}  // namespace lanchuan
