// A rectangle in the tree that the engine lays out, hit-tests, animates and draws.
//
// A node's edges are offsets from anchor lines in its parent. `x` and `y` place its pivot, about
// which it is scaled and rotated with everything below it. Its own frame has the origin at its
// bottom left corner. Writing a property ends that property's tween, even if the value is the same.
//
// The tree owns its nodes from the top down. A node must not be used after its engine is gone.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/node/component.hpp"
#include "platform/node/geometry.hpp"
#include "platform/node/looks.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Engine;
class FramePlayer;
class NodeText;
class NodeEffect;

enum class NodeKind { group, image, text, layout, skeleton, particles, mesh, trail };

// The properties that are numbers, for tweens and for code that is told which one to write.
// clang-format off
enum class Property {
  x, y, width, height, left, right, bottom, top,
  pivotX, pivotY, scaleX, scaleY, rotation, alpha, color,
};
// clang-format on
constexpr auto names_of(Property) {
  return std::to_array<std::string_view>({"x", "y", "width", "height", "left", "right", "bottom",
                                          "top", "pivotX", "pivotY", "scaleX", "scaleY", "rotation",
                                          "alpha", "color"});
}

class Node final : public Object {
  struct Private {};

 public:
  static NodeRef make(Engine& engine, NodeKind kind);
  Node(Private, Engine& engine, NodeKind kind);
  ~Node() override;

  std::string_view type_name() const override { return "node"; }
  NodeRef ref() { return std::static_pointer_cast<Node>(shared_from_this()); }
  Engine& engine() const { return engine_; }
  NodeKind kind() const { return kind_; }

  // A deep copy with copies of its components, in no tree and without tweens.
  NodeRef clone() const;

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  // --- The tree. Later children are drawn above earlier ones.

  Node* parent() const { return parent_; }
  const std::vector<NodeRef>& children() const { return children_; }
  // The first direct child of that name, or null.
  NodeRef find_child(std::string_view name) const;
  // A child that must be there; else a ScriptError. Indexes count from 0.
  NodeRef child(std::string_view name) const;
  NodeRef child(std::size_t index) const;
  // Each takes the node from its former parent.
  void add_child(NodeRef node) { insert_child(std::move(node), children_.size()); }
  void insert_child(NodeRef node, std::size_t index);
  void remove_from_parent();
  void remove_all_children();
  // True for the node itself too.
  bool is_inside(const Node& ancestor) const;
  // This node and all below it, parents before their children.
  std::vector<NodeRef> subtree();

  // --- Components

  // Replaces one of the same class.
  void attach(ComponentRef component);
  const std::vector<ComponentRef>& components() const { return components_; }
  // Null if it carries none of that class.
  template <std::derived_from<Component> T>
  std::shared_ptr<T> component() const {
    for (const ComponentRef& one : components_) {
      if (auto found = std::dynamic_pointer_cast<T>(one)) return found;
    }
    return nullptr;
  }
  void send_message(std::string_view operation);

  // --- Geometry. Writing the anchor or the pivot keeps the four offsets; a size keeps the pivot.

  double get(Property property) const;
  void set(Property property, double value);

  double x() const { return get(Property::x); }
  double y() const { return get(Property::y); }
  double width() const { return size().width; }
  double height() const { return size().height; }
  double pivotX() const { return pivot_.x; }
  double pivotY() const { return pivot_.y; }
  double scaleX() const { return scale_.x; }
  double scaleY() const { return scale_.y; }
  // In degrees, anticlockwise.
  double rotation() const { return rotation_; }
  const Edges& edges() const { return edges_; }
  Anchor anchor() const { return anchor_; }

  void set_x(double x) { set(Property::x, x); }
  void set_y(double y) { set(Property::y, y); }
  void set_position(Point position);
  void set_width(double width) { set(Property::width, width); }
  void set_height(double height) { set(Property::height, height); }
  void set_size(Size size);
  void set_pivotX(double pivot) { set(Property::pivotX, pivot); }
  void set_pivotY(double pivot) { set(Property::pivotY, pivot); }
  void set_scaleX(double scale) { set(Property::scaleX, scale); }
  void set_scaleY(double scale) { set(Property::scaleY, scale); }
  void set_rotation(double degrees) { set(Property::rotation, degrees); }
  void set_edges(const Edges& edges);
  void set_anchor(Anchor anchor);

  Size size() const;
  // Its rectangle in its parent's frame, before scale and rotation.
  Edges rect() const;
  // The upright box around it in its parent's frame, after scale and rotation.
  Edges bounds() const;
  // From its own frame to its parent's, and to the stage's.
  Transform to_parent() const;
  Transform to_stage() const;

  // --- Looks. Tint and alpha multiply down the tree, and a hidden node hides its subtree.

  bool visible() const { return visible_; }
  void set_visible(bool visible);
  // On the stage, with itself and all its ancestors visible.
  bool is_shown() const;

  Color color() const { return color_; }
  void set_color(Color color) { set(Property::color, color); }
  // 0 to 255.
  double alpha() const { return alpha_; }
  void set_alpha(double alpha) { set(Property::alpha, alpha); }

  // A picture, or a frame list, whose action 0 then plays.
  std::optional<ResourceId> img() const { return img_; }
  void set_img(std::optional<ResourceId> img);

  Autosize autosize() const { return autosize_; }
  void set_autosize(Autosize mode);
  // Sizes the node by its text or its picture as far as `autosize` says. They call it themselves.
  void follow_content();

  const Looks& looks() const { return looks_; }
  void set_looks(const Looks& looks);

  const LayoutRules& layout() const { return layout_; }
  void set_layout(const LayoutRules& rules);

  bool mouseEnabled() const { return mouse_enabled_; }
  void set_mouseEnabled(bool enabled);

  // --- What only some kinds have. Asking a node of another kind is a ScriptError.

  const std::string& text() const;
  void set_text(std::string text);
  // A text node's font, typewriter and editing (platform/text/node_text.hpp).
  NodeText& typesetting() const;

  // Plays an action of its frame list from the start, in place of the one that was playing.
  void play_frames(int action);
  // Null unless `img` is a frame list (platform/node/frame_player.hpp).
  FramePlayer* frame_player() const { return frames_.get(); }

  // Null unless it is a skeleton, particle, mesh or trail node (platform/node/node_effect.hpp).
  NodeEffect* effect() const { return effect_.get(); }

  // Whatever scripts want to keep with the node.
  Value d;

 private:
  friend class Engine;
  friend class Tweens;

  Size parent_size() const { return parent_ ? parent_->size() : Size(); }
  // `set` without ending the tween.
  void write(Property property, double value);
  void move_edges(const Edges& edges, Anchor anchor);
  void size_changed();
  void placement_changed();

  Engine& engine_;
  NodeKind kind_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<NodeRef> children_;
  std::vector<ComponentRef> components_;

  Edges edges_{.right = 100, .top = 100};
  Anchor anchor_ = Anchor::centre;
  Point pivot_{0.5, 0.5};
  Point scale_{1, 1};
  double rotation_ = 0;

  bool visible_ = true;
  bool mouse_enabled_ = false;
  bool bounds_report_due_ = false;
  Color color_ = no_tint;
  double alpha_ = 255;
  std::optional<ResourceId> img_;
  Autosize autosize_ = Autosize::off;
  Looks looks_;
  LayoutRules layout_;

  std::unique_ptr<NodeText> text_;
  std::unique_ptr<FramePlayer> frames_;
  std::unique_ptr<NodeEffect> effect_;
};

}  // namespace lanchuan
