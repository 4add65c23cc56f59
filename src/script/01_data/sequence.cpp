/*
 * Turns the time-ordered steps into call specs, with times from the start becoming gaps between
 * steps.
 */
#include "script/01_data/sequence.hpp"

#include <utility>

#include "framework/calls/calls.hpp"

namespace lanchuan {

TableRef Sequence::to_list() const {
  if (empty()) return nullptr;
  // Indexed by Step::Kind, so both must keep the same order.
  constexpr std::string_view names[] = {"战斗系统_播放人物动作", "战斗系统_播放光影",
                                        "战斗系统_播放音效", "战斗系统_显示伤害"};
  const TableRef list = make_list();
  int previous = 0;
  for (const Step& step : *this) {
    // Steps at 0, 300 and 450 give delays 0, 300 and 150.
    const int delay = step.at - std::exchange(previous, step.at);
    const Value argument = step.kind == Step::Kind::显示伤害 ? Value() : Value(step.argument);
    list->append(make_fargo(names[static_cast<int>(step.kind)], {delay, argument}));
  }
  return list;
}

}  // namespace lanchuan
