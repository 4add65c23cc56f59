/*
 * Keeps four optional shadow settings and copies those that have a value into the shadow part of
 * the node's looks. Writing goes through the setters, so the stored settings are updated along
 * with the node.
 */
#include "ui/components/c_shadow.hpp"

namespace lanchuan {
namespace {

template <class T>
void copy_to(Node& node, T Shadow::*side, std::optional<T> value) {
  // Clearing a property empties the stored setting, but the node keeps the shadow value it had
  // last.
  if (!value) return;
  Looks looks = node.looks();
  looks.shadow.*side = *value;
  node.set_looks(looks);
}

}  // namespace

void c_shadow::write(const Props& props, Unset unset) {
  const bool all = unset == Unset::write;
  if (all || props.阴影偏移X) set_阴影偏移X(props.阴影偏移X);
  if (all || props.阴影偏移Y) set_阴影偏移Y(props.阴影偏移Y);
  if (all || props.阴影透明度) set_阴影透明度(props.阴影透明度);
  if (all || props.阴影风格) set_阴影风格(props.阴影风格);
}

void c_shadow::set_阴影偏移X(std::optional<double> offset) {
  props_.阴影偏移X = offset;
  copy_to(node(), &Shadow::x, offset);
}

void c_shadow::set_阴影偏移Y(std::optional<double> offset) {
  props_.阴影偏移Y = offset;
  copy_to(node(), &Shadow::y, offset);
}

void c_shadow::set_阴影透明度(std::optional<double> alpha) {
  props_.阴影透明度 = alpha;
  copy_to(node(), &Shadow::alpha, alpha);
}

void c_shadow::set_阴影风格(std::optional<Color> color) {
  props_.阴影风格 = color;
  copy_to(node(), &Shadow::style, color);
}

}  // namespace lanchuan
