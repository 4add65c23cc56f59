/*
 * Runs each frame in a fixed order and passes what happens in the tree to the components. Nodes
 * and components are gathered into lists of references before they are called, so a callback may
 * change the tree meanwhile. Changed bounds wait in a queue until `settle` serves them, and
 * changed looks only raise a counter.
 */
#include "platform/engine.hpp"

#include <utility>

#include "platform/audio/audio.hpp"
#include "platform/input/input.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/node/layout.hpp"
#include "platform/node/node_effect.hpp"
#include "platform/node/tweens.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "platform/text/fonts.hpp"
#include "platform/text/node_text.hpp"
#include "platform/web/web_views.hpp"

namespace lanchuan {
namespace {

// Far above what any screen needs. Layouts that never agree are left for the next frame.
constexpr int most_reports_at_once = 10'000;

// The nodes of a subtree that pass the test. Most pass none, and this runs in every frame.
template <class Test>
void select(const NodeRef& node, Test test, std::vector<NodeRef>& selected) {
  if (test(*node)) selected.push_back(node);
  for (const NodeRef& child : node->children()) select(child, test, selected);
}

// A parent comes before its children. The references keep the nodes alive while the list is worked
// through.
template <class Test>
std::vector<NodeRef> select(const NodeRef& root, Test test) {
  std::vector<NodeRef> selected;
  select(root, test, selected);
  return selected;
}

}  // namespace

// Members are made in the order the header declares them: the stage comes last, when the services
// exist, and is let go before they are destroyed.
Engine::Engine(Host& host, Scripts scripts)
    : host_(host),
      scripts_(std::move(scripts)),
      images_(std::make_unique<Images>(*this)),
      frame_lists_(std::make_unique<FrameLists>(*this)),
      fonts_(std::make_unique<Fonts>(*this)),
      audio_(std::make_unique<Audio>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      input_(std::make_unique<Input>(*this)),
      web_views_(std::make_unique<WebViews>(*this)),
      stage_(Node::make(*this, NodeKind::group)) {
  stage_->set_name("stage");
}

// Defined here because the header only declares the services, and a `unique_ptr` needs the whole
// type to delete one.
Engine::~Engine() = default;

void Engine::set_frame_callback(std::function<void(double)> callback) {
  frame_callback_ = std::move(callback);
}

void Engine::set_seen(bool seen) {
  if (std::exchange(seen_, seen) != seen) audio_->set_paused(!seen);
}

void Engine::run_frame() {
  animate();
  // Input then meets nodes that are already placed. The second call below does the same for what
  // the scripts moved.
  settle();
  input_->deliver_frame();
  if (frame_callback_) guard([&] { frame_callback_(time()); });
  deliver_to(select(stage_, [](const Node& node) { return !node.components().empty(); }),
             [](Component& component) { component.update(); });
  settle();
  web_views_->advance();
}

void Engine::animate() {
  tweens_->advance();
  const auto moves = [](const Node& node) {
    return node.frame_player() || node.effect() || node.kind() == NodeKind::text;
  };
  for (const NodeRef& node : select(stage_, moves)) {
    if (node->kind() == NodeKind::text) node->typesetting().advance();
    if (node->effect()) node->effect()->advance();
    if (!node->frame_player()) continue;
    if (const std::optional<int> ended = node->frame_player()->advance()) {
      bubble(*node, [&](Component& component) { component.onFrameEnd(*node, *ended); });
    }
  }
}

void Engine::settle() {
  // A call from inside a callback returns at once, and the loop already running serves whatever
  // was queued.
  if (std::exchange(settling_, true)) return;
  for (int served = 0; !bounds_reports_.empty(); ++served) {
    if (served == most_reports_at_once) {
      report_once("the layout does not come to rest");
      break;
    }
    const NodeRef node = bounds_reports_.front().lock();
    bounds_reports_.pop_front();
    if (!node) continue;
    // While the report is still due, so that the layout's own writes do not ask for another.
    if (node->kind() == NodeKind::layout) place_children(*node);
    // Cleared before the delivery, so that a component which changes the bounds again gets another
    // report.
    node->bounds_report_due_ = false;
    deliver(*node, [](Component& component) { component.boundUpdated(); });
  }
  settling_ = false;
}

void Engine::deliver(Node& node, const Callback& callback) { deliver_to({node.ref()}, callback); }

void Engine::bubble(Node& node, const Callback& callback) {
  std::vector<NodeRef> path;
  for (Node* step = &node; step; step = step->parent()) path.push_back(step->ref());
  deliver_to(path, callback);
}

void Engine::deliver_to(const std::vector<NodeRef>& nodes, const Callback& callback) {
  std::vector<ComponentRef> components;
  for (const NodeRef& node : nodes) {
    components.insert(components.end(), node->components().begin(), node->components().end());
  }
  // One guard serves them all unless one fails, and then the rest still get their turn.
  for (std::size_t next = 0; next < components.size();) {
    // `next` moves on before each call, so a failed component is not tried again: if the third of
    // five fails, the next guard starts with the fourth.
    guard([&] {
      while (next < components.size()) callback(*components[next++]);
    });
  }
}

void Engine::report_once(const std::string& message) {
  // `insert` answers true only for a message not yet in the set.
  if (reported_.insert(message).second) scripts_.log_error(message);
}

void Engine::looks_changed(const Node& node) {
  // A change to a node that is not shown leaves the revision alone.
  if (node.is_shown()) ++revision_;
}

void Engine::report_bounds(Node& node) {
  const bool listens = node.kind() == NodeKind::layout || !node.components().empty();
  // The flag keeps a node from standing in the queue twice, however often its bounds change before
  // `settle` reaches it.
  if (listens && !std::exchange(node.bounds_report_due_, true)) {
    bounds_reports_.push_back(node.ref());
  }
}

}  // namespace lanchuan
