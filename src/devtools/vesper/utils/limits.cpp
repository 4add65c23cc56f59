#include "devtools/vesper/utils/limits.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <lua.hpp>

namespace lanchuan::vesper::limits {
namespace {

// The wrapped functions, told apart by their second upvalue.
enum Search : lua_Integer { find, match, gmatch, gsub };

// The hook comes every this many instructions, or more often for a smaller budget.
constexpr std::int64_t hook_period = 1000;

Budget* budget_of(lua_State* state) {
  void* budget = nullptr;
  return lua_getallocf(state, &budget) == allocate ? static_cast<Budget*>(budget) : nullptr;
}

double pattern_budget(lua_State* state) {
  const Budget* budget = budget_of(state);
  return budget ? budget->limits.pattern_steps : std::numeric_limits<double>::infinity();
}

// Raising an error from a hook is how the interpreter lets a count hook stop code. Nothing here
// may hold an object with a destructor: the error unwinds past this frame without running it.
void count_hook(lua_State* state, lua_Debug*) {
  Budget* budget = budget_of(state);
  if (!budget) return;
  budget->instructions_left -= budget->period;
  if (budget->instructions_left > 0) return;
  if (budget->period != 1) {
    budget->period = 1;
    lua_sethook(state, count_hook, LUA_MASKCOUNT, 1);
  }
  luaL_error(state, "the evaluation took too long: it ran past %I instructions",
             static_cast<lua_Integer>(budget->limits.instructions));
}

bool is_text(lua_State* state, int index) {
  const int type = lua_type(state, index);
  return type == LUA_TSTRING || type == LUA_TNUMBER;
}

// Calls the library's own function, the first upvalue, with the arguments as they came.
int call_original(lua_State* state) {
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_insert(state, 1);
  lua_call(state, lua_gettop(state) - 1, LUA_MULTRET);
  return lua_gettop(state);
}

int bounded_search(lua_State* state) {
  const auto search = static_cast<Search>(lua_tointeger(state, lua_upvalueindex(2)));
  if (is_text(state, 1) && is_text(state, 2)) {
    std::size_t length = 0;
    std::size_t size = 0;
    lua_tolstring(state, 1, &length);
    const char* pattern = lua_tolstring(state, 2, &size);
    const bool plain = search == find && lua_toboolean(state, 4);
    if (pattern_cost({pattern, size}, length, search != gmatch, plain) > pattern_budget(state)) {
      return luaL_error(state, "the pattern is too costly to match on a text of %I bytes",
                        static_cast<lua_Integer>(length));
    }
  }
  return call_original(state);
}

int bounded_rep(lua_State* state) {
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
  }
  return call_original(state);
}

int bounded_move(lua_State* state) {
  int whole_first = 0;
  int whole_last = 0;
  const lua_Integer first = lua_tointegerx(state, 2, &whole_first);
  const lua_Integer last = lua_tointegerx(state, 3, &whole_last);
  if (whole_first && whole_last && last >= first &&
      static_cast<double>(last) - static_cast<double>(first) + 1 > pattern_budget(state)) {
    return luaL_error(state, "table.move of so many elements is too costly");
  }
  return call_original(state);
}

int guarded_setmetatable(lua_State* state) {
  if (lua_istable(state, 2)) {
    lua_pushliteral(state, "__gc");
    const bool finaliser = lua_rawget(state, 2) != LUA_TNIL;
    lua_pop(state, 1);
    if (finaliser)
      return luaL_error(state, "a finaliser (__gc) is not available to evaluated code");
  }
  return call_original(state);
}

void wrap(lua_State* state, const char* library, const char* name, lua_CFunction wrapper,
          lua_Integer tag = 0) {
  lua_getfield(state, LUA_REGISTRYINDEX, LUA_LOADED_TABLE);
  lua_getfield(state, -1, library);
  lua_getfield(state, -1, name);
  lua_pushinteger(state, tag);
  lua_pushcclosure(state, wrapper, 2);
  lua_setfield(state, -2, name);
  lua_pop(state, 2);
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
  if (budget.evaluating && new_size > held &&
      budget.used - held + new_size > budget.limits.memory) {
    return nullptr;
  }
  void* moved = std::realloc(block, new_size);
  if (moved) budget.used = budget.used - held + new_size;
  return moved;
}

void install(lua_State* state) {
  wrap(state, LUA_STRLIBNAME, "find", bounded_search, find);
  wrap(state, LUA_STRLIBNAME, "match", bounded_search, match);
  wrap(state, LUA_STRLIBNAME, "gmatch", bounded_search, gmatch);
  wrap(state, LUA_STRLIBNAME, "gsub", bounded_search, gsub);
  wrap(state, LUA_STRLIBNAME, "rep", bounded_rep);
  wrap(state, LUA_TABLIBNAME, "move", bounded_move);
  wrap(state, LUA_GNAME, "setmetatable", guarded_setmetatable);
}

int load(lua_State* state, std::string_view code, const char* name, const char* mode) {
  Budget* budget = budget_of(state);
  if (budget) budget->evaluating = true;
  const int status = luaL_loadbufferx(state, code.data(), code.size(), name, mode);
  if (budget) budget->evaluating = false;
  return status;
}

int pcall(lua_State* state, int arguments, int results) {
  Budget* budget = budget_of(state);
  if (!budget) return lua_pcall(state, arguments, results, 0);
  budget->evaluating = true;
  budget->instructions_left = budget->limits.instructions;
  budget->period =
      static_cast<int>(std::clamp<std::int64_t>(budget->limits.instructions, 1, hook_period));
  lua_sethook(state, count_hook, LUA_MASKCOUNT, budget->period);
  const int status = lua_pcall(state, arguments, results, 0);
  lua_sethook(state, nullptr, 0, 0);
  budget->evaluating = false;
  return status;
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
