/*
 * Turns definitions into trees of nodes. A `NodeDef` is a handle on constant, shared `Parts`; each
 * chained call copies them, changes the copy and answers a new handle. `build` applies the parts
 * in a fixed order and recurses into the children. For a prefab it goes through `copy_of`, which
 * builds the named definition once as a pattern and clones that. `init` is left to `load_screen`,
 * which runs it over the finished copy.
 */
#include "ui/screen_definition.hpp"

#include <algorithm>
#include <map>
#include <utility>

#include <fmt/core.h>

#include "framework/engine_access.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

struct Definition {
  std::function<NodeDef()> describe;
  // What every load copies. Null until the first.
  NodeRef pattern;
};

struct Definitions {
  std::map<std::pair<std::string, ModuleTree>, Definition> all;

  // Keys sort by name and then by tree, so the lower bound is the first definition of the name
  // from `search_from` on. If `v_button` is in both trees, a search from `game` finds that one and
  // a search from `common` passes it by.
  Definition* find(std::string_view name, ModuleTree search_from) {
    const auto found = all.lower_bound({std::string(name), search_from});
    return found != all.end() && found->first.first == name ? &found->second : nullptr;
  }
};

NodeRef copy_of(std::string_view name, ModuleTree search_from) {
  Definition* definition = GF::state<Definitions>().find(name, search_from);
  if (!definition) throw ScriptError(fmt::format("no screen is defined as '{}'", name));
  if (!definition->pattern) {
    // Building comes back to `copy_of` for each prefab inside. A definition must not lead back to
    // itself: its pattern is still null at that point, so the recursion would not end.
    definition->pattern = definition->describe().build();
    definition->pattern->set_name(std::string(name));
    // Or the first copy would differ from those made after the next frame.
    GF::engine().settle();
  }
  return definition->pattern->clone();
}

void init_components(Node& node) {
  // Loops over a copy of the list, as an `init` may add or remove siblings. One added meanwhile
  // gets no `init` from this loop.
  for (const NodeRef& child : std::vector(node.children())) init_components(*child);
  node.engine().deliver(node, [](Component& component) { component.init(); });
}

}  // namespace

struct NodeDef::Parts {
  NodeKind kind;
  std::string prefab;
  NodeProps props;
  std::vector<std::pair<std::string, NodeProps>> child_overrides;
  NodeDefs children;
  std::vector<std::pair<std::string_view, std::function<void(Component&)>>> component_overrides;
  std::vector<std::function<void(Node&)>> attachments;

  // In the order of the prefab's components.
  void override_components(Node& node) const {
    const std::vector<ComponentRef> components = node.components();
    // All names are checked before the first write, so a missing component throws with none
    // changed. Components from `with` are attached later and cannot be adjusted here.
    for (const auto& [name, write] : component_overrides) {
      if (std::ranges::find(components, name, &Component::type_name) == components.end()) {
        throw ScriptError(fmt::format("the node '{}' has no {} to adjust", node.name(), name));
      }
    }
    // Several overrides of one component run in the order they were chained, so the last one to
    // set a property wins.
    for (const ComponentRef& component : components) {
      for (const auto& [name, write] : component_overrides) {
        if (name == component->type_name()) write(*component);
      }
    }
  }
};

NodeDef::NodeDef(NodeKind kind, std::string_view prefab, const NodeProps& props)
    : parts_(std::make_shared<Parts>(
          Parts{.kind = kind, .prefab = std::string(prefab), .props = props})) {}
NodeDef::NodeDef(const NodeDef&) = default;
NodeDef& NodeDef::operator=(const NodeDef&) = default;
NodeDef::~NodeDef() = default;

NodeDef NodeDef::changed(const std::function<void(Parts&)>& change) const {
  // The listed children are copied as handles and go on sharing their own parts, which nothing can
  // change.
  auto parts = std::make_shared<Parts>(*parts_);
  change(*parts);
  NodeDef copy = *this;
  copy.parts_ = std::move(parts);
  return copy;
}

NodeDef NodeDef::add(const NodeDefs& children) const {
  return changed([&](Parts& parts) {
    parts.children.insert(parts.children.end(), children.begin(), children.end());
  });
}

NodeDef NodeDef::adjust(std::string_view child, const NodeProps& props) const {
  return changed([&](Parts& parts) { parts.child_overrides.emplace_back(child, props); });
}

NodeDef NodeDef::overridden_by(std::string_view component,
                               std::function<void(Component&)> write) const {
  return changed([&](Parts& parts) { parts.component_overrides.emplace_back(component, write); });
}

NodeDef NodeDef::finished_by(std::function<void(Node&)> step) const {
  return changed([&](Parts& parts) { parts.attachments.push_back(step); });
}

NodeRef NodeDef::build(Node* parent) const {
  const Parts& parts = *parts_;
  // The search starts at `game` even while a definition from `common` is being built, so a game
  // prefab takes precedence over a common one of the same name.
  const NodeRef node =
      parts.prefab.empty() ? GF::make_node(parts.kind) : copy_of(parts.prefab, ModuleTree::game);
  if (parent) parent->add_child(node);
  write_props(*node, parts.props);
  // Comes before the node's own children are built, so an override cannot reach one of them that
  // bears the same name.
  for (const auto& [name, props] : parts.child_overrides) {
    if (const NodeRef child = node->find_child(name)) write_props(*child, props);
  }
  for (const NodeDef& child : parts.children) child.build(node.get());
  parts.override_components(*node);
  for (const auto& attach_component : parts.attachments) attach_component(*node);
  return node;
}

NodeDef Entity(const NodeProps& props, const NodeDefs& children) {
  return NodeDef(NodeKind::group, {}, props).add(children);
}

NodeDef Quad(const NodeProps& props, const NodeDefs& children) {
  return NodeDef(NodeKind::image, {}, props).add(children);
}

NodeDef TextQuad(const NodeProps& props, const NodeDefs& children) {
  return NodeDef(NodeKind::text, {}, props).add(children);
}

NodeDef Layout(const NodeProps& props, const NodeDefs& children) {
  return NodeDef(NodeKind::layout, {}, props).add(children);
}

NodeDef Instance(std::string_view prefab, const NodeProps& props, const NodeDefs& children) {
  // The kind goes unused when a prefab is named, because `build` then copies instead of making a
  // node.
  return NodeDef(NodeKind::group, prefab, props).add(children);
}

void GF::define_screen(std::string_view name, std::function<NodeDef()> definition,
                       ModuleTree tree) {
  // Defining a name again in the same tree drops the old pattern, so the next load builds anew.
  // Patterns of other definitions that already contain a copy keep the old one.
  state<Definitions>().all[{std::string(name), tree}] = {.describe = std::move(definition)};
}

bool GF::is_screen_defined(std::string_view name) {
  return state<Definitions>().find(name, ModuleTree::game) != nullptr;
}

NodeRef GF::load_screen(std::string_view name, ModuleTree search_from) {
  const NodeRef root = copy_of(name, search_from);
  init_components(*root);
  // The pattern was settled when it was built, but an `init` may have changed sizes or texts
  // since.
  engine().settle();
  return root;
}

}  // namespace lanchuan
