// Host copies: the game's values as the debugger's state holds them. A reference (a table, a
// function, a coroutine, any other object) becomes a table of the debugger's state whose
// metatable carries what is known of it:
//
//   __HOST_OBJ__ true, __HOST_TYPE__ its kind, __HOST_TOSTRING__ its identity,
//   __HOST_LIMITED__ "depth" or "count" when it was left unexpanded for a limit,
//   __HOST_BEHAVIOUR__ the copy of a table's behaviour,
//   __HOST_INFO_NATIVE__, __HOST_INFO_POINTER_ADDRESS__ for functions,
//   __HOST_INFO_STATUS__ for coroutines.
//
// A table's copy also holds its entries, each key and value copied in turn. One expansion covers
// one whole list or map of variables: references met twice in it share one copy.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "devtools/vesper/rdebug/rdebug.hpp"
#include "devtools/vesper/utils/lua.hpp"

namespace lanchuan::vesper::rdaux {

inline constexpr int max_depth = 8;
inline constexpr int max_count = 8096;

// A variable whose value has been copied into the debugger's state.
struct Variable {
  std::string name;
  LuaValue value;
};

class Expansion {
 public:
  explicit Expansion(lua_State* state) : state_(state) {}

  // Pushes the copy of the value (plain values as they are) at that depth, 0 for a variable.
  void push(const Value& value, int depth = 0);

 private:
  lua_State* state_;
  // The copies made so far, by identity.
  std::map<std::string, LuaValue> copies_;
  int count_ = 0;
};

// Whether the value is a host copy: its metatable's __HOST_OBJ__ is true.
bool is_host_copy(lua_State* state, int index);
bool is_host_copy(const LuaValue& value);

// The items' values expanded, in order, in one expansion.
std::vector<LuaValue> expand_to_array(lua_State* state, const std::vector<rdebug::Item>& items);
// By name, in order of first appearance; a later item of a name replaces the earlier one's value.
// The items named "(*temporary)", "(*vararg)" and "(*retarg)" are gathered, in order, into one
// list each, a host copy of kind "table" whose identity is the name.
std::vector<Variable> expand_to_dict(lua_State* state, const std::vector<rdebug::Item>& items);

}  // namespace lanchuan::vesper::rdaux
