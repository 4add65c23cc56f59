/*
 * Answers lookups from an index by name, filled from `o_event` at the first lookup that finds the
 * table loaded.
 */
#include "framework/events/declarations.hpp"

#include "framework/calls/calls.hpp"
#include "framework/runtime.hpp"
#include "framework/store/data_module.hpp"

namespace lanchuan {
namespace {

struct Declarations {
  ByName<EventDeclaration> by_name;
  bool loaded = false;
};

}  // namespace

const EventDeclaration* find_event_declaration(std::string_view event) {
  Declarations& declarations = GF::state<Declarations>();
  // Until the table is there, `loaded` stays false and a later call looks again.
  if (!declarations.loaded && GF::has_data_module("o_event")) {
    declarations.loaded = true;
    for (const Value& row : GF::DBLoad("o_event")[2].as_table()->elements()) {
      // If two rows share a name, the later one replaces the earlier.
      declarations.by_name[row["name"].as_text()] = {
          .def_group = row["def_group"].as<std::optional<std::string>>(),
          .mono = row["mono"].is_true()};
    }
  }
  const auto found = declarations.by_name.find(event);
  return found == declarations.by_name.end() ? nullptr : &found->second;
}

}  // namespace lanchuan
