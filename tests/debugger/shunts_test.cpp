// The pause rules on step records alone: which settings match which steps, how stepping counts
// calls, and how the settings read on the console.
#include <gtest/gtest.h>

#include "devtools/vesper/common/behavior.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

Step at(std::string_view event, std::string_view file, int line, std::string_view func = "f",
        std::string_view scope = script_scope) {
  return {.file = std::string(file),
          .line = line,
          .func = std::string(func),
          .scope = std::string(scope),
          .event = std::string(event),
          .is_line = event == "line",
          .is_call = event == "call",
          .is_return = event == "return"};
}

Step probe(std::string_view name) {
  Step step = at("probe", "p.cpp", 1, "probe", "c");
  step.name = std::string(name);
  return step;
}

TEST(Shunts, SourcesAreTheSameAcrossSlashesAndALeadingDot) {
  EXPECT_TRUE(same_source("@./a/\\b", "@a/b"));
  EXPECT_TRUE(same_source("src//x.cpp", "src\\x.cpp"));
  EXPECT_FALSE(same_source("src/x.cpp", "src/y.cpp"));
  EXPECT_FALSE(same_source("./x.cpp", "x.cpp")) << "only an at sign's dot goes";
}

TEST(Shunts, ABlackboxSkipsItsLinesOrTheWholeFile) {
  const Blackbox whole(make_record({{"file", "a.cpp"}, {"start_line", 0}, {"end_line", 0}}));
  const Blackbox range(make_record({{"file", "a.cpp"}, {"start_line", 10}, {"end_line", 20}}));
  const Blackbox open(make_record({{"file", "a.cpp"}, {"start_line", 10}}));
  const struct {
    int line;
    bool in_range;
  } cases[] = {{9, false}, {10, true}, {20, true}, {21, false}};
  for (const auto& [line, in_range] : cases) {
    EXPECT_TRUE(whole.match(at("line", "a.cpp", line)));
    EXPECT_EQ(range.match(at("line", "a.cpp", line)), in_range) << line;
    EXPECT_FALSE(open.match(at("line", "a.cpp", line))) << "both ends must be given";
  }
  EXPECT_FALSE(whole.match(at("line", "b.cpp", 1)));
}

TEST(Shunts, BreakpointsMatchByTheirEvent) {
  const auto breakpoint = [](std::initializer_list<std::pair<Value, Value>> fields) {
    return Breakpoint(make_record(fields));
  };
  const Breakpoint line = breakpoint({{"event", "line"}, {"file", "a.cpp"}, {"line", 5}});
  EXPECT_TRUE(line.match(at("line", "a.cpp", 5, "any")));
  EXPECT_FALSE(line.match(at("call", "a.cpp", 5)));
  EXPECT_FALSE(line.match(at("line", "a.cpp", 6)));

  const Breakpoint call =
      breakpoint({{"event", "call"}, {"file", "a.cpp"}, {"line", 5}, {"func", "g"}});
  EXPECT_TRUE(call.match(at("call", "a.cpp", 5, "g")));
  EXPECT_FALSE(call.match(at("call", "a.cpp", 5, "h")));
  const Breakpoint back =
      breakpoint({{"event", "return"}, {"file", "a.cpp"}, {"line", 5}, {"func", "g"}});
  EXPECT_TRUE(back.match(at("return", "a.cpp", 5, "g")));

  const Breakpoint named = breakpoint({{"event", "probe"}, {"name", "checkpoint"}});
  EXPECT_TRUE(named.match(probe("checkpoint")));
  EXPECT_FALSE(named.match(probe("other")));
  EXPECT_FALSE(
      breakpoint({{"event", "probe"}, {"name", "$debugger.pause"}}).match(probe("$debugger.pause")))
      << "the debugger's own probes are never breakpoints";
  EXPECT_FALSE(breakpoint({{"event", "mystery"}}).match(at("mystery", "a.cpp", 5)));
  EXPECT_FALSE(breakpoint({{"event", 3}, {"line", "5"}}).match(at("line", "a.cpp", 5)))
      << "fields of the wrong kind are absent";
}

