// The framework as game code uses it: programs and handlers, events, actions, time and records.
// The rarer services each have a header of their own.
#pragma once

#include "framework/actions/actions.hpp"
#include "framework/actions/timers.hpp"
#include "framework/calls/program.hpp"
#include "framework/events/programs.hpp"
#include "framework/events/waits.hpp"
#include "framework/runtime.hpp"
#include "framework/store/records.hpp"
#include "framework/store/transient_store.hpp"

namespace lanchuan {

// Loads the framework's modules. Their order is that of the per-frame list.
void load_gf();

}  // namespace lanchuan
