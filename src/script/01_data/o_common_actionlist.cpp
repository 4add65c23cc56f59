// The animation presets. Durations are seconds, and a transparency of 1 is invisible.
#include "framework/calls/calls.hpp"
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/preset_ids.hpp"

namespace lanchuan {
namespace {

// Builds the preset rows, each a preset id with the list of steps to play. A step wraps a call
// spec, and then() and meanwhile() differ only in the 并行播放 flag that lets the next step run
// alongside. The slides start or end this far from the middle along one axis, with negative y
// below and negative x to the left.
constexpr int off_stage = 640;

Value then(TableRef action) { return make_record({{"动画", std::move(action)}}); }
Value meanwhile(TableRef action) {
  return make_record({{"动画", std::move(action)}, {"并行播放", true}});
}

TableRef fade(int from, int to, double seconds) {
  return make_fargo("通用_图片透明度变化", {from, to, seconds});
}

// A position that is left out is the node's own.
ValueList enter_from(std::string_view axis, int position) {
  // The empty second argument leaves the target to the node's own place. The slide takes 0.5
  // seconds and the fade 0.3, so the picture is fully visible before it comes to rest.
  return {meanwhile(make_fargo("通用_图片移动", {make_record({{axis, position}}), {}, 0.5})),
          then(fade(1, 0, 0.3))};
}

// Mirrors enter_from(): here the start is left out and the target given, and slide and fade both
// last 0.3 seconds.
ValueList leave_to(std::string_view axis, int position) {
  return {meanwhile(make_fargo("通用_图片移动", {{}, make_record({{axis, position}}), 0.3})),
          then(fade(0, 1, 0.3))};
}

}  // namespace

TableRef build_o_common_actionlist() {
  const std::pair<PresetId, ValueList> presets[] = {
      {preset::淡入, {then(fade(1, 0, 0.3))}},
      {preset::淡出, {then(fade(0, 1, 1))}},
      {preset::向下移出, leave_to("y", -off_stage)},
      {preset::向上移出, leave_to("y", off_stage)},
      {preset::向右移出, leave_to("x", off_stage)},
      {preset::向左移出, leave_to("x", -off_stage)},
      {preset::从下移入, enter_from("y", -off_stage)},
      {preset::从上移入, enter_from("y", off_stage)},
      {preset::从右移入, enter_from("x", off_stage)},
      {preset::从左移入, enter_from("x", -off_stage)},
      {preset::震动, {then(make_fargo("通用_图片震动", {15, 0.3}))}},
      {preset::静止, {}},
  };
  // The presets are not listed in the order of their ids, so each row carries its id in `name`. 静止
  // has an empty list of steps.
  return make_rows(presets, [](const auto& row) {
    return make_record({{"name", row.first}, {"动画", make_list(row.second)}});
  });
}

}  // namespace lanchuan
