// The web views of one engine, by handle. One that is made later lies above.
#pragma once

#include <map>

#include "platform/web/page_load.hpp"
#include "platform/web/web_view.hpp"

namespace lanchuan {

enum class WebHandle : int {};

class WebViews {
 public:
  explicit WebViews(Engine& engine) : engine_(engine) {}

  // For the pages that its views load from now on.
  void set_limits(const PageLimits& limits) { limits_ = limits; }

  // The new view is hidden, and has neither a place nor a page.
  WebHandle create(WebView::Looks looks);
  void remove(WebHandle handle);
  // Null once it has been removed.
  WebView* find(WebHandle handle);

  const std::map<WebHandle, WebView>& all() const { return views_; }
  // The highest visible one at a point of the stage, or null.
  WebView* under(Point point);

  void advance();

 private:
  Engine& engine_;
  PageLimits limits_;
  std::map<WebHandle, WebView> views_;
  int made_ = 0;
};

}  // namespace lanchuan
