/*
 * Keeps the views in a map ordered by handle, which puts them from the lowest to the highest.
 */
#include "platform/web/web_views.hpp"

namespace lanchuan {

WebHandle WebViews::create(WebView::Looks looks) {
  // Handles count up from 1 and are not used again, so that of a removed view finds nothing.
  return views_.try_emplace(WebHandle{++made_}, engine_, std::move(looks), limits_).first->first;
}

void WebViews::remove(WebHandle handle) {
  // Hiding it has the stage drawn again.
  if (WebView* view = find(handle)) view->set_visible(false);
  views_.erase(handle);
}

WebView* WebViews::find(WebHandle handle) {
  const auto found = views_.find(handle);
  return found == views_.end() ? nullptr : &found->second;
}

WebView* WebViews::under(Point point) {
  WebView* highest = nullptr;
  for (auto& [handle, view] : views_) {
    // A later match lies above an earlier one and replaces it.
    if (view.visible() && view.rect().contains(point)) highest = &view;
  }
  return highest;
}

void WebViews::advance() {
  for (auto& [handle, view] : views_) view.advance();
}

}  // namespace lanchuan
