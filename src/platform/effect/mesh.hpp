// A mesh node: a shape of triangles, textured with the node's picture.
#pragma once

#include "platform/node/node_effect.hpp"

namespace lanchuan {

class Mesh final : public EffectClass<Mesh> {
 public:
  using EffectClass::EffectClass;

  // Three to a triangle; any left over are dropped.
  void set_vertices(std::vector<EffectVertex> vertices);

  void advance() override {}
  Triangles triangles() const override { return {node().img(), vertices_}; }

 private:
  std::vector<EffectVertex> vertices_;
};

}  // namespace lanchuan
