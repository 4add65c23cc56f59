#include "devtools/vesper/debugvm/steps.hpp"

#include <fmt/format.h>

#include "platform/value/table.hpp"

namespace lanchuan::vesper::rdaux {

std::optional<rdebug::HostFrame> get_frame(int level) { return rdebug::getinfo(level); }

bool is_c_inner_frame(const rdebug::HostFrame& frame) {
  return frame.what == rdebug::What::native && frame.namewhat.empty();
}

bool is_c_frame(const rdebug::HostFrame& frame) {
  return frame.what == rdebug::What::native && !frame.namewhat.empty();
}

StackEntry normalize_frame(const rdebug::HostFrame& frame) {
  StackEntry entry{.file = frame.source, .line = frame.currentline};
  if (!frame.name.empty()) {
    entry.func = frame.name;
  } else if (frame.what == rdebug::What::script) {
    entry.func = "(noname)";
  }
  return entry;
}

Step get_step(std::optional<std::string_view> event) {
  Step step;
  if (const std::optional<rdebug::HostFrame> frame = get_frame(1)) {
    StackEntry position = normalize_frame(*frame);
    if (is_c_frame(*frame)) {
      // The code that called the operation; an operation called from outside any frame stands
      // at its own call.
      if (const std::optional<rdebug::HostFrame> caller = get_frame(2)) {
        const StackEntry called_from = normalize_frame(*caller);
        position.file = called_from.file;
        position.line = called_from.line;
      }
      step.scope = "c";
    } else {
      step.scope = script_scope;
    }
    step.file = std::move(position.file);
    step.line = position.line;
    step.func = std::move(position.func);
  }
  if (event) {
    if (*event == "line" || *event == "call" || *event == "tail call" || *event == "return") {
      step.event = *event;
    } else {
      step.event = "probe";
      step.name = std::string(*event);
    }
    step.is_line = *event == "line";
    step.is_call = *event == "call" || *event == "tail call";
    step.is_return = *event == "return";
    step.is_probe = *event == "probe";
  }
  return step;
}

std::optional<StackEntry> get_stack(int level) {
  const std::optional<rdebug::HostFrame> frame = get_frame(level);
  if (!frame || is_c_inner_frame(*frame)) return std::nullopt;
  return normalize_frame(*frame);
}

std::vector<StackEntry> get_stacks() {
  std::vector<StackEntry> stacks;
  for (int level = 1;; ++level) {
    std::optional<StackEntry> entry = get_stack(level);
    if (!entry) return stacks;
    stacks.push_back(std::move(*entry));
  }
}

Value stacks_value(const std::vector<StackEntry>& stacks) {
  const TableRef list = make_list();
  for (const StackEntry& entry : stacks) list->append(entry.to_value());
  return list;
}

std::string format_frame(std::string_view event, const rdebug::HostFrame& frame) {
  return fmt::format("<frame {:<10}  {:>25}:{:<2}  {:>3}:{}:{:<15}>", event, frame.source,
                     frame.currentline, frame.what == rdebug::What::native ? "C" : "S",
                     frame.namewhat, frame.name);
}

std::string format_step(const Step& step) {
  return fmt::format("<step {:<10}  {:>25}:{:<2}  {:>3}:{:<15}  {}>", step.event, step.file,
                     step.line, step.scope, step.func.value_or(""), step.name.value_or(""));
}

std::string format_stack(std::string_view event, const StackEntry& stack) {
  return fmt::format("<stack {:<10}  {:>25}:{:<2}  {:>15}>", event, stack.file, stack.line,
                     stack.func.value_or(""));
}

}  // namespace lanchuan::vesper::rdaux
