// A frame's variables: indexes 1, 2, ... until there are no more, then -1, -2, ...; normalised for
// the event they are read at, and expanded into host copies.
#pragma once

#include <optional>
#include <string_view>

#include "devtools/vesper/debugvm/rdaux/common.hpp"

namespace lanchuan::vesper::rdaux {

// Without an event the items stay as they are. Otherwise the last "(*temporary)" goes (a slot of
// the facility's own); at "call" and "tail call" the other temporaries become "(*vararg)"; at
// "return" and "line" they all go; at a probe they stay.
std::vector<rdebug::Item> normalize_temporaries(std::vector<rdebug::Item> items,
                                                std::optional<std::string_view> event);

std::vector<rdebug::Item> get_locals(int level, std::optional<std::string_view> event);
std::vector<LuaValue> get_locals_array(lua_State* state, int level,
                                       std::optional<std::string_view> event);
std::vector<Variable> get_locals_dict(lua_State* state, int level,
                                      std::optional<std::string_view> event);

}  // namespace lanchuan::vesper::rdaux
