/*
 * Works out positions, sizes, boxes and transforms from a node's edge offsets, and passes on the
 * news when they change. `set` ends the property's tween and calls write, which tweens call
 * directly. write changes a copy of the edges and hands it to move_edges, except for alpha and
 * colour, which move nothing. move_edges stores the edges, then size_changed goes down to
 * stretched children and placement_changed tells the parent and the engine. Sizes are computed on
 * demand from the parent's, so no stored size has to be kept up to date.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "platform/engine.hpp"
#include "platform/node/node.hpp"
#include "platform/node/tweens.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan {
namespace {

// One axis of a node. Its position is that of the pivot, measured from the same share of the way
// between its two anchor lines; so it does not depend on the parent, stretched or not.
struct Axis {
  // References to the edges being edited, so the const methods below write straight into them.
  double& low;
  double& high;
  double pivot;

  // Keeps the span. With edges 0 and 100 and pivot 0.5, moving to 80 gives 30 and 130.
  void move_to(double position) const {
    const double span = high - low;
    low = position - span * pivot;
    high = low + span;
  }
  // `stretch` is the distance between the anchor lines.
  void resize(double size, double stretch) const {
    // Read before the edges change, so that the pivot stays where it is. With offsets 10 and -10,
    // pivot 0.5 and a stretch of 200, the size is 180 and the position 0. Resizing to 100 makes
    // the span -100 and the offsets 50 and -50.
    const double position = low + (high - low) * pivot;
    const double span = size - stretch;
    low = position - span * pivot;
    high = low + span;
  }
};

}  // namespace

Edges Node::rect() const {
  const Edges lines = anchor_lines(anchor_, parent_size());
  return {lines.left + edges_.left, lines.right + edges_.right, lines.bottom + edges_.bottom,
          lines.top + edges_.top};
}

// From the offsets rather than the rectangle, so that a size reads back as it was written.
Size Node::size() const {
  // A trial parent of 100 by 100 shows whether the anchor lines lie apart. If they coincide on
  // both axes, the parent's size does not matter and need not be asked for, which may mean going
  // further up the tree.
  const Edges share = anchor_lines(anchor_, {100, 100});
  if (share.size() == Size()) return edges_.size();
  const Edges lines = anchor_lines(anchor_, parent_size());
  return {lines.width() + edges_.width(), lines.height() + edges_.height()};
}

Transform Node::to_parent() const {
  const Edges box = rect();
  const Point pivot{box.width() * pivot_.x, box.height() * pivot_.y};
  Transform transform{.xx = scale_.x, .yy = scale_.y};
  if (rotation_ != 0) {
    const double angle = rotation_ * std::numbers::pi / 180;
    transform =
        Transform{std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle)} * transform;
  }
  // The transform has no offset yet, so this is where scale and rotation alone carry the pivot.
  // The offset brings it back. With left 10, width 100, pivot 0.5 and scale 2, the pivot at 50
  // goes to 100, dx is -40, and it ends at 60, its place in the unscaled box.
  const Point moved = transform(pivot);
  transform.dx = box.left + pivot.x - moved.x;
  transform.dy = box.bottom + pivot.y - moved.y;
  return transform;
}

Transform Node::to_stage() const {
  return parent_ ? parent_->to_stage() * to_parent() : to_parent();
}

Edges Node::bounds() const {
  const Transform transform = to_parent();
  const auto [w, h] = size();
  // All four are needed, since rotation or a negative scale can make any corner the outermost.
  const Point corners[] = {transform({0, 0}), transform({w, 0}), transform({0, h}),
                           transform({w, h})};
  const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
  const auto [bottom, top] = std::ranges::minmax(corners, {}, &Point::y);
  return {left.x, right.x, bottom.y, top.y};
}

double Node::get(Property property) const {
  switch (property) {
    // Only the offsets count here: the result is relative to the anchor lines, not to the parent's
    // corner.
    case Property::x: return edges_.left + edges_.width() * pivot_.x;
    case Property::y: return edges_.bottom + edges_.height() * pivot_.y;
    case Property::width: return width();
    case Property::height: return height();
    case Property::left: return edges_.left;
    case Property::right: return edges_.right;
    case Property::bottom: return edges_.bottom;
    case Property::top: return edges_.top;
    case Property::pivotX: return pivot_.x;
    case Property::pivotY: return pivot_.y;
    case Property::scaleX: return scale_.x;
    case Property::scaleY: return scale_.y;
    case Property::rotation: return rotation_;
    case Property::alpha: return alpha_;
    case Property::color: return color_;
  }
  return 0;
}

void Node::set(Property property, double value) {
  // Comes first, so the tween ends even if write finds no change or throws.
  engine_.tweens().cancel(*this, property);
  write(property, value);
}

void Node::write(Property property, double value) {
  // Has to precede the comparison below, which is false for NaN and would let it through into the
  // geometry.
  if (!std::isfinite(value)) {
    throw ScriptError(
        fmt::format("{} of the node '{}' cannot be {}", name_of(property), name_, value));
  }
  // Positions and sizes are stored as edges, so they read back with rounding noise. Taking that for
  // a change would keep the layouts reporting to each other for ever.
  if (std::abs(get(property) - value) < negligible_length) return;

  Edges edges = edges_;
  const Axis across{edges.left, edges.right, pivot_.x};
  const Axis up{edges.bottom, edges.top, pivot_.y};
  // A function, so that only a change of width or height asks for the parent's size.
  const auto stretch = [&] { return anchor_lines(anchor_, parent_size()).size(); };
  switch (property) {
    case Property::x: across.move_to(value); break;
    case Property::y: up.move_to(value); break;
    case Property::width: across.resize(value, stretch().width); break;
    case Property::height: up.resize(value, stretch().height); break;
    case Property::left: edges.left = value; break;
    case Property::right: edges.right = value; break;
    case Property::bottom: edges.bottom = value; break;
    case Property::top: edges.top = value; break;
    case Property::pivotX: pivot_.x = value; break;
    case Property::pivotY: pivot_.y = value; break;
    case Property::scaleX: scale_.x = value; break;
    case Property::scaleY: scale_.y = value; break;
    case Property::rotation: rotation_ = value; break;
    case Property::alpha:
      alpha_ = std::clamp(value, 0.0, 255.0);
      return engine_.looks_changed(*this);
    case Property::color:
      color_ = static_cast<Color>(std::clamp<double>(value, 0, no_tint));
      return engine_.looks_changed(*this);
  }
  // Runs for the pivot, scale and rotation too. Their edges are unchanged, so the size stays the
  // same, but the placement is still reported.
  move_edges(edges, anchor_);
}

void Node::set_position(Point position) {
  set_x(position.x);
  set_y(position.y);
}

void Node::set_size(Size size) {
  set_width(size.width);
  set_height(size.height);
}

void Node::set_edges(const Edges& edges) {
  for (const Property edge : {Property::left, Property::right, Property::bottom, Property::top}) {
    engine_.tweens().cancel(*this, edge);
  }
  // All four go in together, so the node never takes on a size in between.
  if (edges != edges_) move_edges(edges, anchor_);
}

void Node::set_anchor(Anchor anchor) {
  // The offsets stay, so the size can change. Offsets 0 and 100 mean a width of 100 at a single
  // line, but 400 when stretched over a parent 300 wide.
  if (anchor != anchor_) move_edges(edges_, anchor);
}

void Node::move_edges(const Edges& edges, Anchor anchor) {
  // size() reads edges_ and anchor_, so it has to be called before they are overwritten.
  const Size before = size();
  edges_ = edges;
  anchor_ = anchor;
  const Size after = size();
  if (std::abs(after.width - before.width) + std::abs(after.height - before.height) >=
      negligible_length) {
    size_changed();
  }
  placement_changed();
}

void Node::size_changed() {
  engine_.report_bounds(*this);
  // Text that wraps at the box takes another height in another width.
  if (autosize_ == Autosize::height) follow_content();
  // A child whose anchor lines coincide keeps its size whatever the parent's, so the walk stops
  // there. The others pass the change on to their own children.
  for (const NodeRef& node : children_) {
    if (anchor_lines(node->anchor_, {100, 100}).size() != Size()) node->size_changed();
  }
}

void Node::placement_changed() {
  // The parent is told because a child's bounds enter into the placing of a row or a column.
  if (parent_) engine_.report_bounds(*parent_);
  engine_.looks_changed(*this);
}

}  // namespace lanchuan
