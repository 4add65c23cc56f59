#include "framework/calls/frames.hpp"

#include <fmt/core.h>

#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

void report(Frames& frames, FrameEvent event, const CallStack& stack) {
  if (frames.hook_muted) return;
  struct Mute {
    bool& muted;
    ~Mute() { muted = false; }
  } mute{frames.hook_muted = true};
  // A copy, since the hook may remove itself.
  FrameHook(frames.hook)(event, stack);
}

bool same_file(const std::source_location& a, const std::source_location& b) {
  return std::string_view(a.file_name()) == b.file_name();
}

std::string_view word_for(FrameKind kind) {
  switch (kind) {
    case FrameKind::program: return "program";
    case FrameKind::handler: return "handler";
    case FrameKind::action: return "action";
    default: return "operation";
  }
}

// `latest` is the very statement at which the stack stands. It may lie in a function that the
// innermost frame called directly, and then gets a line of its own.
std::string describe(const CallStack& stack, std::optional<std::source_location> latest) {
  std::string text = "\nstack traceback:";
  const auto add = [&](const std::source_location& where, const std::string& what) {
    text += fmt::format("\n\t{}:{}: {}", where.file_name(), where.line(), what);
  };
  const auto& frames = stack.frames;
  if (latest && (frames.empty() || !same_file(*latest, frames.back().line))) {
    add(*std::exchange(latest, std::nullopt), "here");
  }
  for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
    add(std::exchange(latest, std::nullopt).value_or(frame->line),
        fmt::format("in {} '{}'", word_for(frame->kind), frame->name));
  }
  if (!frames.empty()) add(frames.front().called_from, "started here");
  return text;
}

std::optional<std::source_location> origin_of(const std::exception& error) {
  const auto* script_error = dynamic_cast<const ScriptError*>(&error);
  return script_error ? std::optional(script_error->where()) : std::nullopt;
}

}  // namespace

FrameScope::FrameScope(const CallFrame& frame) : stack_(*GF::state<Frames>().running) {
  Frames& frames = GF::state<Frames>();
  // An operation has no statements of its own: its line stays that of its call.
  if (!stack_.frames.empty() && stack_.frames.back().kind != FrameKind::native) {
    stack_.frames.back().line = frame.called_from;
    if (frames.hook) report(frames, FrameEvent::line, stack_);
  }
  stack_.frames.push_back(frame);
  if (frames.hook) report(frames, FrameEvent::call, stack_);
}

FrameScope::FrameScope(std::string_view name, Args arguments, std::source_location called_from)
    : FrameScope(CallFrame{
          .name = name, .arguments = arguments, .called_from = called_from, .line = called_from}) {}

FrameScope::~FrameScope() {
  Frames& frames = GF::state<Frames>();
  if (frames.hook) report(frames, FrameEvent::leave, stack_);
  stack_.frames.pop_back();
}

void FrameScope::note_failure(const std::exception& error) {
  if (stack_.failure == std::current_exception()) return;
  stack_.failure = std::current_exception();
  stack_.failure_traceback = describe(stack_, origin_of(error));
  Frames& frames = GF::state<Frames>();
  if (!frames.hook) return;
  // The innermost frame is the first to hear of the error, so the stack is still whole.
  const Value text(error.what());
  // Raised in the frame's own file, the error names its line; raised in a helper that the frame
  // called, it stands at the frame's latest statement.
  std::source_location where = stack_.frames.back().line;
  if (const auto origin = origin_of(error); origin && same_file(*origin, where)) where = *origin;
  const FrameScope announcement("__error", std::span(&text, 1), where);
}

namespace GF {

const CallStack& call_stack() { return *state<Frames>().running; }

void set_frame_hook(FrameHook hook) { state<Frames>().hook = std::move(hook); }

void add_capture_provider(CaptureProvider provider) {
  state<Frames>().captures.push_back(std::move(provider));
}

std::vector<CapturedVariable> captured_variables(const CallFrame& frame) {
  std::vector<CapturedVariable> found;
  for (const CaptureProvider& provider : state<Frames>().captures) {
    for (CapturedVariable& variable : provider(frame)) found.push_back(std::move(variable));
  }
  return found;
}

std::string traceback(CallSite from) { return describe(call_stack(), from); }

std::string traceback_of(const std::exception& error) {
  const CallStack& stack = call_stack();
  if (stack.failure && stack.failure == std::current_exception()) return stack.failure_traceback;
  return describe(stack, origin_of(error));
}

void print(Args values, CallSite from) {
  const FrameScope frame("print", values, from);
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) line += (i ? "\t" : "") + values[i].to_text();
  host().print(line);
}

}  // namespace GF
}  // namespace lanchuan
