#include "devtools/vesper/utils/limits.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>

#include <lua.hpp>

namespace lanchuan::vesper::limits {
namespace {

using Clock = std::chrono::steady_clock;

// The wrapped functions that bound their cost, told apart by their second upvalue.
enum Wrapped : lua_Integer {
  find,
  match,
  gmatch,
  gsub,
  sort,
  concat,
  insert,
  remove,
  unpack,
  move
};

// The hook comes every this many instructions, or more often for a smaller budget. One
// instruction may compare or copy a long text, so the clock is read often.
constexpr std::int64_t hook_period = 100;
// The clock is read each time the state has grown by this much.
constexpr std::size_t clock_bytes = 1 << 20;
// The interpreter follows at most this many __index or __newindex tables for one access.
constexpr int longest_chain = 2000;

// Registry keys: the budget's errors, made once so that raising them takes no memory, and the
// field of a metatable in force that holds the one that evaluated code gave.
char instructions_error_key;
char time_error_key;
char given_metatable_key;

Budget* budget_of(lua_State* state) {
  void* budget = nullptr;
  return lua_getallocf(state, &budget) == allocate ? static_cast<Budget*>(budget) : nullptr;
}

double call_budget(lua_State* state) {
  const Budget* budget = budget_of(state);
  return budget ? budget->limits.call_steps : std::numeric_limits<double>::infinity();
}

void count_hook(lua_State* state, lua_Debug*);

// From here on the evaluation stops at its next instruction, and the state grows no more.
void spend(Budget& budget, Budget::Spent why) {
  if (budget.spent != Budget::Spent::nothing) return;
  budget.spent = why;
  budget.period = 1;
  if (budget.thread) lua_sethook(budget.thread, count_hook, LUA_MASKCOUNT, 1);
}

// Whether the evaluation under way has spent its budget, reading the clock if it has not.
bool past_deadline(Budget& budget) {
  if (!budget.running) return false;
  if (budget.spent == Budget::Spent::nothing && Clock::now() >= budget.deadline)
    spend(budget, Budget::Spent::time);
  return budget.spent != Budget::Spent::nothing;
}

void push_budget_error(lua_State* state, const Budget& budget) {
  lua_rawgetp(state, LUA_REGISTRYINDEX,
              budget.spent == Budget::Spent::time ? &time_error_key : &instructions_error_key);
}

// Raising an error from a hook is how the interpreter lets a count hook stop code. Nothing here
// may hold an object with a destructor: the error unwinds past this frame without running it.
[[noreturn]] void raise_budget_error(lua_State* state, const Budget& budget) {
  push_budget_error(state, budget);
  lua_error(state);
  std::abort();  // lua_error does not return
}

void count_hook(lua_State* state, lua_Debug*) {
  Budget* budget = budget_of(state);
  if (!budget || !budget->running) return;
  budget->instructions_left -= budget->period;
  if (budget->instructions_left <= 0) spend(*budget, Budget::Spent::instructions);
  if (past_deadline(*budget)) raise_budget_error(state, *budget);
}

bool has_upvalues(lua_State* state, int index) {
  if (!lua_getupvalue(state, index, 1)) return false;
  lua_pop(state, 1);
  return true;
}

bool is_text(lua_State* state, int index) {
  const int type = lua_type(state, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER;
}

// Calls the library's own function, the first upvalue, with the arguments as they came. A
// function without upvalues of its own runs in this frame, so that its errors still name it.
int call_original(lua_State* state) {
  if (const lua_CFunction original = lua_tocfunction(state, lua_upvalueindex(1));
      original && !has_upvalues(state, lua_upvalueindex(1))) {
    return original(state);
  }
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

// Any library function: the clock first.
int checked(lua_State* state) {
  check(state);
  return call_original(state);
}

[[noreturn]] void refuse(lua_State* state, const char* what) {
  luaL_error(state, "%s is too costly for one call", what);
  std::abort();  // luaL_error does not return
}

// How many tables one access of the table at `index` may pass through: its own, and each
// __index or __newindex table that a missing key leads on to.
double accesses(lua_State* state, int index) {
  if (!lua_istable(state, index)) return 1;
  int longest = 0;
  for (const char* event : {"__index", "__newindex"}) {
    lua_pushvalue(state, index);
    int length = 0;
    while (length < longest_chain && lua_getmetatable(state, -1)) {
      lua_pushstring(state, event);
      lua_rawget(state, -2);
      lua_remove(state, -2);
      lua_remove(state, -2);
      if (!lua_istable(state, -1)) break;
      ++length;
    }
    lua_pop(state, 1);
    longest = std::max(longest, length);
  }
  return 1.0 + longest;
}

// The length that the table functions work to: the table's own, unless its metatable has __len.
double length_of(lua_State* state, int index) {
  if (!lua_istable(state, index)) return 0;
  if (luaL_getmetafield(state, index, "__len") == LUA_TNIL) {
    return static_cast<double>(lua_rawlen(state, index));
  }
  lua_pop(state, 1);
  const lua_Integer length = luaL_len(state, index);
  return static_cast<double>(length);
}

// The whole number at `index`, or `otherwise` when there is none.
double whole_or(lua_State* state, int index, double otherwise) {
  int whole = 0;
  const lua_Integer number = lua_tointegerx(state, index, &whole);
  return whole ? static_cast<double>(number) : otherwise;
}

// The steps of the table function's work at worst, before it starts.
double table_cost(lua_State* state, Wrapped function) {
  const double length = length_of(state, 1);
  const double each = accesses(state, 1);
  switch (function) {
    // Each step of the sort compares two elements and moves them, through calls of the API.
    case sort: return 4 * length * std::max(1.0, std::log2(length + 1)) * each;
    case concat:
    case unpack: {
      const double first = whole_or(state, function == concat ? 3 : 2, 1);
      const double last = whole_or(state, function == concat ? 4 : 3, length);
      return std::max(0.0, last - first + 1) * each;
    }
    case insert: return lua_gettop(state) >= 3 ? length * each : 1;
    case remove: return lua_gettop(state) >= 2 ? length * each : 1;
    case move: {
      const double first = whole_or(state, 2, 1);
      const double last = whole_or(state, 3, 0);
      return std::max(0.0, last - first + 1) *
             (each + accesses(state, lua_istable(state, 5) ? 5 : 1));
    }
    default: return 0;
  }
}

int bounded_table(lua_State* state) {
  check(state);
  const auto function = static_cast<Wrapped>(lua_tointeger(state, lua_upvalueindex(2)));
  if (table_cost(state, function) > call_budget(state)) {
    static constexpr const char* names[] = {"",
                                            "",
                                            "",
                                            "",
                                            "table.sort",
                                            "table.concat",
                                            "table.insert",
                                            "table.remove",
                                            "table.unpack",
                                            "table.move"};
    refuse(state, names[function]);
  }
  return call_original(state);
}

int bounded_search(lua_State* state) {
  check(state);
  const auto search = static_cast<Wrapped>(lua_tointeger(state, lua_upvalueindex(2)));
  if (is_text(state, 1) && is_text(state, 2)) {
    std::size_t length = 0;
    std::size_t size = 0;
    lua_tolstring(state, 1, &length);
    const char* pattern = lua_tolstring(state, 2, &size);
    const bool plain = search == find && lua_toboolean(state, 4);
    if (pattern_cost({pattern, size}, length, search != gmatch, plain) > call_budget(state)) {
      return luaL_error(state, "the pattern is too costly to match on a text of %I bytes",
                        static_cast<lua_Integer>(length));
    }
  }
  return call_original(state);
}

int bounded_rep(lua_State* state) {
  check(state);
  int whole = 0;
  const lua_Integer times = lua_tointegerx(state, 2, &whole);
  if (is_text(state, 1) && whole && times > 0 && (lua_isnoneornil(state, 3) || is_text(state, 3))) {
    std::size_t length = 0;
    std::size_t separator = 0;
    lua_tolstring(state, 1, &length);
    if (!lua_isnoneornil(state, 3)) lua_tolstring(state, 3, &separator);
    // The library would still go round once for each time, with nothing to copy.
    if (length == 0 && separator == 0) {
      lua_pushliteral(state, "");
      return 1;
    }
    // Each time is a copy of its own, however short.
    if (static_cast<double>(times) > call_budget(state)) refuse(state, "string.rep");
  }
  return call_original(state);
}

// The metatable in force is a copy that evaluated code never sees, holding the one it gave.
int guarded_setmetatable(lua_State* state) {
  check(state);
  if (!lua_istable(state, 2)) return call_original(state);
  for (const char* field : {"__gc", "__mode"}) {
    lua_pushstring(state, field);
    const bool present = lua_rawget(state, 2) != LUA_TNIL;
    lua_pop(state, 1);
    if (present) {
      return luaL_error(
          state, "a %s field is not available to evaluated code",
          std::string_view(field) == "__gc" ? "finaliser (__gc)" : "weak mode (__mode)");
    }
  }
  lua_settop(state, 2);
  lua_newtable(state);
  lua_pushnil(state);
  while (lua_next(state, 2)) {
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, 3);
  }
  lua_pushvalue(state, 2);
  lua_rawsetp(state, 3, &given_metatable_key);
  lua_replace(state, 2);
  return call_original(state);
}

int guarded_getmetatable(lua_State* state) {
  check(state);
  luaL_checkany(state, 1);
  if (!push_metatable(state, 1)) {
    lua_pushnil(state);
    return 1;
  }
  const int given = lua_gettop(state);
  if (luaL_getmetafield(state, 1, "__metatable") != LUA_TNIL) return 1;
  lua_getmetatable(state, 1);
  const bool own = lua_rawequal(state, -1, given);
  lua_pop(state, 1);
  if (!own) return 1;
  // One the debugger made: evaluated code may read it, but a change must not come into force.
  lua_newtable(state);
  lua_pushnil(state);
  while (lua_next(state, given)) {
    lua_pushvalue(state, -2);
    lua_insert(state, -2);
    lua_rawset(state, -4);
  }
  return 1;
}

void wrap(lua_State* state, int library, const char* name, lua_CFunction wrapper,
          lua_Integer tag = 0) {
  lua_getfield(state, library, name);
  if (!lua_iscfunction(state, -1)) {
    lua_pop(state, 1);
    return;
  }
  lua_pushinteger(state, tag);
  lua_pushcclosure(state, wrapper, 2);
  lua_setfield(state, library, name);
}

// Wraps every function of the library that is not wrapped yet in `checked`.
void wrap_rest(lua_State* state, int library) {
  lua_pushnil(state);
  while (lua_next(state, library)) {
    const bool plain = lua_iscfunction(state, -1) && !has_upvalues(state, -1) &&
                       lua_type(state, -2) == LUA_TSTRING;
    lua_pop(state, 1);
    if (plain) {
      lua_pushvalue(state, -1);
      lua_pushvalue(state, -1);
      lua_gettable(state, library);
      lua_pushinteger(state, 0);
      lua_pushcclosure(state, checked, 2);
      lua_rawset(state, library);
    }
  }
}

// Where the set that opens at `at` ends, one past its "]"; the pattern's end if it has none.
std::size_t past_set(std::string_view pattern, std::size_t at) {
  std::size_t i = at + 1;
  if (i < pattern.size() && pattern[i] == '^') ++i;
  // The first character belongs to the set, even a "]".
  do {
    if (i >= pattern.size()) return pattern.size();
    if (pattern[i++] == '%') ++i;
  } while (i < pattern.size() && pattern[i] != ']');
  return std::min(i + 1, pattern.size());
}

}  // namespace

void* allocate(void* budget_data, void* block, std::size_t old_size, std::size_t new_size) {
  Budget& budget = *static_cast<Budget*>(budget_data);
  // Without a block, the old size names the kind of object to come.
  const std::size_t held = block ? old_size : 0;
  if (new_size == 0) {
    std::free(block);
    budget.used -= held;
    return nullptr;
  }
  // Only growth is refused: the interpreter counts on shrinking never to fail.
  if (budget.evaluating && new_size > held) {
    const bool over = budget.used - held + new_size > budget.limits.memory;
    budget.grown += new_size - held;
    // A refusal is followed by a full collection, so the clock is read at each one.
    if (over || budget.grown >= clock_bytes) {
      budget.grown = 0;
      past_deadline(budget);
    }
    if (over || budget.spent != Budget::Spent::nothing) return nullptr;
  }
  void* moved = std::realloc(block, new_size);
  if (moved) budget.used = budget.used - held + new_size;
  return moved;
}

void install(lua_State* state) {
  const Budget* budget = budget_of(state);
  const EvaluationLimits limits = budget ? budget->limits : EvaluationLimits{};
  lua_pushfstring(state, "the evaluation took too long: it ran past %I instructions",
                  static_cast<lua_Integer>(limits.instructions));
  lua_rawsetp(state, LUA_REGISTRYINDEX, &instructions_error_key);
  lua_pushfstring(state, "the evaluation took too long: it ran past %I ms",
                  static_cast<lua_Integer>(limits.time.count()));
  lua_rawsetp(state, LUA_REGISTRYINDEX, &time_error_key);

  lua_getfield(state, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  const int loaded = lua_gettop(state);
  lua_getfield(state, loaded, LUA_STRLIBNAME);
  const int strings = lua_gettop(state);
  wrap(state, strings, "find", bounded_search, find);
  wrap(state, strings, "match", bounded_search, match);
  wrap(state, strings, "gmatch", bounded_search, gmatch);
  wrap(state, strings, "gsub", bounded_search, gsub);
  wrap(state, strings, "rep", bounded_rep);
  wrap_rest(state, strings);

  lua_getfield(state, loaded, LUA_TABLIBNAME);
  const int tables = lua_gettop(state);
  for (const auto& [name, function] : {std::pair{"sort", sort},
                                       {"concat", concat},
                                       {"insert", insert},
                                       {"remove", remove},
                                       {"unpack", unpack},
                                       {"move", move}}) {
    wrap(state, tables, name, bounded_table, function);
  }
  wrap_rest(state, tables);

  for (const char* library : {LUA_UTF8LIBNAME, LUA_OSLIBNAME}) {
    lua_getfield(state, loaded, library);
    if (lua_istable(state, -1)) wrap_rest(state, lua_gettop(state));
    lua_pop(state, 1);
  }

  lua_getfield(state, loaded, LUA_GNAME);
  const int basic = lua_gettop(state);
  wrap(state, basic, "setmetatable", guarded_setmetatable);
  wrap(state, basic, "getmetatable", guarded_getmetatable);
  // The rest that may loop over a table or a text; error, pcall and the like are left as they
  // are, since a level or a message of theirs names the frame that called them.
  for (const char* name : {"next", "pairs", "ipairs", "tonumber", "tostring", "rawequal", "rawlen",
                           "rawget", "rawset", "select"}) {
    wrap(state, basic, name, checked);
  }
  lua_settop(state, loaded - 1);
}

Evaluating::Evaluating(lua_State* state) : budget_(budget_of(state)) {
  if (!budget_ || budget_->running) {
    budget_ = nullptr;
    return;
  }
  budget_->running = true;
  budget_->thread = state;
  budget_->spent = Budget::Spent::nothing;
  budget_->deadline = Clock::now() + budget_->limits.time;
  budget_->instructions_left = budget_->limits.instructions;
  budget_->grown = 0;
}

Evaluating::~Evaluating() {
  if (!budget_) return;
  // A budget spent while compiling set the hook, which nothing would take off.
  lua_sethook(budget_->thread, nullptr, 0, 0);
  budget_->running = false;
  budget_->thread = nullptr;
}

int load(lua_State* state, std::string_view code, const char* name, const char* mode) {
  const Evaluating evaluating(state);
  Budget* budget = budget_of(state);
  if (budget) budget->evaluating = true;
  int status = luaL_loadbufferx(state, code.data(), code.size(), name, mode);
  if (budget) {
    budget->evaluating = false;
    if (status != LUA_OK && past_deadline(*budget)) {
      lua_pop(state, 1);
      push_budget_error(state, *budget);
      status = LUA_ERRRUN;
    }
  }
  return status;
}

int pcall(lua_State* state, int arguments, int results) {
  const Evaluating evaluating(state);
  Budget* budget = budget_of(state);
  if (!budget) return lua_pcall(state, arguments, results, 0);
  budget->evaluating = true;
  budget->period =
      static_cast<int>(std::clamp<std::int64_t>(budget->instructions_left, 1, hook_period));
  if (budget->spent != Budget::Spent::nothing) budget->period = 1;
  lua_sethook(state, count_hook, LUA_MASKCOUNT, budget->period);
  int status = lua_pcall(state, arguments, results, 0);
  lua_sethook(state, nullptr, 0, 0);
  budget->evaluating = false;
  // Whatever the code met on its way out, such as a refused allocation, began with the budget.
  if (status != LUA_OK && past_deadline(*budget)) {
    lua_pop(state, 1);
    push_budget_error(state, *budget);
    status = LUA_ERRRUN;
  }
  return status;
}

std::chrono::milliseconds time_limit(lua_State* state) {
  const Budget* budget = budget_of(state);
  return budget ? budget->limits.time : std::chrono::milliseconds::max();
}

void check(lua_State* state) {
  Budget* budget = budget_of(state);
  if (budget && past_deadline(*budget)) raise_budget_error(state, *budget);
}

bool push_metatable(lua_State* state, int index) {
  if (!lua_getmetatable(state, index)) return false;
  if (lua_rawgetp(state, -1, &given_metatable_key) == LUA_TTABLE) {
    lua_remove(state, -2);
  } else {
    lua_pop(state, 1);
  }
  return true;
}

// The matcher tries the pattern at each start, and from each start explores its items in order:
// an item repeated by "*", "+" or "-" tries every count of it, up to the rest of the text, each
// with the rest of the pattern; one with "?" tries with and without; a balance "%b" or a back
// reference scans up to the rest of the text once. So the cost of the pattern from an item on is
// at most, with `rest` the cost from the next item on:
//
//   repeated item:     (n + 1) * (test + rest)      optional item: test + 2 * rest
//   scanning item:     (n + 1) + rest               any other:     test + rest
//
// where n is the text's length and the test of a set is its length in the pattern. This bounds
// the real work from above, for every text of that length. Each rule is `a * rest + b`, so the
// whole is built up from the first item on as `scale * rest + sum`, with no list of items held.
double pattern_cost(std::string_view pattern, std::size_t length, bool anchorable, bool plain) {
  const double positions = static_cast<double>(length) + 1;
  if (plain) return positions * (static_cast<double>(pattern.size()) + 1);
  double scale = 1;
  double sum = 0;
  const auto then = [&](double a, double b) {
    sum += scale * b;
    scale *= a;
  };
  const bool anchored = anchorable && pattern.starts_with('^');
  std::size_t i = anchored ? 1 : 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '(' || c == ')' || (c == '$' && i + 1 == pattern.size())) {
      then(1, 1);
      ++i;
      continue;
    }
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      if (next == 'b' || (next >= '0' && next <= '9')) {
        then(1, positions);
        i = std::min(i + (next == 'b' ? 4 : 2), pattern.size());
        continue;
      }
      if (next == 'f') {
        const std::size_t end = i + 2 < pattern.size() && pattern[i + 2] == '['
                                    ? past_set(pattern, i + 2)
                                    : pattern.size();
        then(1, static_cast<double>(end - i));
        i = end;
        continue;
      }
    }
    const std::size_t start = i;
    i = c == '%' ? std::min(i + 2, pattern.size()) : c == '[' ? past_set(pattern, i) : i + 1;
    const double test = static_cast<double>(i - start);
    const char after = i < pattern.size() ? pattern[i] : '\0';
    if (after == '*' || after == '+' || after == '-') {
      then(positions, positions * test);
      ++i;
    } else if (after == '?') {
      then(2, test);
      ++i;
    } else {
      then(1, test);
    }
  }
  // The end of the pattern costs one step.
  return (anchored ? 1 : positions) * (scale + sum);
}

Uncapped::Uncapped(lua_State* state) : budget_(budget_of(state)) {
  if (!budget_) return;
  was_evaluating_ = budget_->evaluating;
  budget_->evaluating = false;
}

Uncapped::~Uncapped() {
  if (budget_) budget_->evaluating = was_evaluating_;
}

}  // namespace lanchuan::vesper::limits
