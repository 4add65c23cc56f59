// The story's flags. No flag reads as 0 and takes no write.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/views/flag.hpp"

namespace lanchuan {

DECLARE_PROGRAM(通用_获取全局标记, int(std::optional<Flag>), "o_flag_标记");
DECLARE_PROGRAM(通用_设置全局标记, void(std::optional<Flag>, int), "o_flag_标记", "int_值");

void load_flags();

}  // namespace lanchuan
