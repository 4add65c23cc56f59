// The captured variables of the function running at a level, expanded into host copies.
#pragma once

#include "devtools/vesper/debugvm/rdaux/common.hpp"

namespace lanchuan::vesper::rdaux {

std::vector<rdebug::Item> get_upvalues(int level);
std::vector<LuaValue> get_upvalues_array(lua_State* state, int level);
std::vector<Variable> get_upvalues_dict(lua_State* state, int level);

}  // namespace lanchuan::vesper::rdaux
