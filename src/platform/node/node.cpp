// The tree, the components and the content of a node. Its geometry is in node_geometry.cpp.
#include "platform/node/node.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "platform/engine.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/node/node_effect.hpp"
#include "platform/resource/images.hpp"
#include "platform/text/node_text.hpp"

namespace lanchuan {

NodeRef Node::make(Engine& engine, NodeKind kind) {
  return std::make_shared<Node>(Private{}, engine, kind);
}

// Members are initialised in the order of their declaration. effect_ comes last, so make_effect
// sees the kind and the default geometry already set. The text is made in the body, after
// everything else.
Node::Node(Private, Engine& engine, NodeKind kind)
    : engine_(engine), kind_(kind), effect_(make_effect(*this)) {
  if (kind == NodeKind::text) text_ = std::make_unique<NodeText>(*this);
}

Node::~Node() {
  // A child may outlive this node if someone else holds a reference, and its plain parent pointer
  // would then dangle.
  for (const NodeRef& node : children_) node->parent_ = nullptr;
}

// The fields are assigned directly, so copying them triggers no reports and no resizing by
// content. A field added to Node has to be added here as well. The text, the frame player and the
// effect each refer to their node, so they are rebuilt for the copy instead of being shared.
NodeRef Node::clone() const {
  const NodeRef copy = make(engine_, kind_);
  copy->name_ = name_;
  copy->edges_ = edges_;
  copy->anchor_ = anchor_;
  copy->pivot_ = pivot_;
  copy->scale_ = scale_;
  copy->rotation_ = rotation_;
  copy->visible_ = visible_;
  copy->mouse_enabled_ = mouse_enabled_;
  copy->color_ = color_;
  copy->alpha_ = alpha_;
  copy->img_ = img_;
  copy->autosize_ = autosize_;
  copy->looks_ = looks_;
  copy->layout_ = layout_;
  if (text_) copy->text_ = std::make_unique<NodeText>(*copy, *text_);
  if (frames_) copy->frames_ = std::make_unique<FramePlayer>(*copy, *frames_);
  if (effect_) copy->effect_ = effect_->clone(*copy);
  for (const NodeRef& node : children_) copy->add_child(node->clone());
  for (const ComponentRef& component : components_) copy->attach(component->clone());
  return copy;
}

NodeRef Node::find_child(std::string_view name) const {
  const auto found = std::ranges::find(children_, name, &Node::name_);
  return found == children_.end() ? nullptr : *found;
}

NodeRef Node::child(std::string_view name) const {
  if (NodeRef found = find_child(name)) return found;
  throw ScriptError(fmt::format("the node '{}' has no child '{}'", name_, name));
}

NodeRef Node::child(std::size_t index) const {
  if (index < children_.size()) return children_[index];
  throw ScriptError(fmt::format("the node '{}' has no child number {}", name_, index));
}

// Refusing a node's own ancestors keeps the tree free of loops, in which is_shown and to_stage
// would never end. The index is limited only after the removal: when one of 3 children is added
// again, add_child passes 3, two are left, and it goes in at 2.
void Node::insert_child(NodeRef node, std::size_t index) {
  if (!node) throw ScriptError("there is no node to add");
  if (is_inside(*node)) throw ScriptError("a node cannot be added to its own subtree");
  // A stretched node takes its size from its parent, so the size under the old parent is noted
  // before the move and compared afterwards.
  const Size before = node->size();
  node->remove_from_parent();
  node->parent_ = this;
  const auto position = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + position, node);
  if (node->size() != before) node->size_changed();
  node->placement_changed();
}

void Node::remove_from_parent() {
  if (!parent_) return;
  // This must come first, since it reports to the parent that is about to be cleared.
  placement_changed();
  // The parent's list may hold the last reference, so this one keeps the node alive until the
  // function is done.
  const NodeRef self = ref();
  std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::remove_all_children() {
  while (!children_.empty()) children_.back()->remove_from_parent();
}

bool Node::is_inside(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_inside(ancestor));
}

