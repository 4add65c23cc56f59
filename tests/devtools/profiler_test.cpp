/*
 * Checks the profiler's report, its trace output and the lifetime of its hook on the framework.
 * Most tests use small programs that move a clock variable by hand, so times and percentages can
 * be compared to the last digit. They start the profiler, call the programs, stop it and read
 * profile.csv, the console or reports(). The last test profiles a whole scripted battle on the
 * default clock and therefore checks only the order, the names and the call counts.
 */
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "devtools/profiler/gfprofile.hpp"
#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "support/battle_clicks.hpp"
#include "support/framework_rig.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

using gfprofile::profiler;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

DECLARE_PROGRAM(一招, void());
DECLARE_PROGRAM(空招, void());
DECLARE_PROGRAM(连环, void(int), "int_层数");
DECLARE_PROGRAM(收招, void());

// A file that does not exist gives an empty list, which the checks on size or content then reject.
std::vector<std::string> lines_of(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Programs whose durations a stepped clock makes exact. Each GF::define stands on the line that
// the report names.
struct Profiling : testing::Test {
  Profiling() {
    // The comma keeps the assignment on the same source line as the define, so __LINE__ yields the
    // number that the report must show. Splitting the statement would break the match.
    GF::define(一招, [this] { now += 0.25; }), 一招_line = __LINE__;
    // A handler is reported apart from its program, under the same name but with its own line.
    GF::define_handler(一招, [] {}), 一招_handler_line = __LINE__;
    GF::define(空招, [] {}), 空招_line = __LINE__;
    // Each level takes one second before and one after the deeper call.
    const auto deeper = [this](int depth) {
      now += 1;
      if (depth > 0) 连环(depth - 1);
      now += 1;
    };
    GF::define(连环, deeper), 连环_line = __LINE__;
  }

  std::string row(std::string_view figures, std::string_view name, int line) const {
    return fmt::format("{},{},profiler_test.cpp,{}", figures, name, line);
  }

  FrameworkRig rig;
  TemporaryFolder folder;
  double now = 10;
  // Declared after the rig, the folder and now, so it is destroyed before them, and its clock
  // reads now afresh at each call.
  profiler profile{{.clock = [this] { return now; }, .folder = folder.path()}};
  int 一招_line = 0, 一招_handler_line = 0, 空招_line = 0, 连环_line = 0;
};

TEST_F(Profiling, CountsEachCallAndAddsUpTheInnermostDurationsLargestFirst) {
  profile.onStart();
  for (int i = 0; i < 3; ++i) 一招();
  // Two levels take six seconds, but the outer return finds its time taken by the inner call,
  // which alone counts, with its two.
  连环(1);
  空招();
  GF::print({"落"});
  now += 0.25;
  profile.onStop();

  const auto lines = lines_of(folder.path() / "profile.csv");
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Percent,TotalTime,AverageTime,CallCount,Function,Source,Line");
  EXPECT_EQ(lines[1], row(" 40.00,2.000,1.000,2", "连环", 连环_line));
  EXPECT_EQ(lines[2], row(" 15.00,0.750,0.250,3", "一招", 一招_line));
  // Those that took no time keep their names, in any order.
  EXPECT_THAT(std::vector(lines.begin() + 3, lines.end()),
              UnorderedElementsAre(row("  0.00,0.000,0.000,3", "一招", 一招_handler_line),
                                   row("  0.00,0.000,0.000,1", "空招", 空招_line),
                                   "  0.00,0.000,0.000,1,print,C_FUNC,0"));
}

TEST_F(Profiling, ReportsAddUpOverRunsAndLeaveOutTheTimeBetween) {
  // A call still open at a stop does not count the pause when it returns after the next start.
  GF::define(收招, [this] {
    // This second falls before the stop and the one after the restart falls into the next run.
    // Neither is credited to 收招, whose row shows one call and no time.
    now += 1;
    profile.onStop();
    now += 100;
    profile.onStart();
    now += 1;
  });
  profile.onStart();
  一招();
  收招();
  now += 0.75;
  profile.onStop();
  // Time passed while stopped; counted in, it would push the percentage below far under 12.50.
  now += 50;
  profile.onStart();
  一招();
  now += 0.75;
  profile.onStop();

  // The file is read after the last stop and covers all the runs: two calls of 0.25 s make 0.5 s
  // of 4 s, or 12.5 percent.
  const auto lines = lines_of(folder.path() / "profile.csv");
  // Of runs of 1.25, 1.75 and 1 second.
  EXPECT_THAT(lines, Contains(row(" 12.50,0.500,0.250,2", "一招", 一招_line)));
  EXPECT_THAT(lines, Contains(testing::HasSubstr(",0.000,0.000,1,收招,")));
}

TEST_F(Profiling, TracingPrintsTheGameFunctionsAndWritesNoReport) {
  rig.host.console.clear();
  profile.onStart("trace");
  一招();
  GF::print({"落"});
  profile.onStop("trace");
  一招();

  // The text printed by GF::print appears, but no trace line for print itself, and the call after
  // the stop leaves nothing.
  EXPECT_THAT(rig.host.console,
              ElementsAre(fmt::format("一招,profiler_test.cpp,{}", 一招_line),
                          fmt::format("一招,profiler_test.cpp,{}", 一招_handler_line), "落"));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(Profiling, AFolderThatCannotBeWrittenIsAnErrorAndTheHookIsGone) {
  // The subfolder was never created, so the report cannot be opened there.
  profiler nowhere{{.clock = [this] { return now; }, .folder = folder.path() / "不存在"}};
  nowhere.onStart();
  一招();
  EXPECT_THROW(nowhere.onStop(), std::runtime_error);
  一招();
  ASSERT_FALSE(nowhere.reports().empty());
  // The program and its handler each ran once before the stop, so the count is 1 whichever of them
  // comes first. A hook left in place would have made it 2.
  EXPECT_EQ(nowhere.reports().front()->callcount, 1);
}

// Dropped after its game has ended, it has no hook left to give back, and the next game's hook
// is not its to take.
TEST(ProfilerLifetime, OutlivesItsGameWithoutTouchingTheNext) {
  std::optional<profiler> left;
  {
    FrameworkRig game;
    left.emplace();
    // Left running on purpose, so that the game ends while this profiler is still attached.
    left->onStart("trace");
  }
  FrameworkRig next;
  profiler current;
  current.onStart();
  // Must come after current has started: only then could the destructor take away a hook that is
  // not its own. The call counted below shows that it did not.
  left.reset();
  GF::define(一招, [] {});
  一招();
  // Stopping with "trace" writes no report file; the figures are read from memory instead.
  current.onStop("trace");
  ASSERT_EQ(current.reports().size(), 1u);
  EXPECT_EQ(current.reports().front()->callcount, 1);
}

// The columns of a report line that the battle test compares.
struct Row {
  double total;
  std::int64_t calls;
  std::string name, source;
};

TEST(ProfilingABattle, NamesItsProgramsWithTheirCallsLargestFirst) {
  GameDriver game;
  game.node("v_game_start")->set_visible(false);
  const Heroine she = 主角();
  for (const 属性 attribute : {属性::生命上限, 属性::生命}) she.set(attribute, 999999);
  she.set(属性::身法, 100);
  TemporaryFolder folder;
  profiler profile{{.folder = folder.path()}};

  profile.onStart();
  game.start([] { 战斗_序_老虎(); });
  // The bound of 300,000 ms of game time keeps a battle that never ends from hanging the test; the
  // assertion after the loop then fails.
  for (double time = 0; time < 300'000 && game.script_running(); time += GameDriver::frame_ms) {
    fight_a_frame(game);
  }
  profile.onStop();
  ASSERT_FALSE(game.script_running());
  EXPECT_THAT(game.take_errors(), IsEmpty());

  const auto lines = lines_of(folder.path() / "profile.csv");
  ASSERT_GT(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Percent,TotalTime,AverageTime,CallCount,Function,Source,Line");
  std::vector<Row> rows;
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    std::istringstream fields(*line);
    std::vector<std::string> field;
    for (std::string text; std::getline(fields, text, ',');) field.push_back(text);
    ASSERT_EQ(field.size(), 7u) << *line;
    rows.push_back({std::stod(field[1]), std::stoll(field[3]), field[4], field[5]});
  }
  // Equal totals may stand in any order, which matters because the file rounds to three decimals.
  EXPECT_TRUE(std::ranges::is_sorted(rows, std::ranges::greater(), &Row::total));
  for (const Row& row : rows) EXPECT_GT(row.calls, 0) << row.name;

  // Adds up the rows of one name, since a program and its handlers have a row each. Rows of C_FUNC
  // are left out, so a framework function of the same name cannot stand in for a game program.
  const auto calls_of = [&](std::string_view name) {
    std::int64_t calls = 0;
    for (const Row& row : rows) {
      if (row.name == name && row.source != "C_FUNC") calls += row.calls;
    }
    return calls;
  };
  for (const Program<void()>* program : {&战斗系统_开始战斗, &战斗系统_显示, &战斗系统_隐藏,
                                         &战斗系统_我方集气, &战斗系统_对手集气}) {
    EXPECT_GT(calls_of(program->name()), 0) << program->name();
  }
  EXPECT_EQ(calls_of(战斗_序_老虎.name()), 1);
  EXPECT_GT(calls_of(战斗系统_等待战斗结束.name()), 0);
  // The framework's waits are there too, as its own.
  EXPECT_THAT(rows, Contains(testing::AllOf(testing::Field(&Row::name, "wait1"),
                                            testing::Field(&Row::source, "C_FUNC"))));
  EXPECT_THAT(rows, Not(Contains(testing::Field(&Row::source, ""))));
}

}  // namespace
}  // namespace lanchuan
