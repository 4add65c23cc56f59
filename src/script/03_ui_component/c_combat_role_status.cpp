/*
 * Draws two bars with their figures from a current value and a limit each. The setters store a
 * value and redraw the bar it belongs to, whether they are called directly, through `write`, or by
 * field name through `write_field`. Until both values of a pair are known, `draw_bar` leaves that
 * bar as it is.
 */
#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "script/01_data/resources/combat_pictures.hpp"
#include "script/03_ui_component/c_combat.hpp"

namespace lanchuan {
namespace {

// Nothing until both are known. The figures stand as they are, however far they overrun.
void draw_bar(Node& bar, Node& figures, std::optional<double> value, std::optional<double> most) {
  if (!value || !most) return;
  // The share is held between 0 and 1: 30 of 120 fills a quarter, 150 of 120 fills the bar, and a
  // limit of zero or less leaves it empty.
  const double share = *most > 0 ? std::clamp(*value / *most, 0.0, 1.0) : 0;
  bar.set_width(combat_layout::bar_length * share);
  // A sliding value has fractions, which are cut off downwards: 99.7 shows as 99.
  figures.set_text(fmt::format("{:>5}/{:<5}", static_cast<std::int64_t>(std::floor(*value)),
                               static_cast<std::int64_t>(std::floor(*most))));
}

}  // namespace

void c_combat_role_status::write(const Props& props, Unset unset) {
  // With `Unset::write` a property that is absent is cleared too; otherwise it keeps its former
  // value.
  const bool all = unset == Unset::write;
  if (all || props.生命上限) set_生命上限(props.生命上限);
  if (all || props.生命) set_生命(props.生命);
  if (all || props.内力上限) set_内力上限(props.内力上限);
  if (all || props.内力) set_内力(props.内力);
  if (all || props.集气比例) 集气比例 = props.集气比例.value_or(0);
}

void c_combat_role_status::init() {
  头像 = node().child("头像");
  背景 = node().child("背景");
  // The bars are found by position, so reordering the children of `背景` would swap them.
  生命条 = 背景->child(0);
  内力条 = 背景->child(1);
  生命数值 = 生命条->child(0);
  内力数值 = 内力条->child(0);
}

void c_combat_role_status::set_生命(std::optional<double> value) {
  field_written("生命");
  props_.生命 = value;
  更新生命条();
}

void c_combat_role_status::set_生命上限(std::optional<double> value) {
  props_.生命上限 = value;
  更新生命条();
}

void c_combat_role_status::set_内力(std::optional<double> value) {
  field_written("内力");
  props_.内力 = value;
  更新内力条();
}

void c_combat_role_status::set_内力上限(std::optional<double> value) {
  props_.内力上限 = value;
  更新内力条();
}

double c_combat_role_status::read_field(std::string_view field) const {
  // An unset value reads as 0, as the return type has no way to say "none".
  if (field == "生命") return props_.生命.value_or(0);
  if (field == "内力") return props_.内力.value_or(0);
  return Component::read_field(field);
}

void c_combat_role_status::write_field(std::string_view field, double value) {
  // Going through the setter redraws the bar at each step of a slide.
  if (field == "生命") return set_生命(value);
  if (field == "内力") return set_内力(value);
  Component::write_field(field, value);
}

// A copy made before `init` has no bars yet.
void c_combat_role_status::更新生命条() {
  if (生命条) draw_bar(*生命条, *生命数值, props_.生命, props_.生命上限);
}

void c_combat_role_status::更新内力条() {
  if (内力条) draw_bar(*内力条, *内力数值, props_.内力, props_.内力上限);
}

}  // namespace lanchuan
