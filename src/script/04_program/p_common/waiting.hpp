// Waiting for events and for time, and ending the game.
#pragma once

#include "framework/calls/program.hpp"

namespace lanchuan {

// Answers the event's first argument.
DECLARE_PROGRAM(通用_等待事件, Value(std::string_view), "even_事件");
// The name and the first four arguments of the event that the last such wait got, as a list.
DECLARE_PROGRAM(通用_获取事件详细信息, Value());

// Returns at once unless the time is above 0.
DECLARE_PROGRAM(通用_延时, void(std::optional<double>), "number_毫秒");
// Returns at once. The event cannot be withdrawn.
DECLARE_PROGRAM(通用_延时触发事件,
                void(std::optional<double>, std::string_view, Value, Value, Value), "number_毫秒",
                "even_事件", "any_参数1", "any_参数2", "any_参数3");

// In milliseconds, on the clock of the timers. Not the processor time that the process has used:
// its callers measure a stretch of play against the timers' delays, which the processor time
// would make depend on how fast the machine is.
DECLARE_PROGRAM(通用_获取游戏时间, double());

// Saves nothing. A program that calls it never goes on.
DECLARE_PROGRAM(通用_退出游戏, void());

void load_waiting();

}  // namespace lanchuan
