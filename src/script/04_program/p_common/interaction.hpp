// The one program that answers the buttons of the menus, the pages and the status bar. Each button
// raises `通用_UI交互` with a word; one that comes while an answer is still waiting is lost.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

// Never returns.
DECLARE_PROGRAM(通用_UI交互响应, void());

void load_interaction();

}  // namespace lanchuan
