// The status bar of the scene screen.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/heroine.hpp"

namespace lanchuan {

// Its handler redraws her portrait, name and title and the three bars.
DECLARE_PROGRAM(场景系统_更新主界面, void(Heroine), "o_role_主角");

void load_status_bar();

}  // namespace lanchuan
