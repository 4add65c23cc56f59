/*
 * Opens a Lua state whose memory is counted in a budget and keeps single values of it alive for
 * C++ through registry references. A handle takes a value off the stack into a registry slot,
 * pushes it back when asked and frees the slot when it dies. Copies take a slot of their own,
 * while moves hand the slot over.
 */
#include "devtools/vesper/utils/lua.hpp"

#include <cstdio>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <lua.hpp>

namespace lanchuan::vesper {
namespace {

// An error outside any protected call: the interpreter aborts once this returns.
int panic(lua_State* state) {
  // Null when the error value is neither a string nor a number, hence the "?" below.
  const char* message = lua_tostring(state, -1);
  std::fprintf(stderr, "the debugger's script state failed: %s\n", message ? message : "?");
  return 0;
}

}  // namespace

LuaState::LuaState(EvaluationLimits bounds)
    : budget_(std::make_unique<Budget>(Budget{.limits = bounds})),
      state_(lua_newstate(limits::allocate, budget_.get())) {
  if (!state_) throw std::bad_alloc();
  lua_atpanic(state_, panic);
  static constexpr luaL_Reg libraries[] = {
      {LUA_GNAME, luaopen_base},        {LUA_MATHLIBNAME, luaopen_math},
      {LUA_STRLIBNAME, luaopen_string}, {LUA_TABLIBNAME, luaopen_table},
      {LUA_UTF8LIBNAME, luaopen_utf8},  {LUA_OSLIBNAME, luaopen_os},
  };
  for (const luaL_Reg& library : libraries) {
    // The final 1 also sets the library as a global; the call leaves the library on the stack, so
    // it is popped.
    luaL_requiref(state_, library.name, library.func, 1);
    lua_pop(state_, 1);
  }
  // The texts' metatable is the whole state's: evaluated code may not reach it to leave
  // something behind for later evaluations.
  lua_pushliteral(state_, "");
  lua_getmetatable(state_, -1);
  lua_pushliteral(state_, "string");
  lua_setfield(state_, -2, "__metatable");
  lua_pop(state_, 2);
  // Comes after the libraries are opened, since it replaces functions in them.
  limits::install(state_);
}

LuaState::~LuaState() { lua_close(state_); }

LuaValue LuaValue::pop(lua_State* state) {
  LuaValue value;
  value.state_ = state;
  // Pops the value. Nil takes no slot: luaL_ref answers LUA_REFNIL, which reads back as nil and
  // which luaL_unref ignores.
  value.reference_ = luaL_ref(state, LUA_REGISTRYINDEX);
  return value;
}

LuaValue LuaValue::at(lua_State* state, int index) {
  lua_pushvalue(state, index);
  return pop(state);
}

LuaValue::LuaValue(const LuaValue& other) : state_(other.state_) {
  if (!state_) return;
  other.push(state_);
  reference_ = luaL_ref(state_, LUA_REGISTRYINDEX);
}

LuaValue::LuaValue(LuaValue&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)),
      reference_(std::exchange(other.reference_, LUA_NOREF)) {}

// The parameter is already a copy or a moved value, so swapping suffices, even for
// self-assignment; the old reference is released as `other` dies.
LuaValue& LuaValue::operator=(LuaValue other) noexcept {
  std::swap(state_, other.state_);
  std::swap(reference_, other.reference_);
  return *this;
}

LuaValue::~LuaValue() {
  if (state_) luaL_unref(state_, LUA_REGISTRYINDEX, reference_);
}

void LuaValue::push(lua_State* state) const {
  if (!state_) return lua_pushnil(state);
  lua_rawgeti(state, LUA_REGISTRYINDEX, reference_);
}

int LuaValue::type() const {
  if (!state_) return LUA_TNIL;
  push(state_);
  const int type = lua_type(state_, -1);
  lua_pop(state_, 1);
  return type;
}

bool LuaValue::is_nil() const { return type() == LUA_TNIL; }

std::string identity_of(lua_State* state, int index) {
  switch (lua_type(state, index)) {
    case LUA_TTABLE:
    case LUA_TFUNCTION:
    case LUA_TTHREAD:
    case LUA_TUSERDATA:
    case LUA_TLIGHTUSERDATA:
      return fmt::format("{}: {}", luaL_typename(state, index), lua_topointer(state, index));
    default: {
      // luaL_tolstring would consult `__tostring`; the plain kinds have none that matters.
      std::size_t length = 0;
      // The text lives on the Lua stack, so it is copied before the pop. The integer 1 gives "1",
      // the float 1.0 gives "1.0".
      const char* text = luaL_tolstring(state, index, &length);
      std::string identity(text, length);
      lua_pop(state, 1);
      return identity;
    }
  }
}

}  // namespace lanchuan::vesper
