// What the data table `o_event` says about an event. An event needs no row to be raised or awaited.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanchuan {

struct EventDeclaration {
  std::optional<std::string> def_group;  // the group of waits that name none
  bool mono = false;                     // its waits are exclusive
};

// Null for an event that is not declared.
const EventDeclaration* find_event_declaration(std::string_view event);

}  // namespace lanchuan
