// Single nodes made by code and not by a screen definition.
#pragma once

#include <array>

#include "platform/node/node.hpp"

namespace lanchuan {

struct NodePlace {
  NodeRef parent;         // the stage if null
  std::size_t index = 0;  // among its children
  Point position;
  Size size;  // a side that is not positive takes the resource's own
  double rotation = 0;
  double scale = 1;
};

struct SkeletonKey {
  std::uint64_t id = 0;
  std::string animation;
};

namespace GF {

// A node of the kind that the resource's folder calls for. Made inside an action, it is removed
// when the action ends.
NodeRef AddNode(ResourceId id, const NodePlace& place = {});
void RemoveNode(const NodeRef& node);

// The times are in milliseconds.
NodeRef creataTrail(ResourceId image, double height, double life, double fade);
// The corners take the texture's in turn, clockwise from its top left.
NodeRef createShape(Point position, const std::array<Point, 4>& corners, ResourceId texture);

// Splits "0x", sixteen hexadecimal digits and a name.
SkeletonKey TranslateSpineanim(std::string_view key);

}  // namespace GF
}  // namespace lanchuan
