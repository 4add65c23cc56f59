/*
 * Checks that a game's records, persisted in one runtime, load into another with their changes,
 * references and added instances. saved_game() makes the bytes, and the fixture decodes a new copy
 * of them for each load. Damaged copies must be refused and leave the live game as it was.
 */
#include "framework/save/snapshot.hpp"

#include <gtest/gtest.h>

#include "framework/runtime.hpp"
#include "framework/store/instances.hpp"
#include "framework/store/records.hpp"
#include "support/sample_tables.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using namespace sample;

std::string saved_game() {
  TestHost host;
  Runtime runtime{host};
  add_tables();
  const Value heroine = GF::QueryName(game)["主角"];
  // One field points to another record, one holds a number and one is removed below; the removed
  // round has to come back as nothing and not as the table's own value.
  heroine.set("防具", GF::QueryName(herb));
  heroine["武器"].set("数量", 3);
  GF::QueryName(game).set("回合", {});
  GF::addNewInst2Database(make_record({{"名称", "自制"}}), "o_item");
  return persist(GF::save_ofile(), GF::snapshot_permanents());
}

class Snapshot : public testing::Test {
 protected:
  Snapshot() { add_tables(); }
  Value read() const { return unpersist(bytes, GF::snapshot_permanents()).value(); }

  // Declared before host and runtime, so that saved_game() has built and destroyed its own runtime
  // before this one starts.
  const std::string bytes = saved_game();
  TestHost host;
  Runtime runtime{host};
};

TEST_F(Snapshot, CarriesAGameIntoAnotherRun) {
  const Value items = GF::DBTable("o_item");
  const Value opponent = GF::QueryName(game)["对手"];
  EXPECT_EQ(opponent["武器"]["数量"], 0);

  // The second load must not add the extra instance again: the items stay at three. Both handles
  // were taken before the first load and still show the loaded values, so a load changes the live
  // tables in place.
  for (int loads = 0; loads < 2; ++loads) {
    ASSERT_TRUE(GF::load_ofile(read()));
    const Value data = GF::QueryName(game);
    EXPECT_EQ(data["回合"], Value());
    EXPECT_EQ(data["主角"]["防具"], GF::QueryName(herb));
    EXPECT_EQ(data["主角"]["武器"]["名称"], "铁剑");
    EXPECT_EQ(opponent["武器"]["数量"], 3);
    EXPECT_EQ(items.as_table()->elements(),
              (ValueList{GF::QueryName(herb), GF::QueryName(sword), GF::QueryName(0x1006ffff)}));
  }
}

TEST_F(Snapshot, ThatIsUnusableChangesNothing) {
  // Entry 1 of a snapshot maps each table to its records, entry 2 holds the extra instances. Each
  // case breaks one of these parts.
  const std::pair<const char*, void (*)(const Value&)> damages[] = {
      {"no records", [](const Value& s) { s.set(1, 5); }},
      {"no extra instances", [](const Value& s) { s.set(2, {}); }},
      {"one map twice", [](const Value& s) { s.set(2, s[1]); }},
      {"unknown table", [](const Value& s) { s[1].set("o_other", Table::make()); }},
      {"map is a text", [](const Value& s) { s[1].set("o_item", "x"); }},
      {"record is a number", [](const Value& s) { s[1]["o_item"].set(herb, 1); }},
      {"wrong name", [](const Value& s) { s[1]["o_item"][herb].set("name", sword); }},
      {"no root", [](const Value& s) { s[1]["o_item"][herb].set("root", {}); }},
      {"foreign root", [](const Value& s) { s[1]["o_item"][herb].set("root", game); }},
      {"root of no row", [](const Value& s) { s[1]["o_item"][herb].set("root", 0x10060003); }},
      {"shared table held",
       [](const Value& s) { s[1]["o_base"][game].set("对手", Table::make()); }},
      {"bad marks", [](const Value& s) { s[1]["o_base"][game].set("delete_key", 1); }},
      {"bad extra instance", [](const Value& s) { s[2]["o_item"].set(2, true); }},
  };
  const Value live = GF::QueryName(game);
  EXPECT_FALSE(GF::load_ofile({}));
  for (const auto& [what, damage] : damages) {
    const Value snapshot = read();
    damage(snapshot);
    EXPECT_FALSE(GF::load_ofile(snapshot)) << what;
    EXPECT_EQ(GF::QueryName(game), live) << what;
  }
}

TEST_F(Snapshot, DropsTheRecordsOfTablesThatItLacks) {
  GF::QueryName(sword).set("数量", 9);
  // Both maps are empty, so the sword's 9 falls back to the table's 0.
  ASSERT_TRUE(GF::load_ofile(make_list({Table::make(), Table::make()})));
  EXPECT_EQ(GF::DBTable("o_item")[2]["数量"], 0);
  EXPECT_EQ(GF::save_ofile("o_item")[sword], GF::QueryName(sword));
}

}  // namespace
}  // namespace lanchuan
