/*
 * Adds up the real widths of the children and the gaps, aligns that length in the node, then
 * places the children from left to right.
 */
#include "ui/components/c_layout_h.hpp"

#include "ui/node_services.hpp"

namespace lanchuan {

void c_layout_h::write(const Props& props, Unset) {
  alignment_h = props.alignment_h.value_or(alignment_h);
  alignment_v = props.alignment_v.value_or(alignment_v);
  RowSpace = props.RowSpace.value_or(RowSpace);
  StartX = props.StartX.value_or(StartX);
  changePivot = props.changePivot.value_or(changePivot);
  changeAnchor = props.changeAnchor.value_or(changeAnchor);
}

void c_layout_h::boundUpdated() {
  const Node& row = node();
  const auto children =
      gather_children(row, {.keep_pivots = changePivot, .keep_anchors = changeAnchor});

  // Cancels the gap that the last child adds: widths 30 and 50 with a RowSpace of 10 give -10 + 40
  // + 60 = 90.
  double length = -RowSpace;
  for (const Node* child : children) length += GF::GetObjRealWidth(*child) + RowSpace;

  double x = room_before(alignment_h, GF::GetObjRealWidth(row) - length) + StartX;
  for (Node* child : children) {
    // Each child is aligned vertically by its own height, not by the tallest one.
    const double spare = GF::GetObjRealHeight(row) - GF::GetObjRealHeight(*child);
    place_child(*child, {x, -room_before(alignment_v, spare)});
    x += GF::GetObjRealWidth(*child) + RowSpace;
  }
}

}  // namespace lanchuan