std::vector<NodeRef> Node::subtree() {
  // The list holds references of its own, so a caller can change the tree while going through it.
  std::vector<NodeRef> nodes;
  const auto collect = [&](const auto& self, const NodeRef& node) -> void {
    nodes.push_back(node);
    for (const NodeRef& inner : node->children_) self(self, inner);
  };
  collect(collect, ref());
  return nodes;
}

void Node::attach(ComponentRef component) {
  // Classes are told apart by type_name(). The new component goes to the end of the list, even
  // when it replaces an earlier one.
  std::erase_if(components_, [&](const ComponentRef& held) {
    return held->type_name() == component->type_name();
  });
  component->node_ = ref();
  components_.push_back(std::move(component));
  engine_.report_bounds(*this);
}

void Node::send_message(std::string_view operation) {
  // Goes over a copy, since a component that handles the message may attach another and so change
  // the list.
  for (const ComponentRef& component : std::vector(components_)) component->message(operation);
}

void Node::set_visible(bool visible) {
  if (visible_ == visible) return;
  // Once on either side of the change: only a shown node makes the picture stale.
  placement_changed();
  visible_ = visible;
  placement_changed();
}

bool Node::is_shown() const {
  // The topmost ancestor has to be the stage itself, so a node in a detached tree is not shown
  // even if all its flags are true.
  return visible_ && (parent_ ? parent_->is_shown() : this == engine_.stage().get());
}

void Node::set_img(std::optional<ResourceId> img) {
  // A frame list that is set again gets a new player and so starts afresh, while setting the same
  // still picture again does nothing. A node with an effect never gets a player.
  const bool animated = img && is_frame_list(*img) && !effect_;
  if (img_ == img && !animated) return;
  img_ = img;
  frames_ = animated ? std::make_unique<FramePlayer>(*this, *img) : nullptr;
  // Comes after the player is replaced, because the size is taken from the player if there is one.
  follow_content();
  engine_.looks_changed(*this);
}

void Node::set_autosize(Autosize mode) {
  autosize_ = mode;
  follow_content();
  engine_.looks_changed(*this);
}

// Text can follow its content along one axis or both, a picture only with `both`; in other modes
// the size stays as it is. It uses write, so a tween of the size goes on. With `height`, the write
// comes back here through size_changed, and the round ends when the height no longer differs.
void Node::follow_content() {
  const bool follows_width = autosize_ == Autosize::width || autosize_ == Autosize::both;
  const bool follows_height = autosize_ == Autosize::height || autosize_ == Autosize::both;
  std::optional<Size> content;
  if (text_ && (follows_width || follows_height)) {
    content = text_->content_size();
  } else if (kind_ == NodeKind::image && autosize_ == Autosize::both && img_) {
    content = frames_ ? frames_->frame_size() : engine_.images().size_of(*img_);
  }
  if (!content) return;
  if (follows_width) write(Property::width, content->width);
  if (follows_height) write(Property::height, content->height);
}

void Node::set_looks(const Looks& looks) {
  if (looks_ == looks) return;
  looks_ = looks;
  engine_.looks_changed(*this);
}

void Node::set_layout(const LayoutRules& rules) {
  layout_ = rules;
  // New rules change none of the node's own edges, so move_edges does not run and the report has
  // to be made here.
  engine_.report_bounds(*this);
}

void Node::set_mouseEnabled(bool enabled) {
  if (std::exchange(mouse_enabled_, enabled) != enabled) engine_.looks_changed(*this);
}

NodeText& Node::typesetting() const {
  // text and set_text come through here too, so this one check guards them against a null text_.
  if (!text_) throw ScriptError(fmt::format("the node '{}' holds no text", name_));
  return *text_;
}

const std::string& Node::text() const { return typesetting().text(); }

void Node::set_text(std::string text) { typesetting().set_text(std::move(text)); }

void Node::play_frames(int action) {
  if (!frames_) throw ScriptError(fmt::format("the node '{}' shows no frame list", name_));
  frames_->play(action);
  // Another action may have frames of another size.
  follow_content();
}

}  // namespace lanchuan
