#include "devtools/vesper/debugvm/rdaux/common.hpp"

#include <array>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <lua.hpp>

namespace lanchuan::vesper::rdaux {
namespace {

// The names under which the map form gathers its items into lists rather than letting the last
// one win: the facility gives any number of each.
constexpr std::array<std::string_view, 3> gathered_names = {"(*temporary)", "(*vararg)",
                                                            "(*retarg)"};

bool is_gathered(std::string_view name) {
  for (std::string_view gathered : gathered_names) {
    if (name == gathered) return true;
  }
  return false;
}

void push_text(lua_State* state, std::string_view text) {
  lua_pushlstring(state, text.data(), text.size());
}

// Sets a marker in the metatable on top of the stack; the marker's value is on top of it.
void set_marker(lua_State* state, const char* name) {
  lua_pushstring(state, name);
  lua_insert(state, -2);
  lua_rawset(state, -3);
}

void set_marker(lua_State* state, const char* name, std::string_view text) {
  push_text(state, text);
  set_marker(state, name);
}

void set_flag(lua_State* state, const char* name, bool flag) {
  lua_pushboolean(state, flag);
  set_marker(state, name);
}

// Pushes a new copy and its metatable with the three markers that every copy has.
void push_copy_and_metatable(lua_State* state, std::string_view kind, std::string_view identity) {
  lua_newtable(state);
  lua_newtable(state);
  set_flag(state, "__HOST_OBJ__", true);
  set_marker(state, "__HOST_TYPE__", kind);
  set_marker(state, "__HOST_TOSTRING__", identity);
}

bool is_expanded_kind(std::string_view kind) {
  return kind == "table" || kind == "function" || kind == "userdata" || kind == "thread";
}

}  // namespace

void Expansion::push(const Value& value, int depth) {
  // A copy's own slots and those of its key and value, at each level of nesting.
  if (!lua_checkstack(state_, 4)) throw std::runtime_error("the debugger's script state is full");
  switch (value.kind()) {
    case Value::Kind::nothing: return lua_pushnil(state_);
    case Value::Kind::boolean: return lua_pushboolean(state_, value.is_true());
    case Value::Kind::integer: return lua_pushinteger(state_, value.as_integer());
    case Value::Kind::real: return lua_pushnumber(state_, value.as_number());
    case Value::Kind::text: return push_text(state_, value.as_text());
    default: break;
  }
  if (!rdebug::is_reference(value)) return lua_pushnil(state_);

  std::string identity = rdebug::address(value);
  if (identity.size() >= 2) identity = identity.substr(1, identity.size() - 2);
  if (const auto found = copies_.find(identity); found != copies_.end()) {
    return found->second.push(state_);
  }
  const std::string kind = rdebug::kind(value);
  if (!is_expanded_kind(kind)) return lua_pushnil(state_);

  push_copy_and_metatable(state_, kind, identity);
  // The metatable stays on top of the copy while the markers go in.
  const int copy = lua_gettop(state_) - 1;
  if (depth >= max_depth || count_ >= max_count) {
    set_marker(state_, "__HOST_LIMITED__",
               std::string_view(depth >= max_depth ? "depth" : "count"));
    lua_setmetatable(state_, copy);
    return;
  }
  copies_.emplace(identity, LuaValue::at(state_, copy));
  ++count_;

  if (kind == "function") {
    const rdebug::FunctionInfo info = rdebug::function_info(value);
    set_flag(state_, "__HOST_INFO_NATIVE__", info.native);
    if (info.native) set_marker(state_, "__HOST_INFO_POINTER_ADDRESS__", info.pointer_address);
  } else if (kind == "thread") {
    set_marker(state_, "__HOST_INFO_STATUS__", rdebug::thread_status(value));
  } else {
    if (const Value behaviour = rdebug::behaviour(value); !behaviour.is_nothing()) {
      push(behaviour, depth + 1);
      set_marker(state_, "__HOST_BEHAVIOUR__");
    }
    if (kind == "table") {
      // The facility's raw order: no behaviour of the game's is consulted, so no game code runs.
      std::optional<std::pair<Value, Value>> entry = rdebug::next(value, {});
      for (; entry; entry = rdebug::next(value, entry->first)) {
        push(entry->first, depth + 1);
        if (lua_isnil(state_, -1)) {
          lua_pop(state_, 1);
          continue;
        }
        push(entry->second, depth + 1);
        lua_rawset(state_, copy);
      }
    }
  }
  lua_setmetatable(state_, copy);
}

bool is_host_copy(lua_State* state, int index) {
  if (!lua_istable(state, index) || !lua_getmetatable(state, index)) return false;
  lua_pushliteral(state, "__HOST_OBJ__");
  lua_rawget(state, -2);
  const bool marked = lua_isboolean(state, -1) && lua_toboolean(state, -1);
  lua_pop(state, 2);
  return marked;
}

bool is_host_copy(const LuaValue& value) {
  lua_State* state = value.state();
  if (!state) return false;
  value.push(state);
  const bool marked = is_host_copy(state, -1);
  lua_pop(state, 1);
  return marked;
}

std::vector<LuaValue> expand_to_array(lua_State* state, const std::vector<rdebug::Item>& items) {
  Expansion expansion(state);
  std::vector<LuaValue> values;
  values.reserve(items.size());
  for (const rdebug::Item& item : items) {
    expansion.push(item.value);
    values.push_back(LuaValue::pop(state));
  }
  return values;
}

std::vector<Variable> expand_to_dict(lua_State* state, const std::vector<rdebug::Item>& items) {
  Expansion expansion(state);
  std::vector<Variable> variables;
  // Where each name stands in `variables`, and how many items a gathered list holds so far.
  std::map<std::string, std::pair<std::size_t, lua_Integer>, std::less<>> places;
  for (const rdebug::Item& item : items) {
    const bool gathered = is_gathered(item.name);
    auto [place, fresh] = places.try_emplace(item.name, variables.size(), 0);
    if (fresh) {
      LuaValue list;
      if (gathered) {
        push_copy_and_metatable(state, "table", item.name);
        lua_setmetatable(state, -2);
        list = LuaValue::pop(state);
      }
      variables.push_back({.name = item.name, .value = std::move(list)});
    }
    Variable& variable = variables[place->second.first];
    if (!gathered) {
      expansion.push(item.value);
      variable.value = LuaValue::pop(state);
      continue;
    }
    // Counted rather than appended, so that an argument that is nothing keeps its place.
    variable.value.push(state);
    expansion.push(item.value);
    lua_rawseti(state, -2, ++place->second.second);
    lua_pop(state, 1);
  }
  return variables;
}

}  // namespace lanchuan::vesper::rdaux
