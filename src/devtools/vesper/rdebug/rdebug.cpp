#include "devtools/vesper/rdebug/rdebug.hpp"

#include <fmt/format.h>

#include "framework/coroutine/coroutine.hpp"
#include "framework/runtime.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper::rdebug {
namespace {

struct Facility {
  Hook hook;
  std::string mask;
  // The stack of the event being reported, or null between events.
  const CallStack* at_event = nullptr;
};

Facility& facility() { return GF::state<Facility>(); }

const CallStack& stack() {
  const Facility& state = facility();
  return state.at_event ? *state.at_event : GF::call_stack();
}

const CallFrame* frame_at(int level) {
  const auto& frames = stack().frames;
  if (level == 0) level = 1;
  if (level < 1 || static_cast<std::size_t>(level) > frames.size()) return nullptr;
  return &frames[frames.size() - level];
}

std::string_view namewhat_of(const CallFrame& frame) {
  if (frame.name.empty()) return {};
  switch (frame.kind) {
    case FrameKind::program: return "program";
    case FrameKind::handler: return "handler";
    case FrameKind::action: return "action";
    default: return "operation";
  }
}

char letter_of(FrameEvent event) {
  switch (event) {
    case FrameEvent::line: return 'l';
    case FrameEvent::call: return 'c';
    default: return 'r';
  }
}

std::string_view name_of(FrameEvent event) {
  switch (event) {
    case FrameEvent::line: return "line";
    case FrameEvent::call: return "call";
    default: return "return";
  }
}

void report(std::string_view event, const CallStack& at) {
  Facility& state = facility();
  if (!state.hook) return;
  const CallStack* outer = std::exchange(state.at_event, &at);
  struct Restore {
    Facility& state;
    const CallStack* outer;
    ~Restore() { state.at_event = outer; }
  } restore{state, outer};
  // A copy, since the hook may remove itself.
  Hook(state.hook)(event);
}

}  // namespace

std::optional<HostFrame> getinfo(int level) {
  const CallFrame* frame = frame_at(level);
  if (!frame) return std::nullopt;
  return HostFrame{.source = frame->line.file_name(),
                   .currentline = static_cast<int>(frame->line.line()),
                   .what = frame->kind == FrameKind::native ? What::native : What::script,
                   .namewhat = std::string(namewhat_of(*frame)),
                   .name = std::string(frame->name)};
}

std::optional<Item> getlocal(int level, int index) {
  const CallFrame* frame = frame_at(level);
  if (!frame || index == 0) return std::nullopt;
  const std::size_t named = std::min(frame->parameters.size(), frame->arguments.size());
  if (index > 0) {
    if (static_cast<std::size_t>(index) > named) return std::nullopt;
    return Item{std::string(frame->parameters[index - 1]), frame->arguments[index - 1]};
  }
  const std::size_t position = named + static_cast<std::size_t>(-index) - 1;
  if (position >= frame->arguments.size()) return std::nullopt;
  return Item{"(*vararg)", frame->arguments[position]};
}

std::optional<Item> getupvalue(int level, int index) {
  const CallFrame* frame = frame_at(level);
  if (!frame || index < 1) return std::nullopt;
  std::vector<CapturedVariable> captured = GF::captured_variables(*frame);
  if (static_cast<std::size_t>(index) > captured.size()) return std::nullopt;
  CapturedVariable& variable = captured[index - 1];
  return Item{std::move(variable.name), std::move(variable.value)};
}

bool is_reference(const Value& value) {
  const Value::Kind kind = value.kind();
  return kind == Value::Kind::table || kind == Value::Kind::function || kind == Value::Kind::object;
}

std::string address(const Value& reference) { return "[" + reference.to_text() + "]"; }

std::string kind(const Value& reference) {
  switch (reference.kind()) {
    case Value::Kind::table: return "table";
    case Value::Kind::function: return "function";
    case Value::Kind::object: return reference.object<Coroutine>() ? "thread" : "userdata";
    default: return std::string(reference.type_name());
  }
}

FunctionInfo function_info(const Value& function) {
  return {.native = true, .pointer_address = fmt::format("{}", fmt::ptr(function.object()))};
}

std::string thread_status(const Value& thread) {
  const auto coroutine = thread.object<Coroutine>();
  if (!coroutine) return {};
  switch (coroutine->status()) {
    case Coroutine::Status::suspended: return "suspended";
    case Coroutine::Status::running: return "running";
    case Coroutine::Status::normal: return "normal";
    default: return "dead";
  }
}

Value behaviour(const Value& reference) {
  if (!reference.is_table()) return {};
  return Value(reference.as_table()->behaviour());
}

std::optional<std::pair<Value, Value>> next(const Value& table, const Value& key) {
  if (!table.is_table()) return std::nullopt;
  const Table::Fields& fields = table.as_table()->fields();
  auto found = key.is_nothing() ? fields.begin() : fields.upper_bound(key);
  if (found == fields.end()) return std::nullopt;
  return *found;
}

void set_hook(Hook hook) {
  facility().hook = std::move(hook);
  if (!facility().hook) return GF::set_frame_hook({});
  GF::set_frame_hook([](FrameEvent event, const CallStack& at) {
    if (facility().mask.find(letter_of(event)) == std::string::npos) return;
    report(name_of(event), at);
  });
}

void set_mask(std::string_view letters) { facility().mask = letters; }

const std::string& mask() { return facility().mask; }

void probe(std::string_view name, Args values, CallSite from) {
  const FrameScope frame("probe", values, from);
  // What the hook does is not reported, as with the frame hook's own events.
  Frames& frames = GF::state<Frames>();
  if (frames.hook_muted) return;
  frames.hook_muted = true;
  struct Unmute {
    bool& muted;
    ~Unmute() { muted = false; }
  } unmute{frames.hook_muted};
  report(name, GF::call_stack());
}

void within(std::string_view name, Args values, const std::function<void()>& body, CallSite from) {
  const FrameScope frame(name, values, from);
  body();
}

}  // namespace lanchuan::vesper::rdebug
