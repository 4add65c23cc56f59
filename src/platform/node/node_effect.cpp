/*
 * Turns quads and boxes into the triangles that effects hand over for drawing, and makes the
 * effect object that fits a node's kind.
 */
#include "platform/node/node_effect.hpp"

#include "platform/effect/mesh.hpp"
#include "platform/effect/particles.hpp"
#include "platform/effect/skeleton.hpp"
#include "platform/effect/trail.hpp"

namespace lanchuan {

void Triangles::add_quad(const std::array<EffectVertex, 4>& corners) {
  // Both triangles share the diagonal from corner 0 to corner 2, so corners given out of order
  // would overlap instead of filling the figure.
  for (const int corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(corners[corner]);
}

void Triangles::add_box(const Edges& box, const Edges& uv, double alpha) {
  // Goes anticlockwise from the bottom left. With whole_picture that corner gets uv (0, 1), since
  // uv counts downwards.
  add_quad({{{{box.left, box.bottom}, {uv.left, uv.bottom}, no_tint, alpha},
             {{box.right, box.bottom}, {uv.right, uv.bottom}, no_tint, alpha},
             {{box.right, box.top}, {uv.right, uv.top}, no_tint, alpha},
             {{box.left, box.top}, {uv.left, uv.top}, no_tint, alpha}}});
}

std::unique_ptr<NodeEffect> make_effect(Node& node) {
  switch (node.kind()) {
    case NodeKind::skeleton: return std::make_unique<Skeleton>(node);
    case NodeKind::particles: return std::make_unique<Particles>(node);
    case NodeKind::mesh: return std::make_unique<Mesh>(node);
    case NodeKind::trail: return std::make_unique<Trail>(node);
    default: return nullptr;
  }
}

}  // namespace lanchuan
