#include "devtools/vesper/debugvm/rdaux/upvalues.hpp"

#include <optional>
#include <utility>

namespace lanchuan::vesper::rdaux {

std::vector<rdebug::Item> get_upvalues(int level) {
  std::vector<rdebug::Item> items;
  for (int index = 1;; ++index) {
    std::optional<rdebug::Item> item = rdebug::getupvalue(level, index);
    if (!item) break;
    items.push_back(std::move(*item));
  }
  return items;
}

std::vector<LuaValue> get_upvalues_array(lua_State* state, int level) {
  return expand_to_array(state, get_upvalues(level));
}

std::vector<Variable> get_upvalues_dict(lua_State* state, int level) {
  return expand_to_dict(state, get_upvalues(level));
}

}  // namespace lanchuan::vesper::rdaux
