/*
 * Ties a component to its node: checked access, failing defaults for animated fields, and ending a
 * tween on a write.
 */
#include "platform/node/component.hpp"

#include <fmt/core.h>

#include "platform/engine.hpp"
#include "platform/node/tweens.hpp"

namespace lanchuan {

Node& Component::node() const {
  if (const NodeRef attached = obj()) return *attached;
  throw ScriptError(std::string(type_name()) + " is attached to no node");
}

double Component::read_field(std::string_view field) const {
  throw ScriptError(fmt::format("{} has no field {} to animate", type_name(), field));
}

// Calls the base reader by its qualified name, so an override that knows the field cannot answer
// and hide the error.
void Component::write_field(std::string_view field, double) { Component::read_field(field); }

void Component::field_written(std::string_view field) {
  if (const NodeRef node = obj()) node->engine().tweens().cancel(*this, field);
}

}  // namespace lanchuan
