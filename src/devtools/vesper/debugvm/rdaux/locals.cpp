/*
 * Reads the slots of a frame, adjusts its temporaries to the event and copies the values into the
 * debugger's state. Both public forms go through `get_locals`, so the array and the map start from
 * the same items and differ only in how these are gathered.
 */
#include "devtools/vesper/debugvm/rdaux/locals.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace lanchuan::vesper::rdaux {
namespace {

constexpr std::string_view temporary = "(*temporary)";

bool is_temporary(const rdebug::Item& item) { return item.name == temporary; }

}  // namespace

std::vector<rdebug::Item> normalize_temporaries(std::vector<rdebug::Item> items,
                                                std::optional<std::string_view> event) {
  // Without an event the slots are returned untouched.
  if (!event) return items;
  if (const auto last = std::find_if(items.rbegin(), items.rend(), is_temporary);
      last != items.rend()) {
    // `last` is a reverse iterator, and the base of the one after it points at the same item.
    // Exactly one temporary goes, the last: at "call", three become two, both then renamed.
    items.erase(std::next(last).base());
  }
  if (*event == "call" || *event == "tail call") {
    // At the entry of a native function its temporaries are its arguments.
    for (rdebug::Item& item : items) {
      if (is_temporary(item)) item.name = "(*vararg)";
    }
  } else if (*event == "return" || *event == "line") {
    // Values being returned cannot be told from the frame's other slots.
    std::erase_if(items, is_temporary);
  }
  return items;
}

std::vector<rdebug::Item> get_locals(int level, std::optional<std::string_view> event) {
  std::vector<rdebug::Item> items;
  // Slots are read upwards from 1 and then downwards from -1, each run ending at the first slot
  // that is absent.
  for (int index = 1;; ++index) {
    std::optional<rdebug::Item> item = rdebug::getlocal(level, index);
    if (!item) break;
    items.push_back(std::move(*item));
  }
  for (int index = -1;; --index) {
    std::optional<rdebug::Item> item = rdebug::getlocal(level, index);
    if (!item) break;
    items.push_back(std::move(*item));
  }
  return normalize_temporaries(std::move(items), event);
}

std::vector<LuaValue> get_locals_array(lua_State* state, int level,
                                       std::optional<std::string_view> event) {
  return expand_to_array(state, get_locals(level, event));
}

std::vector<Variable> get_locals_dict(lua_State* state, int level,
                                      std::optional<std::string_view> event) {
  return expand_to_dict(state, get_locals(level, event));
}

}  // namespace lanchuan::vesper::rdaux
