// Screens and prefabs, written as trees and loaded by name.
//
//   NodeDef v_notice() {
//     return Entity({.edges = centred({600, 480})}, {
//         Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .img = picture::公告}),
//         Instance("v_button", {.name = "离开", .edges = {154, 230, -209.5, -174.5}})
//             .adjust("text", {.scale = 0.5, .shadow = text_shadow, .font = font_word(0, 48)})
//             .adjust<c_button>({.text = "离开", .customsize = true})
//             .with<c_handle_click>({.允许点击事件 = true, .事件名 = "通用_UI交互"}),
//     }).with<c_notice>();
//   }
//   GF::define_screen("v_notice", v_notice);
//
// A node joins its parent and gets its properties. Then a prefab's children are adjusted, the
// node's own children are built, a prefab's components are adjusted, and new components are
// attached: in this order, however the calls are chained.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/component_class.hpp"
#include "ui/node_props.hpp"

namespace lanchuan {

// A value: each call answers a changed copy, so one definition can be the start of many.
class [[nodiscard]] NodeDef {
 public:
  // A node of that kind, or a copy of the prefab if one is named.
  NodeDef(NodeKind kind, std::string_view prefab, const NodeProps& props);
  NodeDef(const NodeDef&);
  NodeDef& operator=(const NodeDef&);
  ~NodeDef();

  // More children, after those that it has.
  NodeDef add(const std::vector<NodeDef>& children) const;

  // A new component. Every one of its setters runs, also for the properties left unset.
  template <class C>
  NodeDef with(const typename C::Props& props) const {
    return finished_by([props](Node& node) { attach<C>(node).write(props, Unset::write); });
  }
  template <class C>
  NodeDef with() const {
    if constexpr (requires { typename C::Props; }) {
      return with<C>({});
    } else {
      return finished_by([](Node& node) { attach<C>(node); });
    }
  }

  // Overrides properties of a prefab's child. A child that the prefab lacks is skipped.
  NodeDef adjust(std::string_view child, const NodeProps& props) const;
  // Overrides properties of a prefab's component, which it must have.
  template <class C>
  NodeDef adjust(const typename C::Props& props) const {
    return overridden_by(C::name, [props](Component& component) {
      dynamic_cast<C&>(component).write(props, Unset::skip);
    });
  }

  // Builds the tree, as the last child of the parent if there is one. No `init` runs.
  NodeRef build(Node* parent = nullptr) const;

 private:
  struct Parts;

  template <class C>
  static C& attach(Node& node) {
    const auto component = std::make_shared<C>();
    node.attach(component);
    return *component;
  }
  NodeDef finished_by(std::function<void(Node&)> step) const;
  NodeDef overridden_by(std::string_view component, std::function<void(Component&)> write) const;
  NodeDef changed(const std::function<void(Parts&)>& change) const;

  std::shared_ptr<const Parts> parts_;
};

using NodeDefs = std::vector<NodeDef>;

// A group, a picture, a text, a layout, and a copy of another definition.
NodeDef Entity(const NodeProps& props, const NodeDefs& children = {});
NodeDef Quad(const NodeProps& props, const NodeDefs& children = {});
NodeDef TextQuad(const NodeProps& props, const NodeDefs& children = {});
NodeDef Layout(const NodeProps& props, const NodeDefs& children = {});
NodeDef Instance(std::string_view prefab, const NodeProps& props, const NodeDefs& children = {});

// Where a definition is registered. A search goes through the trees in this order.
enum class ModuleTree { game, common };

namespace GF {

// The definition is built at its first load, and its root is given the name.
void define_screen(std::string_view name, std::function<NodeDef()> definition,
                   ModuleTree tree = ModuleTree::game);
bool is_screen_defined(std::string_view name);

// A new copy, in no tree, whose components have had `init` (children first) and whose layouts are
// at rest. A name without a definition is a ScriptError.
NodeRef load_screen(std::string_view name, ModuleTree search_from = ModuleTree::game);

}  // namespace GF
}  // namespace lanchuan
