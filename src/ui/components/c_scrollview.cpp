#include "ui/components/c_scrollview.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "ui/node_services.hpp"

namespace lanchuan {
namespace {

// Nearer than this to where it was pressed, the pointer may still be making a click.
constexpr double drag_threshold = 10;

// A movement on the stage as the node sees it, mirrored or scaled as it may be.
Point movement_within(const Node& node, Point movement) {
  std::optional<Transform> back = node.to_stage().inverse();
  if (!back) return {};
  back->dx = back->dy = 0;
  return (*back)(movement);
}

}  // namespace

void ScrollView::write(const Props& props, Unset) {
  Horizontal = props.Horizontal.value_or(Horizontal);
  Vertical = props.Vertical.value_or(Vertical);
  if (props.Sensitivity) Sensitivity = props.Sensitivity;
  type = props.type.value_or(type);
  autoMove = props.autoMove.value_or(autoMove);
  hideSlider = props.hideSlider.value_or(hideSlider);
}

void ScrollView::init() {
  node().set_mouseEnabled(true);
  // A missing part fails here rather than under the player's hand.
  mask();
  thumb();
  bar().child("背景");
  pressed_ = false;
  needAutoMove_ = true;
  pool_ = {};
  getAllChildren();
}

void ScrollView::update() {
  pressed_ = node().engine().input().is_button_held();
  if (!pressed_) dragging_thumb_ = false;
}

void ScrollView::boundUpdated() {
  // A copy of the node starts out holding the rows of the original.
  const auto& rows = pool_.entries();
  if (!recycles() || (!rows.empty() && rows.front().node->parent() != &content())) getAllChildren();
  updateSlider();
  if (autoMove && needAutoMove_ && Vertical) {
    GF::SetObjAttr(content(), Property::y, std::max(0.0, content().height() - mask().height()));
  }
}

void ScrollView::mouseDown(Node& tar) {
  if (ignore_) return;
  pressed_ = true;
  if (&tar != &thumb()) return;
  dragging_thumb_ = true;
  // The bar is too thin for a hand to stay on it.
  node().engine().input().capture(tar);
}

void ScrollView::mouseUp(Node&) { end_drag(); }

void ScrollView::mouseMove(Node&) {
  Input& input = node().engine().input();
  // A release elsewhere is only polled at the end of its frame, so the press may be over already.
  if (ignore_ || !pressed_ || !input.is_button_held() || !needSetPosition()) return;
  const Point movement = movement_within(node(), input.movement());
  if (dragging_thumb_) {
    drag_thumb(-movement.y);
  } else {
    const auto [dx, dy] = input.displacement();
    if (dx * dx + dy * dy < drag_threshold * drag_threshold) return;
    input.capture(node());
    setChildPosition(movement.x, movement.y);
  }
  input.cancel_click();
}

void ScrollView::turn_wheel(double steps) {
  if (!needSetPosition()) return;
  if (!Sensitivity) throw ScriptError("a c_scrollview needs a Sensitivity to follow the wheel");
  setChildPosition(0, steps * *Sensitivity);
}

void ScrollView::drag_thumb(double downwards) {
  if (thumb().height() <= 0) return;
  double distance = downwards * mask().height() / thumb().height();
  // A scroll recycles one line at most, so a long one is made in short steps.
  if (recycles() && pool_.has_lines() && pool_.row_height() > 0) {
    const double step = std::copysign(pool_.row_height() / 2, distance);
    for (; std::abs(distance) > std::abs(step); distance -= step) setChildPosition(0, step);
  }
  setChildPosition(0, distance);
}

void ScrollView::end_drag() {
  node().engine().input().release_capture();
  pressed_ = dragging_thumb_ = false;
}

void ScrollView::setIgnored(std::optional<bool> ignored) {
  ignore_ = ignored == true;
  if (ignored == false) end_drag();
}

void ScrollView::setChildPosition(double dx, double dy) {
  Node& moved = content();
  if (moved.children().empty()) return;
  const Size view = mask().size();
  // Further on in the data, passing the start is what brings the lines before it back.
  const bool stops_at_start = !recycles() || pool_.starts_with_first_row();

  Point to{moved.x() + dx, moved.y() + dy};
  if (stops_at_start) to = {std::min(to.x, 0.0), std::max(to.y, 0.0)};
  to.y = getContentRealHeight() < view.height ? moved.y()
                                              : std::min(to.y, moved.height() - view.height);
  to.x = std::max(to.x, mask().x() + view.width - moved.width());

  if (Vertical) moved.set_y(to.y);
  if (Horizontal) moved.set_x(to.x);
  if (recycles()) {
    if (Vertical) pool_.moveChlidPosition(moved, RowPool::Axis::vertical);
    if (Horizontal) pool_.moveChlidPosition(moved, RowPool::Axis::horizontal);
  }
  isCanAutoMove();
}

double ScrollView::getContentRealHeight() const {
  return recycles() && pool_.has_lines() ? pool_.height_so_far() : content().height();
}

bool ScrollView::needSetPosition() const {
  const bool scrolled = content().y() > negligible_length;
  if (recycles()) return pool_.dataNum > pool_.visibleChildCount() || scrolled;
  return (Vertical && content().height() > mask().height() + negligible_length) ||
         (Horizontal && content().width() > mask().width() + negligible_length) ||
         (scrolled && takes_input_while_scrolled());
}

void ScrollView::updateSlider() {
  if (hideSlider || !Vertical) return bar().set_visible(false);
  if (recycles() && !pool_.has_lines()) return;

  const double view = mask().height();
  const auto [offset, total] =
      recycles() ? pool_.extent(content().y()) : RowPool::Extent{content().y(), content().height()};
  const bool needed = recycles() ? needSetPosition() : total > view + negligible_length;
  bar().set_visible(needed && total > 0);
  if (!bar().visible()) return;
  GF::SetObjAttr(thumb(), Property::y, -offset / total * view);
  GF::SetObjAttr(thumb(), Property::height, view * view / total);
}

const std::vector<RowPool::Entry>& ScrollView::getAllChildren() {
  pool_.adopt(content());
  return pool_.entries();
}

void ScrollView::isCanAutoMove() {
  needAutoMove_ = std::abs(content().height() - (content().y() + mask().height())) < 1;
}

void ScrollView::initUI() {
  pool_.restart(content());
  updateSlider();
}

}  // namespace lanchuan
