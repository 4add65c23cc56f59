/*
 * Measures the stack first, its widest child and its total height with gaps, then aligns it as a
 * block and places the children downwards from one corner.
 */
#include "ui/components/c_layout_v.hpp"

#include <algorithm>

#include "ui/node_services.hpp"

namespace lanchuan {

void c_layout_v::write(const Props& props, Unset) {
  alignment_h = props.alignment_h.value_or(alignment_h);
  alignment_v = props.alignment_v.value_or(alignment_v);
  ColSpace = props.ColSpace.value_or(ColSpace);
  startSpaceX = props.startSpaceX.value_or(startSpaceX);
  startSpaceY = props.startSpaceY.value_or(startSpaceY);
  changePivot = props.changePivot.value_or(changePivot);
  changeAnchor = props.changeAnchor.value_or(changeAnchor);
}

void c_layout_v::boundUpdated() {
  const Node& column = node();
  const auto children =
      gather_children(column, {.keep_pivots = changePivot, .keep_anchors = changeAnchor});

  // Starts one gap short, since every child adds one: heights 20 and 30 with a ColSpace of 10 give
  // 60.
  Size block{0, -ColSpace};
  for (const Node* child : children) {
    block.width = std::max(block.width, GF::GetObjRealWidth(*child));
    block.height += GF::GetObjRealHeight(*child) + ColSpace;
  }

  const double left = room_before(alignment_h, GF::GetObjRealWidth(column) - block.width);
  const double above = room_before(alignment_v, GF::GetObjRealHeight(column) - block.height);
  // With `above` at -20 and no startSpaceY, `y` would be 20; it is cut to 0, so a stack that is
  // too tall overflows at the bottom.
  Point corner{std::max(0.0, startSpaceX + left), std::min(0.0, -startSpaceY - above)};
  for (Node* child : children) {
    place_child(*child, corner);
    corner.y -= GF::GetObjRealHeight(*child) + ColSpace;
  }
}

}  // namespace lanchuan
