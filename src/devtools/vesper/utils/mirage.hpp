// The names that evaluated code sees besides its variables: eighteen basic functions, the clock
// and time functions of the operating-system library, and the mathematics, text, table and UTF-8
// libraries. Nothing that loads code or modules, touches files, processes or the environment, or
// reaches the debugging and collection facilities.
#pragma once

struct lua_State;

namespace lanchuan::vesper::mirage {

// Pushes a new table that holds the whitelist. Each library is a copy of its own, so that code
// that changes one in an evaluation leaves the next evaluation's alone.
void push_whitelist(lua_State* state);

}  // namespace lanchuan::vesper::mirage
