#include "devtools/vesper/utils/mirage.hpp"

#include <cstddef>

#include <lua.hpp>

namespace lanchuan::vesper::mirage {
namespace {

constexpr const char* basic_names[] = {
    "_VERSION", "assert", "error",  "getmetatable", "setmetatable", "ipairs",
    "pairs",    "next",   "pcall",  "xpcall",       "rawequal",     "rawget",
    "rawlen",   "rawset", "select", "tonumber",     "tostring",     "type",
};
constexpr const char* os_names[] = {"clock", "date", "difftime", "time"};
constexpr const char* whole_libraries[] = {LUA_MATHLIBNAME, LUA_STRLIBNAME, LUA_TABLIBNAME,
                                           LUA_UTF8LIBNAME};

// Pushes the library as the state opened it. The table of loaded libraries is read rather than
// the globals, which code run in the state may have replaced.
void push_library(lua_State* state, const char* name) {
  lua_getfield(state, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  if (lua_istable(state, -1)) {
    lua_pushstring(state, name);
    lua_rawget(state, -2);
  } else {
    lua_pushnil(state);
  }
  lua_remove(state, -2);
}

// Copies the named fields of the library at `from` into the table at `into`.
template <std::size_t count>
void copy_fields(lua_State* state, int from, int into, const char* const (&names)[count]) {
  for (const char* name : names) {
    lua_pushstring(state, name);
    if (lua_istable(state, from)) {
      lua_pushvalue(state, -1);
      lua_rawget(state, from);
    } else {
      lua_pushnil(state);
    }
    lua_rawset(state, into);
  }
}

// Pushes a new table with every field of the library; nil when the state has not opened it.
void push_copy(lua_State* state, const char* name) {
  push_library(state, name);
  if (!lua_istable(state, -1)) return;
  const int library = lua_gettop(state);
  lua_newtable(state);
  lua_pushnil(state);
  while (lua_next(state, library)) {
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, -4);
  }
  lua_remove(state, library);
}

}  // namespace

void push_whitelist(lua_State* state) {
  lua_newtable(state);
  const int whitelist = lua_gettop(state);

  push_library(state, LUA_GNAME);
  copy_fields(state, whitelist + 1, whitelist, basic_names);
  lua_pop(state, 1);

  lua_pushstring(state, LUA_OSLIBNAME);
  lua_newtable(state);
  push_library(state, LUA_OSLIBNAME);
  copy_fields(state, whitelist + 3, whitelist + 2, os_names);
  lua_pop(state, 1);
  lua_rawset(state, whitelist);

  for (const char* name : whole_libraries) {
    lua_pushstring(state, name);
    push_copy(state, name);
    lua_rawset(state, whitelist);
  }
}

}  // namespace lanchuan::vesper::mirage
