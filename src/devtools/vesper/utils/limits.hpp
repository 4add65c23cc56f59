// The bounds on evaluated code. Conditions, watches and console input come from the frontend and
// run inside the game's thread, so none of them may hold the game for good or take its memory:
//
// - an evaluation has a deadline on the clock, which covers everything it does: its script
//   instructions, the library functions it calls, the collector's work and the compiling of its
//   text. The clock is read by the instruction hook, at each call of a library function and as
//   the state's memory grows, so that no stretch of work between two readings is long;
// - script instructions are counted by a hook, and an evaluation that runs past its budget fails;
//   once spent, by instructions or by time, the budget stays spent for the rest of that
//   evaluation, so code that catches the error cannot carry on, and the state refuses to grow;
// - the debugger's state allocates through a counting allocator, which refuses to grow the state
//   past its cap while code is being evaluated (the debugger's own copies of the game's values are
//   made outside evaluations and are not refused);
// - the library functions that loop in C, where the hook never comes, are wrapped: each first
//   reads the clock, and those whose work is not bounded by the memory they fill (the pattern
//   functions, sorting, joining, moving, inserting into and unpacking tables) first bound the
//   work that the call could cost at worst, and refuse the call when that bound is over the
//   budget of one call. string.rep of empty pieces gives the empty text at once;
// - setmetatable refuses a metatable with a finaliser (__gc) or a weak mode (__mode): finalisers
//   run later, during some collection, where no hook can stop them, and the collector settles
//   chains of weak keys in passes over whole tables, inside one step that no hook interrupts.
//   Since a metatable could be given such a field after the fact, setmetatable puts a copy of
//   the metatable in force, which evaluated code cannot reach; getmetatable still answers the
//   metatable that was given. getmetatable answers a copy of a metatable that the debugger made.
#pragma once

#include <chrono>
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
  // How long one evaluation may take, all of its work included.
  std::chrono::milliseconds time{500};
  // The steps, each a comparison of a character or an access of a table's element, that one call
  // of a library function may take at worst: about a tenth of a second's work.
  double call_steps = 2e7;
};

// What the state's allocator and hook keep count of.
struct Budget {
  enum class Spent { nothing, instructions, time };

  EvaluationLimits limits;
  std::size_t used = 0;
  // The memory cap is in force.
  bool evaluating = false;
  // An evaluation is under way: its deadline and instructions count.
  bool running = false;
  lua_State* thread = nullptr;
  std::chrono::steady_clock::time_point deadline;
  std::int64_t instructions_left = 0;
  // Bytes that the state grew by since the clock was last read.
  std::size_t grown = 0;
  Spent spent = Spent::nothing;
  int period = 1;
};

namespace limits {

// The allocator of a state made with a Budget as its user data.
void* allocate(void* budget, void* block, std::size_t old_size, std::size_t new_size);

// Replaces the wrapped library functions of a state made with `allocate`.
void install(lua_State* state);

// One evaluation's budget, from its compiling to its end: what `load` and `pcall` within it
// spend is counted together. Outside one, each of them has a budget of its own.
class Evaluating {
 public:
  explicit Evaluating(lua_State* state);
  Evaluating(const Evaluating&) = delete;
  ~Evaluating();

 private:
  struct Budget* budget_;
};

// As luaL_loadbufferx and lua_pcall (without a message handler), within the limits. When the
// budget is spent, the error is the budget's, whatever error the code met on its way out.
int load(lua_State* state, std::string_view code, const char* name, const char* mode);
int pcall(lua_State* state, int arguments, int results);

// The time that one evaluation in the state may take.
std::chrono::milliseconds time_limit(lua_State* state);

// For the debugger's own functions that evaluated code calls: raises the budget's error if the
// evaluation is past its deadline. Call it before making any object with a destructor.
void check(lua_State* state);

// The most steps that matching the pattern against a text of `length` bytes may take, by the
// pattern functions' rules: `anchorable` when a leading "^" anchors the match, as in find, match
// and gsub (not gmatch); `plain` for find's plain search.
double pattern_cost(std::string_view pattern, std::size_t length, bool anchorable, bool plain);

// Pushes the metatable of the value at `index` as evaluated code set it (not the copy in force),
// and returns true; returns false and pushes nothing if it has none.
bool push_metatable(lua_State* state, int index);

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
