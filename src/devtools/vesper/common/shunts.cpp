/*
 * Each rule reads its record once, in its constructor, into optional fields, and from then on
 * tests steps against those fields alone. Matching changes nothing, so rules may be tried in any
 * order and repeatedly. `Pace` is the one rule with a memory: its answer depends on the steps
 * passed to `trace` since it was made.
 */
#include "devtools/vesper/common/shunts.hpp"

#include <fmt/format.h>

namespace lanchuan::vesper {
namespace {

// The table test comes first because the field is looked up only in a table; props of any other
// kind leave every field absent.
std::optional<std::string> text_field(const Value& props, std::string_view name) {
  if (!props.is_table()) return std::nullopt;
  const Value field = props[name];
  return field.is_text() ? std::optional(field.as_text()) : std::nullopt;
}

std::optional<std::int64_t> whole_field(const Value& props, std::string_view name) {
  if (!props.is_table()) return std::nullopt;
  return props[name].exact_integer();
}

// For example, `@.\a//b` first becomes `@./a/b`, then `@a/b`. Slashes have to be settled first, or
// `@.\` would not be recognised as the prefix. Only one such prefix is removed, and upper and
// lower case stay distinct.
std::string normal_source(std::string_view source) {
  std::string normal;
  for (const char c : source) {
    const bool slash = c == '/' || c == '\\';
    if (slash && !normal.empty() && normal.back() == '/') continue;
    normal += slash ? '/' : c;
  }
  if (normal.starts_with("@./")) normal.erase(1, 2);
  return normal;
}

// An absent file matches no source, not every source.
bool is_source(const std::optional<std::string>& file, std::string_view source) {
  return file && vesper::same_source(*file, source);
}

std::string shown(const std::optional<std::string>& text) { return text.value_or("nil"); }

// Double quotes, with what would end or break the text escaped.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\0': out += "\\0"; break;
      default: out += c;
    }
  }
  return out + '"';
}

}  // namespace

// Equal texts are settled by the first comparison, without building two normal forms.
bool same_source(std::string_view a, std::string_view b) {
  return a == b || normal_source(a) == normal_source(b);
}

Situation::Situation(const Value& props) : state(text_field(props, "state")) {}

bool Situation::match(const Step&) const { return state == "always"; }

std::string Situation::to_string() const {
  return fmt::format("<Situation state={}>", shown(state));
}

Blackbox::Blackbox(const Value& props)
    : file(text_field(props, "file")),
      start_line(whole_field(props, "start_line")),
      end_line(whole_field(props, "end_line")) {}

bool Blackbox::match(const Step& step) const {
  if (!is_source(file, step.file) || !start_line || !end_line) return false;
  return (*start_line == 0 || *start_line <= step.line) &&
         (*end_line == 0 || *end_line >= step.line);
}

std::string Blackbox::to_string() const {
  return fmt::format("<Blackbox file={} start_line={} end_line={}>", shown(file),
                     start_line.value_or(0), end_line.value_or(0));
}

Breakpoint::Breakpoint(const Value& props)
    : event(text_field(props, "event")),
      file(text_field(props, "file")),
      line(whole_field(props, "line")),
      func(text_field(props, "func")),
      name(text_field(props, "name")),
      cond(text_field(props, "cond")) {}

// `cond` plays no part here: a match says only that the step is at the breakpoint, not that its
// condition holds.
bool Breakpoint::match(const Step& step) const {
  // An absent event equals no step's event, so past this line `*event` has a value to read.
  if (event != step.event) return false;
  const bool here = is_source(file, step.file) && line == step.line;
  if (*event == "line" || *event == "tail call") return here;
  // Two absent functions compare equal, so a breakpoint without `func` matches a call or return
  // whose step has no function name either.
  if (*event == "call" || *event == "return") return here && func == step.func;
  if (*event == "probe") return step.name && !step.name->starts_with('$') && name == step.name;
  return false;
}

// Absent fields are left out, as in `<Breakpoint event=line file=@a line=3>`; the condition is
// quoted because it may hold blanks and line ends of its own.
std::string Breakpoint::to_string() const {
  std::string fields;
  const auto add = [&](std::string_view field, const auto& value) {
    if (!value) return;
    if (!fields.empty()) fields += ' ';
    fields += fmt::format("{}={}", field, *value);
  };
  add("event", event);
  add("file", file);
  add("line", line);
  add("func", func);
  add("name", name);
  if (cond) add("cond", std::optional(quoted(*cond)));
  return fmt::format("<Breakpoint {}>", fields);
}

Trapper::Trapper(const Value& props) : state(text_field(props, "state")) {}

bool Trapper::match(const Step& step) const {
  if (state != "all" && state != "uncaught") return false;
  return step.is_return && step.in_native() && step.func && step.func->starts_with("__");
}

std::string Trapper::to_string() const { return fmt::format("<Trapper state={}>", shown(state)); }

Pace::Pace(const Value& props) : step_type(text_field(props, "step_type")) {}

// Depth is relative to where the pace was set. With "over", a traced call makes it 1, so lines
// inside do not match; the traced return brings it back to 0, and the next line does.
bool Pace::match(const Step& step) const {
  if (step.is_call && step.in_native()) return false;
  const auto over = [&] { return call_depth == 0 && !step.is_call; };
  if (step_type == "over") return over();
  // One return more than the calls traced makes the depth negative; the return must also be the
  // last step traced.
  if (step_type == "out") return call_depth < 0 && prev_step && prev_step->is_return;
  if (step_type == "into") {
    // Matches right after a script function was entered. A call to a named operation does not
    // count, so "into" then behaves as "over".
    if (call_depth > 0 && prev_step && prev_step->is_call && !prev_step->in_native()) return true;
    return over();
  }
  return false;
}

// Every step replaces `prev_step`, even one that leaves the depth alone, since `match` asks what
// came immediately before.
void Pace::trace(const Step& step) {
  if (step.is_call) ++call_depth;
  if (step.is_return) --call_depth;
  prev_step = step;
}

std::string Pace::to_string() const {
  return fmt::format("<Pace step_type={} call_depth={} prev_step.event={}>", shown(step_type),
                     call_depth, prev_step ? prev_step->event : "nil");
}

}  // namespace lanchuan::vesper
