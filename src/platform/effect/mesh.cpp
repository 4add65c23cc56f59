/*
 * Stores whole triangles only, so 7 vertices become 6, then reports the node's changed look.
 */
#include "platform/effect/mesh.hpp"

#include "platform/engine.hpp"

namespace lanchuan {

void Mesh::set_vertices(std::vector<EffectVertex> vertices) {
  vertices_ = std::move(vertices);
  vertices_.resize(vertices_.size() / 3 * 3);
  node().engine().looks_changed(node());
}

}  // namespace lanchuan
