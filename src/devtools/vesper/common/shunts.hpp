// The frontend's settings as rules on step records: the situation that skips everything, the
// blackboxed ranges, the breakpoints, the error trapper and the stepping pace. Each is made from
// the record that the frontend sent; a field of the wrong kind counts as absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "devtools/vesper/common/step.hpp"

namespace lanchuan::vesper {

// Two source names are the same when their texts are, or when they are after every run of slashes
// and backslashes has become one slash and a leading "@./" has become "@".
bool same_source(std::string_view a, std::string_view b);

class Situation {
 public:
  explicit Situation(const Value& props);
  // Every step, while the state is "always".
  bool match(const Step& step) const;
  std::string to_string() const;

  std::optional<std::string> state;
};

class Blackbox {
 public:
  explicit Blackbox(const Value& props);
  // Its file, between its lines; 0 leaves an end open, and both must be given.
  bool match(const Step& step) const;
  std::string to_string() const;

  std::optional<std::string> file;
  std::optional<std::int64_t> start_line;
  std::optional<std::int64_t> end_line;
};

class Breakpoint {
 public:
  explicit Breakpoint(const Value& props);
  // By its event: "line" and "tail call" at a source and line, "call" and "return" also in a
  // function, "probe" a probe of its name that is none of the debugger's own ("$…").
  bool match(const Step& step) const;
  std::string to_string() const;

  std::optional<std::string> event;
  std::optional<std::string> file;
  std::optional<std::int64_t> line;
  std::optional<std::string> func;
  std::optional<std::string> name;
  // Script code; an empty or absent condition always holds.
  std::optional<std::string> cond;
};

class Trapper {
 public:
  explicit Trapper(const Value& props);
  // The return from an operation named "__…", by which a raised error is announced. The states
  // "all" and "uncaught" act alike: an error that a program catches has still been raised.
  bool match(const Step& step) const;
  std::string to_string() const;

  std::optional<std::string> state;
};

class Pace {
 public:
  explicit Pace(const Value& props);
  // "over", "into" or "out", by the calls and returns traced since the pace was set.
  bool match(const Step& step) const;
  // Counts the step's call or return and remembers it.
  void trace(const Step& step);
  std::string to_string() const;

  std::optional<std::string> step_type;
  std::int64_t call_depth = 0;
  std::optional<Step> prev_step;
};

}  // namespace lanchuan::vesper
