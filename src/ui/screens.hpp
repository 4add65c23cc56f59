// The screen manager. The open screens are the children of the stage, each named after its
// definition; one that is opened later lies above. It never shows or hides a screen itself.
#pragma once

#include <initializer_list>

#include "platform/node/node.hpp"

namespace lanchuan {

// Each is raised with the screen's name.
inline constexpr std::string_view UI_added = "UI_added";
inline constexpr std::string_view UI_removed = "UI_removed";

namespace GF {

// Null if the screen is not open.
NodeRef getUI(std::string_view name);
// The screen, which is opened if need be.
NodeRef addUI(std::string_view name);

// The component on the root of `addUI(name)`, good for as long as the screen stays open.
template <class C>
C& screen(std::string_view name) {
  if (const auto component = addUI(name)->component<C>()) return *component;
  throw ScriptError(std::string(name) + " has no " + std::string(C::name));
}

// Closes the screen, drops its saved data and raises `UI_removed`, whether it was open or not.
void removeUI(std::string_view name);
void removeUI(const NodeRef& root);

// Closes every screen, keeping their saved data and raising nothing.
void close_screens();
NodeRef changeUI(std::string_view name);

std::vector<NodeRef> getUIChildren(const NodeRef& node);
// Follows the names down from the stage; null where one is missing.
NodeRef FindNode(std::initializer_list<std::string_view> names);

// Gives a screen's root the drawing priority that the table `o_ui_topmost` holds for its name.
void set_uitopmost(const NodeRef& root);

}  // namespace GF
}  // namespace lanchuan
