/*
 * Shows the frame rate while visible and lets the pointer move the panel. `update` measures the
 * time between visible frames and also ends a drag once no button is held.
 */
#include "script/03_ui_component/c_info.hpp"

#include <fmt/core.h>

#include "framework/engine_access.hpp"
#include "platform/input/input.hpp"

namespace lanchuan {

void c_info::init() {
  信息 = node().child("信息");
  fps = 信息->child("FPS");
  node().set_visible(false);
}

void c_info::update() {
  if (node().visible()) {
    // The time is in milliseconds: 20 between frames gives 1000 / 20 = 50.0.
    const double t1 = GF::engine().time();
    // Two frames at one time have no rate.
    if (t0 && t1 > *t0) fps->set_text(fmt::format("FPS: {:2.1f}", 1000 / (t1 - *t0)));
    t0 = t1;
  }
  // A release outside the panel sends it no `mouseUp`.
  if (!GF::engine().input().is_button_held()) dragged_from.reset();
}

void c_info::keyDown(Node&, std::string_view info) {
  if (info.starts_with('C')) node().set_visible(!node().visible());
}

void c_info::mouseDown(Node&) { dragged_from = {node().x(), node().y()}; }

void c_info::mouseUp(Node&) { dragged_from.reset(); }

void c_info::mouseMove(Node&) {
  if (!dragged_from) return;
  const Point moved = GF::engine().input().displacement();
  // The displacement is added to where the drag began, not to the present place: from x 100, a
  // displacement of 30 gives 130, however many moves led there.
  node().set_position({dragged_from->x + moved.x, dragged_from->y + moved.y});
}

}  // namespace lanchuan
