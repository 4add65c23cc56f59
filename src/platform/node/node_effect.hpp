// What skeleton, particle, mesh and trail nodes hold beyond an ordinary node. To the renderer all
// four are the same: a list of triangles. Their classes are in platform/effect/.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

struct EffectVertex {
  Point position;  // in the node's own frame
  Point uv;        // 0 to 1, from the picture's top left corner
  Color color = no_tint;
  double alpha = 255;
};

inline constexpr Edges whole_picture{.left = 0, .right = 1, .bottom = 1, .top = 0};

struct Triangles {
  std::optional<ResourceId> picture;   // unset for plain colour
  std::vector<EffectVertex> vertices;  // three to a triangle

  // Two triangles over the corners, which go round the figure.
  void add_quad(const std::array<EffectVertex, 4>& corners);
  // An upright rectangle showing the part `uv` of the picture.
  void add_box(const Edges& box, const Edges& uv = whole_picture, double alpha = 255);
};

class NodeEffect {
 public:
  virtual ~NodeEffect() = default;
  virtual std::unique_ptr<NodeEffect> clone(Node& owner) const = 0;
  // Moves on to the present game time.
  virtual void advance() = 0;
  // What is drawn in place of the node's picture, under the node's tint and alpha.
  virtual Triangles triangles() const = 0;
};

// The base of the effect class T, which is copied member by member.
template <class T>
class EffectClass : public NodeEffect {
 public:
  explicit EffectClass(Node& node) : node_(&node) {}

  std::unique_ptr<NodeEffect> clone(Node& owner) const final {
    auto copy = std::make_unique<T>(static_cast<const T&>(*this));
    copy->node_ = &owner;
    return copy;
  }

 protected:
  Node& node() const { return *node_; }

 private:
  Node* node_;
};

// The effect for the node's kind, or null. The node is still being constructed.
std::unique_ptr<NodeEffect> make_effect(Node& node);

// As in `effect_of<Trail>(node)`. Asking a node of another kind is a ScriptError.
template <std::derived_from<NodeEffect> T>
T& effect_of(const Node& node) {
  if (auto* effect = dynamic_cast<T*>(node.effect())) return *effect;
  throw ScriptError("the node '" + node.name() + "' is of another kind");
}

}  // namespace lanchuan
