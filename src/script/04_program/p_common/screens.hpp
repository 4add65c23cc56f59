// Opening and closing the menus and panels.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

// The pages of the main panel.
DECLARE_PROGRAM(通用_关闭所有界面, void());

void load_screen_programs();

}  // namespace lanchuan