TEST(Shunts, TheTrapperStopsAtTheAnnouncementOfAnError) {
  const Trapper trapper(make_record({{"state", "uncaught"}}));
  EXPECT_TRUE(trapper.match(at("return", "a.cpp", 3, "__error", "c")));
  EXPECT_FALSE(trapper.match(at("call", "a.cpp", 3, "__error", "c")));
  EXPECT_FALSE(trapper.match(at("return", "a.cpp", 3, "__error")));
  EXPECT_FALSE(trapper.match(at("return", "a.cpp", 3, "print", "c")));
  EXPECT_FALSE(Trapper(make_record({{"state", "none"}})).match(at("return", "a", 3, "__x", "c")));
}

// Each row: the steps that follow a pause, and the one at which the pace pauses (-1: none).
struct Stepping {
  std::string_view type;
  std::vector<Step> steps;
  int pauses_at;
};

TEST(Shunts, StepsGoOverIntoAndOut) {
  const Stepping cases[] = {
      // Over: a call and what it does are passed, the next line of the same function stops.
      {"over",
       {at("call", "a", 2, "g"), at("line", "b", 9, "g"), at("return", "b", 9, "g"),
        at("line", "a", 3)},
       3},
      // Over at the function's end stops at its return.
      {"over", {at("return", "a", 3)}, 0},
      // Into: the first event inside the function called.
      {"into", {at("call", "a", 2, "g"), at("line", "b", 9, "g")}, 1},
      // Into an operation is over it.
      {"into",
       {at("call", "a", 2, "print", "c"), at("return", "a", 2, "print", "c"), at("line", "a", 3)},
       2},
      // Out: the first event after the function has returned.
      {"out",
       {at("line", "a", 3), at("call", "a", 3, "g"), at("return", "b", 9, "g"),
        at("return", "a", 4), at("line", "c", 7, "caller")},
       4},
      {"sideways", {at("line", "a", 3), at("return", "a", 4)}, -1},
  };
  for (const Stepping& row : cases) {
    Behavior behavior;
    behavior.set_pause_pace(make_record({{"step_type", row.type}}));
    int paused = -1;
    for (std::size_t i = 0; i < row.steps.size() && paused < 0; ++i) {
      if (behavior.match_pause_pace(row.steps[i])) {
        paused = static_cast<int>(i);
      } else {
        behavior.trace_step(row.steps[i]);
      }
    }
    EXPECT_EQ(paused, row.pauses_at) << row.type << " " << row.steps.size();
  }
}

TEST(Shunts, APauseEndsThePaceAndTheBehaviourReadsAsItsShunts) {
  Behavior behavior;
  EXPECT_EQ(behavior.to_string(), "<Behavior>\n</Behavior>");
  behavior.set_skip_situation(make_record({{"state", "always"}}));
  behavior.set_skip_blackboxes({make_record({{"file", "a"}, {"start_line", 0}, {"end_line", 0}})});
  EXPECT_EQ(behavior.to_string(),
            "<Behavior>\n"
            "    <Situation state=always>\n"
            "    <Blackbox file=a start_line=0 end_line=0>\n"
            "</Behavior>");

  behavior.set_pause_breakpoints(
      {make_record({{"event", "line"}, {"file", "a"}, {"line", 3}, {"cond", "x == \"y\""}})});
  behavior.insert_pause_breakpoint(make_record({{"event", "return"}, {"func", "start"}}), 1);
  EXPECT_EQ(behavior.pause_breakpoints[0].to_string(), "<Breakpoint event=return func=start>");
  EXPECT_EQ(behavior.pause_breakpoints[1].to_string(),
            R"(<Breakpoint event=line file=a line=3 cond="x == \"y\"">)");

  behavior.set_pause_pace(make_record({{"step_type", "out"}}));
  behavior.trace_step(at("return", "a", 1));
  EXPECT_EQ(behavior.pause_pace->to_string(),
            "<Pace step_type=out call_depth=-1 prev_step.event=return>");
  behavior.execute_pause(make_list({1}));
  EXPECT_TRUE(behavior.is_pausing());
  EXPECT_FALSE(behavior.pause_pace);
  behavior.execute_resume();
  EXPECT_FALSE(behavior.is_pausing());
}

}  // namespace
}  // namespace lanchuan::vesper
