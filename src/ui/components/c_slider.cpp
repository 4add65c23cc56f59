/*
 * Turns a percentage into the extent of a bar by moving one side of the fill's anchor. The setters
 * store their value at once but touch the nodes only after init has run, and init then sends the
 * stored percentage through the variant's show. What show returns is the value that is kept, so
 * each variant decides its own range.
 */
#include "ui/components/c_slider.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan {
namespace {

// Where their bytes lie in an anchor.
enum class AnchorLine { left = 0, right = 8 };

void move_anchor_line(Node& node, AnchorLine line, double percent) {
  const int shift = static_cast<int>(line);
  // Clamping to 255 keeps the number within one byte, so it cannot spill into a neighbouring side.
  // A right line at 30 becomes 0x1E00, and the other 24 bits stay as they were.
  const auto byte = static_cast<std::uint32_t>(std::lround(std::clamp(percent, 0.0, 255.0)));
  const auto others = static_cast<std::uint32_t>(node.anchor()) & ~(0xFFu << shift);
  node.set_anchor(static_cast<Anchor>(others | byte << shift));
}

}  // namespace

void Slider::init() {
  node().child("Background");  // fails now if the track is missing
  node().set_mouseEnabled(true);
  if (const NodeRef handle = handle_node()) handle->set_mouseEnabled(true);
  // Must come before the call below, which would otherwise only store the number again.
  ready_ = true;
  set_Percent(percent_);
}

void Slider::set_Percent(double percent) {
  percent_ = ready_ ? show(percent) : percent;
  // Tests the kept value: -5 is clamped to 0 in the common variant and hides the fill, while the
  // other variant keeps -5 and shows it.
  if (ready_) fill_node().set_visible(percent_ != 0);
}

void Slider::set_Background(std::optional<ResourceId> picture) {
  background_ = picture;
  if (ready_) node().child("Background")->set_img(picture);
}

void Slider::set_Fill(std::optional<ResourceId> picture) {
  fill_ = picture;
  if (ready_) fill_node().set_img(picture);
}

void Slider::setHandlePosition(double dx, double /*dy*/) {
  if (const NodeRef handle = handle_node()) handle->set_x(handle->x() - dx);
  fill_node().set_width(fill_node().width() - dx);
}

double c_slider::show(double percent) {
  move_anchor_line(fill_node(), AnchorLine::right, percent);
  return percent;
}

namespace common {

void c_slider::write(const Props& props, Unset unset) {
  write_shared(props, unset);
  if (unset == Unset::write || props.isErase) set_isErase(props.isErase == true);
}

void c_slider::set_isErase(bool erase) {
  erase_ = erase;
  if (!ready()) return;
  Looks looks = fill_node().looks();
  looks.cropped = erase;
  fill_node().set_looks(looks);
}

double c_slider::show(double percent) {
  percent = std::clamp(percent, 0.0, 100.0);
  if (Direction == FillDirection::left_to_right) {
    move_anchor_line(fill_node(), AnchorLine::right, percent);
  } else if (Direction == FillDirection::right_to_left) {
    move_anchor_line(fill_node(), AnchorLine::left, percent);
  }
  if (const NodeRef handle = handle_node(); handle && erase_) {
    // With a bar 200 wide and a handle 20 wide, 25 percent gives -150 - 10 = -160, and 100 percent
    // gives -10.
    handle->set_x(-node().width() * (1 - percent / 100) - handle->width() / 2);
  }
  return percent;
}

}  // namespace common
}  // namespace lanchuan
