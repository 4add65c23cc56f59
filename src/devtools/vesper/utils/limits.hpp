// The bounds on evaluated code. Conditions, watches and console input come from the frontend and
// run inside the game's thread, so none of them may hold the game for good or take its memory:
//
// - script instructions are counted by a hook, and an evaluation that runs past its budget fails;
//   once spent, the budget stays spent for the rest of that evaluation, so code that catches the
//   error cannot carry on;
// - the debugger's state allocates through a counting allocator, which refuses to grow the state
//   past its cap while code is being evaluated (the debugger's own copies of the game's values are
//   made outside evaluations and are not refused);
// - the library functions that loop in C, where the hook never comes, are wrapped: the pattern
//   functions (find, match, gmatch, gsub) first bound the work that the pattern could cost on the
//   text at worst, and refuse the call when that bound is over the budget; string.rep of empty
//   pieces gives the empty text at once; table.move refuses a range over the budget;
// - setmetatable refuses a metatable with a finaliser, since finalisers run later, during some
//   collection, where no hook can stop them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct lua_State;

namespace lanchuan::vesper {

struct EvaluationLimits {
  // Script instructions that one evaluation may run.
  std::int64_t instructions = 10'000'000;
  // Bytes that the debugger's state may hold while code is evaluated.
  std::size_t memory = 64 << 20;
  // The steps, each a comparison of a character or a move of an element, that one call of a
  // pattern function or of table.move may take at worst.
  double pattern_steps = 1e8;
};

// What the state's allocator and hook keep count of.
struct Budget {
  EvaluationLimits limits;
  std::size_t used = 0;
  bool evaluating = false;
  std::int64_t instructions_left = 0;
  int period = 1;
};

namespace limits {

// The allocator of a state made with a Budget as its user data.
void* allocate(void* budget, void* block, std::size_t old_size, std::size_t new_size);

// Replaces the wrapped library functions of a state made with `allocate`.
void install(lua_State* state);

// As luaL_loadbufferx and lua_pcall (without a message handler), within the limits.
int load(lua_State* state, std::string_view code, const char* name, const char* mode);
int pcall(lua_State* state, int arguments, int results);

// The most steps that matching the pattern against a text of `length` bytes may take, by the
// pattern functions' rules: `anchorable` when a leading "^" anchors the match, as in find, match
// and gsub (not gmatch); `plain` for find's plain search.
double pattern_cost(std::string_view pattern, std::size_t length, bool anchorable, bool plain);

// While one lives, the memory cap is lifted: for the debugger's own work in C++ called from
// evaluated code, which a memory error must not cut short half-way.
class Uncapped {
 public:
  explicit Uncapped(lua_State* state);
  Uncapped(const Uncapped&) = delete;
  ~Uncapped();

 private:
  Budget* budget_;
  bool was_evaluating_ = false;
};

}  // namespace limits
}  // namespace lanchuan::vesper
