// The debugger's own script state, where conditions, watches and console input are evaluated,
// and handles on its values for the C++ that works with them.
//
// The state is opened with only the libraries that evaluated code may see part of: the basic
// functions, mathematics, text, tables, UTF-8 and the operating system's (of which the sandbox
// keeps the clock and time functions). Nothing that loads code, modules or files is opened. What
// evaluated code may spend in it is bounded by its limits (see limits.hpp).
#pragma once

#include <memory>
#include <string>

#include "devtools/vesper/utils/limits.hpp"

struct lua_State;

namespace lanchuan::vesper {

class LuaState {
 public:
  explicit LuaState(EvaluationLimits limits = {});
  LuaState(const LuaState&) = delete;
  LuaState& operator=(const LuaState&) = delete;
  ~LuaState();

  lua_State* get() const { return state_; }

 private:
  // Before the state, which counts its memory in it until it is closed.
  std::unique_ptr<Budget> budget_;
  lua_State* state_;
};

// A value of a state, held in its registry for as long as a handle refers to it. A default handle
// holds nil. The state must outlive its handles.
class LuaValue {
 public:
  LuaValue() = default;
  // Takes the value on top of the stack off it.
  static LuaValue pop(lua_State* state);
  // The value at that index of the stack, which stays there.
  static LuaValue at(lua_State* state, int index);

  LuaValue(const LuaValue& other);
  LuaValue(LuaValue&& other) noexcept;
  LuaValue& operator=(LuaValue other) noexcept;
  ~LuaValue();

  // Pushes the value; nil for a default handle.
  void push(lua_State* state) const;
  lua_State* state() const { return state_; }
  // The Lua type, LUA_TNIL for a default handle.
  int type() const;
  bool is_nil() const;

 private:
  lua_State* state_ = nullptr;
  int reference_ = -1;  // LUA_NOREF
};

// "table: 0x…" and the like: the kind and the address, whatever `__tostring` the value's
// metatable may define; the value itself for the plain kinds.
std::string identity_of(lua_State* state, int index);

}  // namespace lanchuan::vesper
