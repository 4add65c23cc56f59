// What the row, column and grid components share. They place a child by its top left corner,
// measured from the top left corner of their node, so that lower children have a negative `y`.
#pragma once

#include <vector>

#include "platform/node/node.hpp"

namespace lanchuan {

enum class AlignmentH { 左, 中, 右 };
enum class AlignmentV { 上, 中, 下 };

// The part of the spare room that lies left of what is aligned, or above it.
constexpr double room_before(AlignmentH alignment, double spare) {
  return spare * static_cast<int>(alignment) / 2;
}
constexpr double room_before(AlignmentV alignment, double spare) {
  return spare * static_cast<int>(alignment) / 2;
}

struct Gathering {
  bool keep_pivots = false;
  bool keep_anchors = false;
  bool with_hidden = false;
};

// The children to be placed, in order, with their pivots and anchors moved to the top left corner.
std::vector<Node*> gather_children(const Node& parent, Gathering how);

// Leaves alone a coordinate that is already right, and with it any tween that runs on it.
void place_child(Node& child, Point corner);

}  // namespace lanchuan
