/*
 * Drives the log functions on a test host and compares the files and console lines they leave. The
 * numbered game log, the battle log, call traces and table dumps each have their own files. The
 * runtime is ended before a test reads ordinary lines of the game or battle log, whereas an error
 * line is read while it still runs. The last tests cover dumps of cyclic and very deep tables.
 */
#include "framework/log/log.hpp"

#include <gmock/gmock.h>

#include "framework/log/table_dump.hpp"
#include "framework/runtime.hpp"
#include "framework/store/transient_store.hpp"
#include "framework/text/split.hpp"
#include "script/01_data/data_modules.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using namespace testing;

// The runtime holds on to the host, so it is declared after it and destroyed before it. It is
// optional so that a test can end it early and then read the files.
struct LogFiles : Test {
  TestHost host;
  std::optional<Runtime> runtime{host};

  // A file that cannot be read counts as empty text, so a missing log shows up as a failed match
  // and not as a crash.
  std::vector<std::string> lines_of(const std::string& file) {
    return GF::split(host.files.read(file).value_or(""), "\n");
  }
};

TEST_F(LogFiles, AnErrorIsOnDiskAtOnceEvenWithoutATransientStore) {
  load_gflog();
  GF::errorLog({"a", 2});
  const auto lines = lines_of("log/game.csv");
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "id,类型,日期,时间,距上一个log时间,信息");
  EXPECT_THAT(lines[1], MatchesRegex(R"(0,ERROR,[0-9/]{10} [0-9:]{8},[0-9.]+,[0-9.]+,"a "2 ")"));
  EXPECT_THAT(lines[2], StartsWith("1,ERROR,"));
  EXPECT_THAT(host.console, ElementsAre("error:\ta\t2", HasSubstr("log_test.cpp")));
}

TEST_F(LogFiles, OldFilesGoUpToAGapAndNewOnesRotate) {
  host.files.make_folder("log");
  for (auto old : {"log/game1.csv", "log/game2.csv", "log/game4.csv"}) {
    ASSERT_TRUE(host.files.write(old, "old"));
  }
  load_gflog();
  // Files 1 and 2 are in an unbroken run and go; 3 is missing, so the clearing stops there and 4
  // stays.
  EXPECT_FALSE(host.files.file_exists("log/game2.csv"));
  EXPECT_TRUE(host.files.file_exists("log/game4.csv"));

  // Counts from 0 to 50000, one line more than a file holds: number 49999 ends the first file and
  // 50000 starts the next.
  for (int line = 0; line <= 50000; ++line) GF::debugLog({});
  runtime.reset();
  EXPECT_THAT(lines_of("log/game.csv").back(), StartsWith("49999,DEBUG,"));
  EXPECT_THAT(lines_of("log/game1.csv"), ElementsAre(StartsWith("50000,DEBUG,")));
}

TEST_F(LogFiles, FilesThatCannotBeOpenedOnlyLoseTheirLines) {
  // With a plain file named "log", no path below that name can be opened.
  ASSERT_TRUE(host.files.write("log", "a file where the folder should be"));
  load_gflog();
  GF::errorLog({"lost"});
  GF::logtable(make_list({1}));
  GF::FileLog("log/trace.txt", "call", {1});
  GF::logMsg(make_list({1}), "dump", "log/");
  GF::openBattleLog();
  EXPECT_THAT(host.console, ElementsAre("error:\tlost", _));
}

TEST_F(LogFiles, BattleLinesHaveTheirOwnFileAndCounter) {
  load_data_modules();
  load_gflog();
  GF::Log(LogType::INFO, {"before"});
  // From here lines go to the battle log, which counts from 0, so "before" leaves no trace in its
  // numbering.
  GF::misc().set("战斗信息", true);
  GF::Log(LogType::INFO, {"first"});
  GF::openBattleLog();
  GF::Log(LogType::INFO, {"second"});
  GF::logtable(7);
  runtime.reset();
  // openBattleLog changes the file but not the counter: "first" is 0 in battle.log, "second" is 1
  // in battle.csv, and the table dump notes the next number, 2.
  EXPECT_THAT(lines_of("log/battle.log"), ElementsAre(MatchesRegex("0,INFO.*first.*")));
  EXPECT_THAT(lines_of("log/battle.csv"), ElementsAre(MatchesRegex("1,INFO.*second.*")));
  EXPECT_THAT(lines_of("log/logtable.txt"), ElementsAre("battlelogID:2", "  7"));
}

TEST_F(LogFiles, TracesShareACounterAndDumpsGetADatedFolder) {
  GF::FileLog("a.txt", "call", {"x", 1});
  GF::FileLog("b.txt", "wait", {});
  GF::FileLog("a.txt", "end", {});
  // Calls 1 and 3 went to a.txt and call 2 to b.txt, which shows that the counter belongs to no
  // single file.
  EXPECT_EQ(host.files.read("a.txt"), "1call      x 1 \n3end      \n");

  GF::logMsg(make_record({{"k", 1}}), "dump", "at");
  EXPECT_EQ(host.files.read("at" + std::to_string(host.clock.calendar_time()) + "/dump.log"),
            "\r\nk = 1,\r\n\r\n");
}

TEST(TableDumps, SurviveCyclesAndLeaveOutWhatTheyShould) {
  TestHost host;
  Runtime runtime{host};
  const Value record = make_record({{"root", 5}});
  const Value table = make_record({{1, "x"}, {"m_p", record}});
  // The table now holds itself, so a dump that followed every link would never end.
  table.set("self", table);

  EXPECT_EQ(GF::table2String(table.as_table()), "{[1]='x',\nm_p={root=5,\n}\n\n,\nself=ot,\n}\n\n");

  GF::tabPrint(table);
  EXPECT_THAT(host.console, ElementsAre("", "1 = x,", "self = ", "{", "    1 = x,", "},", ""));

  host.console.clear();
  // A field under this key must not appear in the dump expected below.
  table.set("拥有者", 1);
  GF::show_table(table, nullptr, true);
  EXPECT_THAT(
      host.console,
      ElementsAre(table.to_text() + " {", "  [1] => \"x\"", "  [m_p] => " + record.to_text() + " {",
                  std::string(13, ' ') + record.to_text(), std::string(11, ' ') + "}",
                  "  [self] => *" + table.to_text(), "}", ""));
  // Drops the link to itself, so that the table can be freed.
  table.as_table()->clear();
}

// A script can nest tables deeper than any stack; a dump shows the levels that a reader can use.
TEST(TableDumps, StopAtTheirDepthHoweverDeepTheTable) {
  TestHost host;
  Runtime runtime{host};
  Value chain = "end";
  for (int i = 0; i < 200'000; ++i) chain = make_list({chain});
  const TableRef table = make_record({{"deep", chain}});

  const std::string nested = GF::table2String(table);
  EXPECT_THAT(nested, StartsWith("{deep={[1]={[1]="));
  GF::tabPrint(table);
  GF::show_table(table);
  std::string printed;
  for (const std::string& line : host.console) printed += line + '\n';
  for (const std::string& dump : {nested, printed}) {
    EXPECT_THAT(dump, HasSubstr("..."));
    // At 200,000 levels even one character for each would pass this bound, so only a dump that
    // stops early stays under it.
    EXPECT_LT(dump.size(), 100'000u);
  }
  EXPECT_EQ(host.console[1], "deep = ");
}

}  // namespace
}  // namespace lanchuan
