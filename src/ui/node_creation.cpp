/*
 * Builds single nodes from code: one whose kind follows from a resource id, a trail, or a textured
 * quad, and also parses skeleton keys. AddNode picks the kind, settles the size, sets the
 * placement, inserts the node under its parent and registers it last. The trail and the quad are
 * returned without a parent, so the caller has to insert them.
 */
#include "ui/node_creation.hpp"

#include <charconv>

#include <fmt/core.h>

#include "framework/actions/node_motion.hpp"
#include "framework/engine_access.hpp"
#include "platform/effect/mesh.hpp"
#include "platform/effect/particles.hpp"
#include "platform/effect/skeleton.hpp"
#include "platform/effect/trail.hpp"
#include "ui/natural_size.hpp"

namespace lanchuan::GF {
namespace {

enum RootFolder { fonts = 2, frame_lists = 3, particles = 4, skeletons = 5, images = 6 };

// Effect nodes get their rules or data here, before the caller sets anything else. An id from a
// folder without a case throws, so no null node is returned.
NodeRef node_for(ResourceId id) {
  NodeRef node;
  switch (root_folder_of(id)) {
    case fonts: return make_node(NodeKind::text);
    case frame_lists:
    case images: return make_node(NodeKind::image);
    case particles:
      node = make_node(NodeKind::particles);
      effect_of<Particles>(*node).set_rules({.start_width = 100,
                                             .start_height = 100,
                                             .start_alpha = 255,
                                             .total = 100,
                                             .speed = 100});
      return node;
    case skeletons:
      node = make_node(NodeKind::skeleton);
      // Keeps the middle 20 bits of the id and replaces the top four bits and the low byte:
      // 0x51234567 becomes 0x31234511.
      effect_of<Skeleton>(*node).set_data(ResourceId{(bits_of(id) & 0x0FFFFF00) | 0x30000011});
      return node;
    default: throw ScriptError(fmt::format("no kind of node shows {:#010x}", bits_of(id)));
  }
}

}  // namespace

NodeRef AddNode(ResourceId id, const NodePlace& place) {
  const NodeRef node = node_for(id);
  // Effects start from a fixed 100 by 100, and natural_size is asked only for the other kinds.
  const Size own = node->effect() ? Size{100, 100} : natural_size(engine(), id).value_or(Size());
  node->set_img(id);
  node->set_position(place.position);
  // Each side is chosen alone: a requested 50 by 0 for a picture of 80 by 60 gives 50 by 60.
  node->set_size({place.size.width > 0 ? place.size.width : own.width,
                  place.size.height > 0 ? place.size.height : own.height});
  node->set_rotation(place.rotation);
  node->set_scaleX(place.scale);
  node->set_scaleY(place.scale);
  (place.parent ? place.parent : engine().stage())->insert_child(node, place.index);
  AddManageNode(node);
  return node;
}

void RemoveNode(const NodeRef& node) {
  // A null node is accepted and ignored.
  if (node) node->remove_from_parent();
}

NodeRef creataTrail(ResourceId image, double height, double life, double fade) {
  const NodeRef node = make_node(NodeKind::trail);
  node->set_name("trail");
  node->set_size({1, height});
  node->set_img(image);
  effect_of<Trail>(*node).set_times({life, fade});
  return node;
}

NodeRef createShape(Point position, const std::array<Point, 4>& corners, ResourceId texture) {
  const NodeRef node = make_node(NodeKind::mesh);
  node->set_name("test");
  node->set_anchor(Anchor::bottom_left);
  node->set_position(position);
  node->set_size({140, 140});
  node->set_img(texture);
  Triangles quad;
  quad.add_quad(
      {{{corners[0], {0, 0}}, {corners[1], {1, 0}}, {corners[2], {1, 1}}, {corners[3], {0, 1}}}});
  effect_of<Mesh>(*node).set_vertices(std::move(quad.vertices));
  return node;
}

SkeletonKey TranslateSpineanim(std::string_view key) {
  constexpr std::size_t digits_begin = 2, digits_end = 18;
  SkeletonKey parts;
  // The length is tested first, so the parser never reads past the key. It must then stop exactly
  // after the sixteenth digit, so a character that is not hexadecimal is refused. Sixteen digits
  // always fit the 64-bit id.
  if (key.size() < digits_end ||
      std::from_chars(key.data() + digits_begin, key.data() + digits_end, parts.id, 16).ptr !=
          key.data() + digits_end) {
    throw ScriptError(fmt::format("'{}' is not the key of a skeletal animation", key));
  }
  // "0x00000000000000ffrun" gives id 255 and the animation "run"; a key of just 18 characters
  // gives an empty name.
  parts.animation = key.substr(digits_end);
  return parts;
}

}  // namespace lanchuan::GF
