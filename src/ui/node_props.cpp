/*
 * Applies the given fields of a screen definition to a node and leaves the rest alone. Plain
 * properties go straight to their setters, while looks, layout rules and text format are each read
 * whole, changed in a copy and written back. The layout and text groups are written only to nodes
 * of that kind.
 */
#include "ui/node_props.hpp"

namespace lanchuan {
namespace {

template <class T>
void take(T& setting, const std::optional<T>& given) {
  if (given) setting = *given;
}

void write_looks(Node& node, const NodeProps& props) {
  Looks looks = node.looks();
  take(looks.shadow, props.shadow);
  take(looks.mask, props.mask);
  // Only 0 turns smoothing off; any other number, -1 included, turns it on.
  if (props.sample) looks.smooth = *props.sample != 0;
  node.set_looks(looks);
}

void write_layout(Node& node, const NodeProps& props) {
  LayoutRules rules = node.layout();
  take(rules.mode, props.layoutMode);
  take(rules.padLeft, props.padLeft);
  take(rules.padTop, props.padTop);
  take(rules.spacing, props.spacing);
  take(rules.cellX, props.cellX);
  take(rules.cellY, props.cellY);
  take(rules.lineSpace, props.lineSpace);
  // The optional is assigned as a whole, so without the test a definition that gives no alignment
  // would overwrite the one already set.
  if (props.align) rules.align = props.align;
  node.set_layout(rules);
}

void write_format(NodeText& text, const NodeProps& props) {
  TextFormat format = text.format();
  take(format.wrap, props.wrap);
  take(format.readOnly, props.readOnly);
  take(format.font, props.font);
  take(format.align, props.align);
  take(format.wordSpace, props.wordSpace);
  take(format.alignOffset, props.alignOffset);
  take(format.lineSpace, props.lineSpace);
  take(format.style, props.style);
  text.set_format(format);
}

}  // namespace

// The pointer must not be null, since a string is built from it.
OptionalText::OptionalText(const char* text) : optional(text) {}
OptionalText::OptionalText(std::string_view text) : optional(text) {}
OptionalText::OptionalText(const std::string& text) : optional(text) {}

void write_props(Node& node, const NodeProps& props) {
  if (props.name) node.set_name(*props.name);
  if (props.pivot) {
    node.set_pivotX(props.pivot->x);
    node.set_pivotY(props.pivot->y);
  }
  if (props.edges) node.set_edges(*props.edges);
  if (props.anchor) node.set_anchor(*props.anchor);
  if (props.mouseEnabled) node.set_mouseEnabled(*props.mouseEnabled);
  if (props.visible) node.set_visible(*props.visible);
  if (props.scale) {
    node.set_scaleX(props.scale->x);
    node.set_scaleY(props.scale->y);
  }
  if (props.color) node.set_color(*props.color);
  if (props.autosize) node.set_autosize(*props.autosize);
  write_looks(node, props);
  // The fields align and lineSpace serve two kinds of node: here they go into the layout rules,
  // and for a text node into the format below.
  if (node.kind() == NodeKind::layout) write_layout(node, props);
  if (props.text) node.set_text(*props.text);
  if (props.alpha) node.set_alpha(*props.alpha);
  // The setter is handed the optional itself, so the test keeps an absent picture from being
  // passed on as an empty one.
  if (props.img) node.set_img(props.img);
  if (node.kind() == NodeKind::text) write_format(node.typesetting(), props);
}

}  // namespace lanchuan
