// Frames, stack entries and step records: where the game stands at an event, as the debugger
// describes it. Level 1 is the frame running at the event, 2 its caller, and so on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/vesper/common/step.hpp"
#include "devtools/vesper/rdebug/rdebug.hpp"

namespace lanchuan::vesper::rdaux {

std::optional<rdebug::HostFrame> get_frame(int level);
// A native frame without a name: the facility's own machinery, never shown.
bool is_c_inner_frame(const rdebug::HostFrame& frame);
// A native frame with a name: a framework operation such as print or a wait.
bool is_c_frame(const rdebug::HostFrame& frame);
StackEntry normalize_frame(const rdebug::HostFrame& frame);

// The step of an event; without one, the position alone.
Step get_step(std::optional<std::string_view> event);
// Nothing when the level has no frame or an inner native one.
std::optional<StackEntry> get_stack(int level);
// From level 1 up to the first level that gives nothing.
std::vector<StackEntry> get_stacks();
// As a list of records, for a message.
Value stacks_value(const std::vector<StackEntry>& stacks);

// Lines for a developer chasing the debugger's own faults.
std::string format_frame(std::string_view event, const rdebug::HostFrame& frame);
std::string format_step(const Step& step);
std::string format_stack(std::string_view event, const StackEntry& stack);

}  // namespace lanchuan::vesper::rdaux
