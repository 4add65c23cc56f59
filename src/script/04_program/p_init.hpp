// The game's first program.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

DECLARE_PROGRAM(初始化, void());

void load_p_init();

}  // namespace lanchuan
