#include "ui/screens.hpp"

#include "framework/engine_access.hpp"
#include "framework/events/raising.hpp"
#include "framework/store/data_module.hpp"
#include "framework/store/records.hpp"
#include "ui/screen_data.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan::GF {
namespace {

void close_screen(const NodeRef& root) {
  if (!root || root->parent() != engine().stage().get()) return;
  // First off the stage, so that a `close` that removes its own screen finds nothing to do.
  root->remove_from_parent();
  for (const NodeRef& node : root->subtree()) {
    engine().deliver(*node, [](Component& component) { component.close(); });
  }
}

// The name is a copy because the caller's may be part of the screen.
void remove_screen(const NodeRef& root, const std::string name) {
  close_screen(root);
  RemoveUIData(name);
  trig_event(UI_removed, name);
}

}  // namespace

NodeRef getUI(std::string_view name) { return engine().stage()->find_child(name); }

NodeRef addUI(std::string_view name) {
  if (NodeRef open = getUI(name)) return open;
  const NodeRef root = load_screen(name);
  engine().stage()->add_child(root);
  // A root that is stretched over the stage has its size only now.
  engine().settle();
  trig_event(UI_added, name);
  return root;
}

void removeUI(std::string_view name) { remove_screen(getUI(name), std::string(name)); }

void removeUI(const NodeRef& root) {
  if (root) remove_screen(NodeRef(root), root->name());
}

void close_screens() {
  for (const NodeRef& root : getUIChildren(engine().stage())) close_screen(root);
}

NodeRef changeUI(std::string_view name) {
  const std::string wanted(name);
  close_screens();
  return addUI(wanted);
}

std::vector<NodeRef> getUIChildren(const NodeRef& node) {
  return node ? node->children() : std::vector<NodeRef>();
}

NodeRef FindNode(std::initializer_list<std::string_view> names) {
  NodeRef node = engine().stage();
  for (const std::string_view name : names) {
    if (node) node = node->find_child(name);
  }
  return node;
}

void set_uitopmost(const NodeRef& root) {
  constexpr std::string_view priorities = "o_ui_topmost";
  if (!root || !has_data_module(priorities)) return;
  Looks looks = root->looks();
  for (const Value& row : DBTable(priorities).as_table()->elements()) {
    if (row["界面名称"] != root->name()) continue;
    const int priority = row["优先级"].as<std::optional<int>>().value_or(0);
    if (priority != 0) looks.topmost = priority;
  }
  root->set_looks(looks);
}

}  // namespace lanchuan::GF
