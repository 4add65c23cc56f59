// The action behind the program of the same name.
#pragma once

#include "framework/actions/actions.hpp"

namespace lanchuan {
namespace action {

DECLARE_ACTION(通用_延时触发事件, void(std::optional<double>, std::string, Value, Value, Value),
               "number_毫秒", "even_事件", "any_参数1", "any_参数2", "any_参数3");

}  // namespace action

void load_delayed_event();

}  // namespace lanchuan
