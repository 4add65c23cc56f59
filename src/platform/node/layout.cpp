/*
 * Gives each child of a layout node a slot and moves the child there. Either line_up or fill_grid
 * lays the slots out from the top left corner, with y counting downwards. place_children then
 * aligns the block as a whole, turns y upwards and writes positions. Slots and children are
 * matched by index.
 */
#include "platform/node/layout.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan {
namespace {

// The children's slots, and the block that they form with the padding. Here y counts downwards.
struct Slots {
  std::vector<Point> corners;
  Size block;

  void add(Point corner, Size size) {
    corners.push_back(corner);
    // The block starts at the origin, so it takes in the left and top padding but not the spacing
    // after the last child.
    block = {std::max(block.width, corner.x + size.width),
             std::max(block.height, corner.y + size.height)};
  }
};

Slots line_up(const Node& layout) {
  const LayoutRules& rules = layout.layout();
  Slots slots;
  Point next{rules.padLeft, rules.padTop};
  for (const NodeRef& child : layout.children()) {
    const Size size = child->bounds().size();
    slots.add(next, size);
    if (rules.mode == LayoutMode::row) {
      next.x += size.width + rules.spacing;
    } else {
      next.y += size.height + rules.spacing;
    }
  }
  return slots;
}

Slots fill_grid(const Node& layout) {
  const LayoutRules& rules = layout.layout();
  const double step = rules.cellX + rules.spacing;
  // The last column has no spacing after it, so one is added to the room. With width 320, no
  // padding, cells of 100 and spacing 10, 330 / 110 gives 3 columns, where 320 / 110 would give 2.
  const double room = layout.width() - rules.padLeft + rules.spacing + negligible_length;
  const double columns = step > 0 ? std::max(1.0, std::floor(room / step)) : 1;
  Slots slots;
  for (double i = 0; i < static_cast<double>(layout.children().size()); ++i) {
    slots.add({rules.padLeft + std::fmod(i, columns) * step,
               rules.padTop + std::floor(i / columns) * (rules.cellY + rules.lineSpace)},
              {rules.cellX, rules.cellY});
  }
  return slots;
}

}  // namespace

void place_children(Node& layout) {
  const bool grid = layout.layout().mode == LayoutMode::grid;
  const Slots slots = grid ? fill_grid(layout) : line_up(layout);
  const Size room = layout.size();
  const Point before =
      spare_room_before(layout.layout().align.value_or(grid ? Align::top_left : Align::left));
  const double left = (room.width - slots.block.width) * before.x;
  const double top = room.height - (room.height - slots.block.height) * before.y;

  for (std::size_t i = 0; i < slots.corners.size(); ++i) {
    Node& child = *layout.children()[i];
    const Edges now = child.bounds();
    // Measured on the box after scale and rotation, so the visible top left corner meets the slot,
    // wherever the pivot is.
    const Point shift{left + slots.corners[i].x - now.left, top - slots.corners[i].y - now.top};
    // The setter would end a tween of x even for an equal value, so a child already in place is
    // left alone.
    if (std::abs(shift.x) >= negligible_length) child.set_x(child.x() + shift.x);
    if (std::abs(shift.y) >= negligible_length) child.set_y(child.y() + shift.y);
  }
}

}  // namespace lanchuan
