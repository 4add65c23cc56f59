/*
 * Derives rows and columns from the number of children and `Count`, aligns the whole grid as one
 * block in the node, then places the children run by run. A run is a column or a row, as
 * `direction` says. Positions are top left corners, with `y` falling below 0 on the way down.
 */
#include "ui/components/c_layout.hpp"

#include <utility>

namespace lanchuan {

void c_layout::write(const Props& props, Unset) {
  direction = props.direction.value_or(direction);
  constraint = props.constraint.value_or(constraint);
  alignment_h = props.alignment_h.value_or(alignment_h);
  alignment_v = props.alignment_v.value_or(alignment_v);
  Count = props.Count.value_or(Count);
  RowSpace = props.RowSpace.value_or(RowSpace);
  ColSpace = props.ColSpace.value_or(ColSpace);
  StartSpaceX = props.StartSpaceX.value_or(StartSpaceX);
  StartSpaceY = props.StartSpaceY.value_or(StartSpaceY);
  containVisible = props.containVisible.value_or(containVisible);
}

void c_layout::boundUpdated() {
  // Also keeps the division by Count below from dividing by zero.
  if (Count < 1) throw ScriptError("the Count of a c_layout must be 1 or more");
  const Node& grid = node();
  const auto children = gather_children(grid, {.with_hidden = containVisible});
  if (children.empty()) return;

  const Size cell = children.front()->size();
  int rows = Count;
  // Rounds up: 7 children with a Count of 2 give 6 / 2 + 1 = 4 columns for 2 rows, or, once
  // swapped, 2 columns and 4 rows.
  int columns = (static_cast<int>(children.size()) - 1) / Count + 1;
  if (constraint == Constraint::固定列数) std::swap(rows, columns);
  // There is one gap fewer than there are cells: 4 columns of 40 with a RowSpace of 10 make 190.
  const Size block{cell.width * columns + RowSpace * (columns - 1),
                   cell.height * rows + ColSpace * (rows - 1)};
  const Point start{room_before(alignment_h, grid.width() - block.width) + StartSpaceX,
                    -room_before(alignment_v, grid.height() - block.height) - StartSpaceY};

  // Runs lie a cell apart, but within a run each child takes the room of its own size.
  const bool downwards = direction == Direction::竖向;
  const int run_length = downwards ? rows : columns;
  Point corner;
  for (int placed = 0; Node * child : children) {
    // Each run restarts from `start`, so an oversized child shifts only those after it in its own
    // run. With a run_length of 2, the child at index 2 opens run 1.
    if (placed % run_length == 0) {
      const int run = placed / run_length;
      corner = downwards ? Point{start.x + run * (cell.width + RowSpace), start.y}
                         : Point{start.x, start.y - run * (cell.height + ColSpace)};
    }
    place_child(*child, corner);
    if (downwards) {
      corner.y -= child->height() + ColSpace;
    } else {
      corner.x += child->width() + RowSpace;
    }
    ++placed;
  }
}

}  // namespace lanchuan
