// The engine of one running game: the stage with its node tree, and what lays it out, animates it
// and feeds it input. It needs no window; a renderer only reads it.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "platform/host/host.hpp"
#include "platform/node/node.hpp"

namespace lanchuan {

class Audio;
class Fonts;
class FrameLists;
class Images;
class Input;
class Tweens;
class WebViews;

class Engine {
 public:
  // What the engine needs of the scripts above it.
  struct Scripts {
    // Runs a callback, and reports an error that escapes it.
    std::function<void(const std::function<void()>&)> guard;
    std::function<void(const std::string& message)> log_error;
  };

  Engine(Host& host, Scripts scripts);
  Engine(const Engine&) = delete;
  ~Engine();

  Host& host() const { return host_; }
  double time() const { return host_.clock.game_time(); }

  // The root of the tree. Its frame is the logical screen, with the origin at the bottom left.
  const NodeRef& stage() const { return stage_; }
  void set_screen_size(Size size) { stage_->set_edges({0, size.width, 0, size.height}); }

  Images& images() const { return *images_; }
  FrameLists& frame_lists() const { return *frame_lists_; }
  Fonts& fonts() const { return *fonts_; }
  Audio& audio() const { return *audio_; }
  Tweens& tweens() const { return *tweens_; }
  Input& input() const { return *input_; }
  WebViews& web_views() const { return *web_views_; }

  void set_frame_callback(std::function<void(double time)> callback);

  // While the window is minimised or hidden the game stands still: whoever drives the frames runs
  // none and lets no time pass, and the sound is paused. Both go on from where they were.
  void set_seen(bool seen);
  bool is_seen() const { return seen_; }

  // One frame at the clock's present time: animation and the ends of actions, then input, then the
  // scripts' callback, then the components' `update`. So no input falls inside the scripts' turn.
  void run_frame();

  // Places the children of layouts and delivers `boundUpdated` until nothing changes any more.
  // Until then the reports only wait, so a component is never called in the middle of its own
  // write.
  void settle();

  // Calls the components of the node, or of the node and then its ancestors, as they stand now:
  // whatever the callbacks do to the tree, each of these is called once.
  using Callback = std::function<void(Component&)>;
  void deliver(Node& node, const Callback& callback);
  void bubble(Node& node, const Callback& callback);
  void guard(const std::function<void()>& callback) const { scripts_.guard(callback); }

  // Logs an ERROR, such as a missing resource, the first time that the message comes.
  void report_once(const std::string& message);

  // Rises whenever the stage may look different, or lie differently under the pointer.
  std::uint64_t revision() const { return revision_; }
  void looks_changed(const Node& node);
  void report_bounds(Node& node);

 private:
  void animate();
  void deliver_to(const std::vector<NodeRef>& nodes, const Callback& callback);

  Host& host_;
  Scripts scripts_;
  std::function<void(double)> frame_callback_;
  std::set<std::string> reported_;
  std::deque<std::weak_ptr<Node>> bounds_reports_;
  bool settling_ = false;
  bool seen_ = true;
  std::uint64_t revision_ = 0;

  std::unique_ptr<Images> images_;
  std::unique_ptr<FrameLists> frame_lists_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<WebViews> web_views_;
  NodeRef stage_;
};

}  // namespace lanchuan
