// Call frames. Every program, handler and action, and each framework operation that waits or
// raises, leaves one on its coroutine's stack. Tracebacks, the profiler and the debugger read them.
#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/value.hpp"

namespace lanchuan {

// The place of a call, as a last, defaulted parameter. Unlike a bare source_location it cannot be
// made from `{}`, so it never competes with an argument that is left empty.
struct CallSite : std::source_location {
  CallSite(std::source_location where) : std::source_location(where) {}
};

enum class FrameKind { program, handler, action, native };

struct CallFrame {
  FrameKind kind = FrameKind::native;
  std::string_view name;
  std::span<const std::string_view> parameters;  // the names of the arguments, where known
  Args arguments;
  std::source_location defined_at;
  std::source_location called_from;
  std::source_location line;  // the statement that it has reached: its latest call or wait
};

// The frames of one coroutine, or of the main thread; the innermost is the last.
struct CallStack {
  std::vector<CallFrame> frames;

  // The traceback of the error on its way up, taken before its frames were unwound.
  std::exception_ptr failure;
  std::string failure_traceback;
};

// `line` comes in the caller's frame just before each call that it makes; `call` and `leave` come
// while the frame concerned is the innermost. A frame that an error unwinds still reports `leave`.
// An error is announced before it unwinds anything, by the call and leave of an operation named
// "__error" on top of the frame where it was raised, with the error's text as its argument.
enum class FrameEvent { line, call, leave };
using FrameHook = std::function<void(FrameEvent, const CallStack&)>;

// Holds a frame on the running stack for its own lifetime.
class FrameScope {
 public:
  explicit FrameScope(const CallFrame& frame);
  // The frame of a framework operation.
  FrameScope(std::string_view name, Args arguments, std::source_location called_from);
  FrameScope(const FrameScope&) = delete;
  ~FrameScope();

  // Called while handling an error that is about to unwind this frame.
  void note_failure(const std::exception& error);

 private:
  CallStack& stack_;
};

// A variable that a frame's function sees beside its arguments, such as the game's record.
struct CapturedVariable {
  std::string name;
  Value value;
};
// The captured variables that a module gives the frames of its functions; a tool that shows a
// frame's variables asks every provider.
using CaptureProvider = std::function<std::vector<CapturedVariable>(const CallFrame&)>;

// The frames' share of a game's state.
struct Frames {
  CallStack main_stack;
  CallStack* running = &main_stack;
  FrameHook hook;
  bool hook_muted = false;
  std::vector<CaptureProvider> captures;
};

namespace GF {

const CallStack& call_stack();

// Sets the one hook; an empty function removes it. What the hook itself calls is not reported.
void set_frame_hook(FrameHook hook);

void add_capture_provider(CaptureProvider provider);
// What all providers give the frame, in the order in which they were added.
std::vector<CapturedVariable> captured_variables(const CallFrame& frame);

// The running stack, innermost first, a line for each frame.
std::string traceback(CallSite from = std::source_location::current());
// The same for the error being handled, as the stack stood when it was raised.
std::string traceback_of(const std::exception& error);

// Writes the values on the console, separated by tabs.
void print(Args values, CallSite from = std::source_location::current());

}  // namespace GF
}  // namespace lanchuan
