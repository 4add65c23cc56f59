// The remote-debugging facility: what the debugger can learn of the running game, and how it hears
// of the game's events. It stands on the framework's call frames.
//
// Levels count the frames of the stack at the event, or of the running stack between events, from
// 1 for the innermost. Level 0 is the innermost too: outside any event, that is the frame of the
// facility's call under way, such as the start-up's `within`. Frames of programs, handlers and
// actions are script frames; the framework's operations are native frames, named by their
// operation; a native frame without a name is the facility's own machinery.
//
// Events are "line", "call" and "return", let through by the hook mask ("l", "c", "r"), and the
// name of each probe, which always reaches the hook. While the hook runs the game waits, and
// nothing that the hook does is reported to it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "framework/calls/frames.hpp"

namespace lanchuan::vesper::rdebug {

enum class What { native, script };

struct HostFrame {
  std::string source;  // the file
  int currentline = 0;
  What what = What::native;
  // How the function was reached by name: "program", "handler", "action" or "operation"; empty
  // for the facility's own frames.
  std::string namewhat;
  std::string name;
};

std::optional<HostFrame> getinfo(int level);

// A variable of a frame: indexes 1, 2, ... are its named arguments, -1, -2, ... the arguments that
// have no name (all those of an operation). Nothing past the last.
struct Item {
  std::string name;
  Value value;
};
std::optional<Item> getlocal(int level, int index);
// The captured variables of the function at a level, counted from 1.
std::optional<Item> getupvalue(int level, int index);

// References are tables, functions and the engine's objects; the rest are plain values.
bool is_reference(const Value& value);
// The identity of a reference, "[table: 0x…]", in square brackets.
std::string address(const Value& reference);
// "table", "function", "thread" (a coroutine) or "userdata" (any other object).
std::string kind(const Value& reference);

struct FunctionInfo {
  bool native = true;  // every function of the game is compiled
  std::string pointer_address;
};
FunctionInfo function_info(const Value& function);
// "suspended", "running", "normal" or "dead".
std::string thread_status(const Value& thread);
// The behaviour of a table, as a reference; nothing when it has none or is no table.
Value behaviour(const Value& reference);
// The key and value after `key` in the table's own order, or nothing after the last. Nothing as
// the key starts from the first. No behaviour is consulted.
std::optional<std::pair<Value, Value>> next(const Value& table, const Value& key);

using Hook = std::function<void(std::string_view event)>;

// Installs the hook on the running game, replacing any frame hook; an empty one removes it. The
// game's end removes it too.
void set_hook(Hook hook);
// The letters of the events that reach the hook besides probes.
void set_mask(std::string_view letters);
const std::string& mask();

// Calls the hook with the event `name` inside a native frame "probe" whose arguments are `values`.
void probe(std::string_view name, Args values, CallSite from = std::source_location::current());

// Runs `body` inside a native frame of that name and values, reported to the hook as any
// operation is: the start-up code's call that starts the debugger.
void within(std::string_view name, Args values, const std::function<void()>& body,
            CallSite from = std::source_location::current());

}  // namespace lanchuan::vesper::rdebug
