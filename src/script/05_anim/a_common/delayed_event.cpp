/*
 * Triggers a named event with three arguments after an optional wait in milliseconds; an absent,
 * zero or negative delay triggers it at once.
 */
#include "framework/gf.hpp"
#include "script/05_anim/a_common.hpp"

namespace lanchuan {

void load_delayed_event() {
  GF::define(action::通用_延时触发事件, [](std::optional<double> milliseconds,
                                           std::string_view name, const auto&... arguments) {
    if (milliseconds > 0) GF::wait_time(*milliseconds);
    GF::trig_event(name, arguments...);
  });
}

}  // namespace lanchuan
