#include "framework/calls/calls.hpp"
#include "framework/gf.hpp"
#include "script/05_anim/a_combat.hpp"

namespace lanchuan {
namespace {

// Each step waits its delay after the one before, then runs the handler named after its kind.
// The steps before the first delay run at once, before the caller goes on.
void play(const Value& sequence, const Value& side) {
  if (!sequence.is_table()) return;
  for (const Value& entry : sequence.as_table()->elements()) {
    if (!entry.is_table()) continue;
    const ValueList step = resolve_fargo(*entry.as_table());
    if (step.empty() || !step[0].is_text()) continue;
    const Value delay = step.size() > 1 ? step[1] : Value();
    const Value argument = step.size() > 2 ? step[2] : Value();
    if (delay.is_number() && delay.as_number() > 0) GF::wait_time(delay.as_number());
    const Value arguments[] = {side, argument};
    GF::noti_call(step[0].as_text() + "ui", std::span<const Value>(arguments));
  }
}

}  // namespace

void load_move_player() { GF::define(action::战斗系统_播放动作序列, play); }

}  // namespace lanchuan
