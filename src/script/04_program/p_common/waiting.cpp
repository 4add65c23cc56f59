/*
 * Puts the engine's waits, clock and quit request behind programs. Waiting for an event also
 * records it in misc(), where 通用_获取事件详细信息 reads it.
 */
#include "script/04_program/p_common/waiting.hpp"

#include "framework/gf.hpp"
#include "script/01_data/views/misc.hpp"
#include "script/05_anim/a_common.hpp"

namespace lanchuan {
namespace {

Value wait_for_event(std::string_view name) {
  GF::wait1(name);
  const ValueList all = GF::event_info();
  const Args got(all);
  // The next wait overwrites this record, so a caller that needs the other arguments must read
  // them before it waits again.
  misc().set_事件信息(make_list({name, got[0], got[1], got[2], got[3]}));
  return got[0];
}

void delay(std::optional<double> milliseconds) {
  // An absent time compares as less than 0, so it is never dereferenced.
  if (milliseconds > 0) GF::wait_time(*milliseconds);
}

void raise_later(std::optional<double> milliseconds, std::string_view name, const Value& first,
                 const Value& second, const Value& third) {
  action::通用_延时触发事件.run(milliseconds, name, first, second, third);
}

// The process ends when this frame does, and nothing will resume the caller before that.
void quit() {
  GF::host().quit_requested = true;
  // Outside a coroutine there is nothing to suspend, and the call returns.
  if (co::running()) co::yield();
}

}  // namespace

void load_waiting() {
  GF::define(通用_等待事件, wait_for_event);
  GF::define(通用_获取事件详细信息, [] { return misc().事件信息(); });
  GF::define(通用_延时, delay);
  GF::define(通用_延时触发事件, raise_later);
  GF::define(通用_获取游戏时间, [] { return GF::host().clock.game_time(); });
  GF::define(通用_退出游戏, quit);
}

}  // namespace lanchuan
