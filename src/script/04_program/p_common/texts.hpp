// Texts made ready for showing.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

// Puts the heroine's names in place of "[姓]", "[名]" and "[姓名]".
DECLARE_PROGRAM(通用_处理转意字符, std::optional<std::string>(std::optional<std::string>),
                "string_文本");

// The empty text for nothing.
DECLARE_PROGRAM(通用_数字转文本, std::string(Value), "number_数值");

void load_texts();

}  // namespace lanchuan
