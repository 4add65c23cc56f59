// A rectangle above the whole node tree that shows a web page and scrolls it by the wheel. It runs
// no script, follows no link and reads no local file.
#pragma once

#include "platform/web/page.hpp"

namespace lanchuan {

class Engine;
class PageLoad;
struct PageLimits;

// On the desktop a view is placed in this frame, which lies on the stage as large as fits, centred.
inline constexpr Size desktop_web_frame{1280, 720};

class WebView {
 public:
  // What shows where a page has no background, and the lines that stand in for a page.
  struct Looks {
    Color ground = no_tint;
    std::string loading, no_address, failed;
  };

  WebView(Engine& engine, Looks looks, const PageLimits& limits);
  ~WebView();

  // The fetch begins in the next frame in which the view has a size, so asking again before then
  // costs nothing. An empty address makes no connection.
  void load(std::string address);
  bool is_loading() const { return load_due_ || load_; }

  // From the top left: of `desktop_web_frame` on the desktop, and of the stage elsewhere.
  void place(const PageRect& place);
  const PageRect& placement() const { return placement_; }
  // Where that is in the stage's own frame.
  Edges rect() const;

  bool visible() const { return visible_; }
  void set_visible(bool visible);

  // Steps above 0 are upwards.
  void turn_wheel(int steps);
  // How much of the page lies above the view.
  double scroll() const { return scroll_; }

  const Page& page() const { return page_; }
  Color ground() const { return looks_.ground; }

  // Once a frame: begins a load that is due, and takes over one that has ended.
  void advance();

 private:
  void show(Page page);
  void changed();

  Engine& engine_;
  Looks looks_;
  const PageLimits& limits_;
  PageRect placement_;
  bool visible_ = false;

  std::optional<std::string> address_;
  bool load_due_ = false;
  std::unique_ptr<PageLoad> load_;
  Size laid_out_for_;
  Page page_;
  double scroll_ = 0;
};

}  // namespace lanchuan
