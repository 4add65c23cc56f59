/*
 * Loads a web page into a view held by the engine and keeps that view lined up with a placeholder
 * node. `setData` replaces the view and hands the address to `displayHTML`, which loads, places
 * and shows it; the per-frame `update` then places it again. They share the handle `webIndex`,
 * looked up afresh at each use, so without a view they do nothing.
 */
#include "script/03_ui_component/c_bulletin.hpp"

#include <fmt/core.h>

#include "framework/engine_access.hpp"
#include "framework/services/platform_number.hpp"

namespace lanchuan {

void c_bulletin::write(const Props& props, Unset unset) {
  if (unset == Unset::write || props.网址) 网址 = props.网址;
}

void c_bulletin::init() { 网页 = node().child("网页"); }

void c_bulletin::close() {
  // `setData` closes first even when no view exists, so an empty handle must be accepted here.
  if (webIndex) GF::engine().web_views().remove(*webIndex);
  webIndex.reset();
}

void c_bulletin::setData(const OptionalText& address) {
  close();
  constexpr Color paper = 0xE4F2F8;
  webIndex = GF::engine().web_views().create({.ground = paper,
                                              .loading = "信鸽正在路上，请稍候……",
                                              .no_address = "尚未设置公告地址，江湖暂无新消息。",
                                              .failed = "公告没能取到，请稍后再来看看。"});
  displayHTML(address);
}

void c_bulletin::displayHTML(const OptionalText& address) {
  WebView* const view = web_view();
  if (!view || !address) return;
  view->load(*address);
  updateWebViewPos();
  view->set_visible(node().visible());
}

// The root lies at the stage's centre, so the placeholder's position counts from there.
void c_bulletin::updateWebViewPos() {
  WebView* const view = web_view();
  if (!view) return;
  auto [W, H] = GF::engine().stage()->size();
  Size frame{W, H};
  if (GF::GetOS() == desktop_platform) {
    frame = desktop_web_frame;
    const double ratio = frame.width / frame.height;
    // Fits the stage to the frame's proportions. With a ratio of 1.5, a stage of 600 by 480 is too
    // narrow, so H becomes 400.
    if (W / H < ratio) {
      H = W / ratio;
    } else {
      W = 480 * ratio;
    }
  }
  const auto [width, height] = 网页->size();
  // Node y counts upwards and view y downwards, hence the minus. A node 400 wide at x 0, on a
  // stage 800 wide in a frame of 1600, gets left 400 and width 800.
  view->place({((W - width) / 2 + 网页->x()) * frame.width / W,
               ((H - height) / 2 - 网页->y()) * frame.height / H, width * frame.width / W,
               height * frame.height / H});
}

WebView* c_bulletin::web_view() const {
  return webIndex ? GF::engine().web_views().find(*webIndex) : nullptr;
}

std::string bulletin_address(std::string_view path) {
  const std::string& host = GF::host().bulletin_host;
  if (host.empty()) return "";
  return fmt::format("{}://{}{}", host.starts_with("127.0.0.1:") ? "http" : "https", host, path);
}

}  // namespace lanchuan
