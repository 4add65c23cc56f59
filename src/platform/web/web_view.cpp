/*
 * Keeps one page on show and replaces it as loads begin and end. A call to load only notes the
 * address; advance, run once a frame, starts a PageLoad for the view's rounded size and takes its
 * result in a later frame. As a page is laid out for one size, a change of size loads it anew.
 */
#include "platform/web/web_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"
#include "platform/web/page_load.hpp"

namespace lanchuan {
namespace {

constexpr double wheel_step = 42;

}  // namespace

WebView::WebView(Engine& engine, Looks looks, const PageLimits& limits)
    : engine_(engine), looks_(std::move(looks)), limits_(limits) {}

WebView::~WebView() = default;

void WebView::load(std::string address) {
  address_ = std::move(address);
  load_due_ = true;
}

void WebView::place(const PageRect& place) {
  if (std::exchange(placement_, place) != place) changed();
}

Edges WebView::rect() const {
  const Size stage = engine_.stage()->size();
  const Size frame = engine_.host().platform_number == desktop_platform ? desktop_web_frame : stage;
  // The stage's y runs upwards and the placement's downwards. On a desktop stage of 800 by 600 the
  // scale is 0.625 and the frame 450 high, so a placement at y 0 has its top at 525.
  const double scale = std::min(stage.width / frame.width, stage.height / frame.height);
  const double left = (stage.width - frame.width * scale) / 2 + placement_.x * scale;
  const double top = (stage.height + frame.height * scale) / 2 - placement_.y * scale;
  return {left, left + placement_.width * scale, top - placement_.height * scale, top};
}

void WebView::set_visible(bool visible) {
  if (std::exchange(visible_, visible) != visible) changed();
}

void WebView::turn_wheel(int steps) {
  // A page shorter than the view gives 0, and so cannot be scrolled.
  const double furthest = std::max(0.0, page_.height - laid_out_for_.height);
  scroll_ = std::clamp(scroll_ - steps * wheel_step, 0.0, furthest);
  changed();
}

void WebView::advance() {
  const Size size{std::round(rect().width()), std::round(rect().height())};
  if (!address_ || !(size.width > 0 && size.height > 0)) return;
  if (load_due_ || size != laid_out_for_) {
    load_due_ = false;
    laid_out_for_ = size;
    load_ = address_->empty() ? nullptr : std::make_unique<PageLoad>(*address_, size, limits_);
    show(notice_page(load_ ? looks_.loading : looks_.no_address, size));
  } else if (load_ && load_->finished()) {
    // Emptying load_ first means that is_loading is already false when the page is shown.
    show(std::exchange(load_, nullptr)->take().value_or(notice_page(looks_.failed, size)));
  }
}

void WebView::show(Page page) {
  page_ = std::move(page);
  scroll_ = 0;
  changed();
}

void WebView::changed() { engine_.looks_changed(*engine_.stage()); }

}  // namespace lanchuan
