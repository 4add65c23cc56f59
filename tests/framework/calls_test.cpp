/*
 * Checks calls between programs: typed calls, calls by name, call specs, handlers, the frame hook,
 * and errors that cross several calls. Most tests define small programs that note what they see,
 * then compare the notes with the call stack, the console, the error boxes or the log that the
 * test host collects. Two tests compare reported source lines with offsets from a stored line
 * number, so their layout is part of what they check.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/boot.hpp"
#include "framework/coroutine/error_trap.hpp"
#include "framework/save/save_flags.hpp"
#include "support/framework_rig.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

DECLARE_PROGRAM(打招呼, std::string(std::string, std::optional<int>), "name", "times");
DECLARE_PROGRAM(外层, void());
DECLARE_PROGRAM(中层, void());
DECLARE_PROGRAM(内层, void());

// Checked at compile time: a literal converts to the string argument, and the optional one may be
// left out.
static_assert(std::invocable<decltype(打招呼), const char*>);
static_assert(!std::invocable<decltype(打招呼)>, "a required argument is missing");
static_assert(!std::invocable<decltype(打招呼), int>, "an argument of the wrong type");

struct Calls : testing::Test, FrameworkRig {};

TEST_F(Calls, TypedOrByNameRunTheProgramAndThenItsHandlerEachInAFrame) {
  std::vector<std::string> seen;
  // Reads the innermost call frame, so it must be called directly from the body of the program or
  // handler it describes.
  const auto note_frame = [&](std::string_view who) {
    const CallFrame& frame = GF::call_stack().frames.back();
    seen.push_back(fmt::format("{} {} {}={} @{}", who, frame.name, frame.parameters[0],
                               frame.arguments[0].to_text(), frame.called_from.line()));
  };
  GF::define(打招呼, [&](const std::string& name, std::optional<int> times) {
    note_frame("program");
    return fmt::format("{}x{}", name, times.value_or(1));
  });
  GF::define_handler(打招呼,
                     [&](const std::string&, std::optional<int>) { note_frame("handler"); });

  // The two calls must stay on the next two lines, since the expected frames name them as line + 1
  // and line + 2. Even a comment between them would break the test.
  const int line = __LINE__;
  EXPECT_EQ(打招呼("甲"), "甲x1");
  EXPECT_EQ(GF::call("打招呼", "乙", 3), "乙x3");

  EXPECT_THAT(seen, ElementsAre(fmt::format("program 打招呼 name=甲 @{}", line + 1),
                                fmt::format("handler 打招呼 name=甲 @{}", line + 1),
                                fmt::format("program 打招呼 name=乙 @{}", line + 2),
                                fmt::format("handler 打招呼 name=乙 @{}", line + 2)));
  EXPECT_TRUE(GF::call_stack().frames.empty());
  // The number does not pass as the name, and a direct caller gets the error as an exception.
  EXPECT_THROW(GF::call("打招呼", 5), ScriptError);

  seen.clear();
  // Started as a program instead of called, it runs without its handler, so a single note is
  // expected.
  GF::start_program(打招呼, {"丙", 2});
  frame();
  EXPECT_THAT(seen, ElementsAre(testing::StartsWith("program 打招呼 name=丙")));
}

TEST_F(Calls, OnlyANameWithNeitherProgramNorHandlerIsWarnedOf) {
  bool handled = false;
  // A handler alone is enough for a call to count as answered, so the only warning comes from the
  // unknown name below.
  GF::define_handler(外层, [&] { handled = true; });
  外层();
  EXPECT_TRUE(GF::call("无此程序").is_nothing());
  EXPECT_TRUE(handled);
  EXPECT_THAT(host.console, ElementsAre("Warning: Cannot find call func 无此程序!!!"));
}

TEST_F(Calls, ACallSpecPassesExtraArgumentsFirstAndIsNotChanged) {
  ValueList got;
  GF::api().add("记下", [&](Args arguments) { return got = arguments.copy(), Value(); });
  int evaluations = 0;
  GF::api().add("算出", [&](Args) { return ++evaluations; });

  // Extra arguments go in front and end at the first nothing or false, so "lost" is dropped. A
  // list spec also ends at its first gap, while one made with a count keeps an inner nothing. A
  // "__2" entry is resolved at the call: an object's number gives the object, and a function's
  // name gives its result.
  const struct {
    TableRef spec;
    ValueList extra, expected;
  } cases[] = {
      {make_fargo("记下", {{}, 5}), {}, {{}, 5}},
      {make_fargo("记下", {"stored"}), {"extra", {}, "lost"}, {"extra", "stored"}},
      {make_fargo("记下", {"stored"}), {false, 1}, {"stored"}},
      {make_list({"记下", 1, {}, 3}), {}, {1}},
      {make_record({{"n", 1}, {1, "记下"}, {"__2", 0x100F0001}}), {}, {GF::misc()}},
      {make_record({{"n", 1}, {1, "记下"}, {"__2", "算出"}}), {}, {1}},
  };
  for (const auto& [spec, extra, expected] : cases) {
    // Copied before the call, to show that a resolved "__2" is not written back into the spec.
    const Table::Fields before = spec->fields();
    GF::call_with(spec, extra);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(spec->fields(), before);
  }
}

TEST_F(Calls, TheHookSeesLinesCallsAndReturnsButNotItsOwn) {
  GF::define(内层);
  GF::define(外层, [] { 内层(); });
  std::vector<std::string> seen;
  GF::set_frame_hook([&](FrameEvent event, const CallStack& stack) {
    // The words are indexed by the event's numeric value, so they must keep the order of the
    // enumeration.
    constexpr const char* words[] = {"line", "call", "leave"};
    seen.push_back(fmt::format("{} {}", words[static_cast<int>(event)], stack.frames.back().name));
    // A call from inside the hook must raise no events, or the hook would call itself without end.
    内层();
  });
  外层();
  EXPECT_THAT(seen, ElementsAre("call 外层", "line 外层", "call 内层", "leave 内层", "leave 外层"));
}

TEST_F(Calls, AnErrorThreeCallsDeepShowsAllThreeAndTheOthersRunOn) {
  // The traceback is checked at 1, 4 and 7 lines below this one, where the throw and the two calls
  // stand. Keep the lines between as they are.
  const int line = __LINE__;
  GF::define(内层, [] { throw ScriptError("剑断了"); });
  GF::define(中层, [] {
    GF::wait_time(5);
    内层();
  });
  GF::define(外层, [] {
    中层();
    ADD_FAILURE() << "ran on after the error";
  });
  GF::start_program(外层);
  int beats = 0;
  // The first of the four frames only begins the wait and each later one ends one, so three beats
  // show that the error did not stop this program.
  start("旁人", [&] {
    for (;; ++beats) GF::wait_time(10);
  });
  for (int i = 0; i < 4; ++i) frame();

  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "error");
  EXPECT_THAT(host.boxes[0].text, testing::StartsWith("剑断了\nstack traceback:"));
  for (auto [offset, name] : {std::pair{1, "内层"}, {4, "中层"}, {7, "外层"}}) {
    EXPECT_THAT(host.boxes[0].text,
                HasSubstr(fmt::format("calls_test.cpp:{}: in program '{}'", line + offset, name)));
  }
  EXPECT_EQ(beats, 3);
  EXPECT_FALSE(GF::program_alive("外层"));
  EXPECT_TRUE(GF::errorState());
  EXPECT_FALSE(GF::GetQuitSave());
  EXPECT_THAT(*host.files.read("log/game.csv"), HasSubstr("\n3,ERROR,"));
}

TEST_F(Calls, AWaitInACallbackIsAnErrorThatIsLoggedWithoutABox) {
  // Each kind of wait is tried, on an event, on a timer and on cases, because a callback has no
  // coroutine to suspend.
  GF::run_callback([] { GF::wait1("永不"); });
  GF::run_callback([] { GF::wait_time(1); });
  GF::run_callback([] { GF::wait_case(); });
  EXPECT_THAT(*host.files.read("log/game.csv"), HasSubstr("\n11,ERROR,"));
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Calls, AFrameFunctionThatAnswersTrueEndsTheFrame) {
  std::vector<int> positions;
  for (const bool ends : {false, true, false}) {
    GF::update().push_back(
        [&, ends](auto, int position) { return positions.push_back(position), ends; });
  }
  // Positions count from 1 and other functions may already be registered, so the three new ones
  // stand at last - 2 to last. The second answers true, and the third is never reached.
  const int last = static_cast<int>(GF::update().size());
  frame();
  EXPECT_THAT(positions, ElementsAre(last - 2, last - 1));
}

TEST(Boot, RunsInitInTheFirstFrameOfEveryGame) {
  for (int game = 0; game < 2; ++game) {
    TestHost host;
    host.resource_folder = built_resources();
    Runtime runtime(host);
    gameinit();
    gamestart();
    // The count starts at zero for each game, so the second game must run the initialisation again
    // on its own runtime.
    int runs = 0;
    GF::notify().add("初始化", [&](Args) { return ++runs; });
    EXPECT_TRUE(GF::isP());
    GF::main(0);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(GF::isP());
    EXPECT_THAT(host.console, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace lanchuan
