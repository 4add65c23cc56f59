/*
 * Checks the records, which lay one game's changes over static rows. A lookup by identifier, or by
 * table and position, gives the same record; fields not written come from the row, and
 * clearDynamic starts a new game without the changes. References stored under keys beginning with
 * "__" are resolved when read. The later tests cover copies, which get identifiers of their own,
 * and the reuse of scratch tables.
 */
#include "framework/store/records.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "framework/calls/calls.hpp"
#include "framework/runtime.hpp"
#include "framework/store/copies.hpp"
#include "framework/store/instances.hpp"
#include "framework/store/scratch_tables.hpp"
#include "framework/store/transient_store.hpp"
#include "script/01_data/data_modules.hpp"
#include "support/sample_tables.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using namespace sample;

// The runtime is made before the constructor body adds the sample tables, and each test gets fresh
// ones, so changes to rows do not leak between tests.
class Records : public testing::Test {
 protected:
  Records() { add_tables(); }

  static TableRef record(ObjectId id) { return GF::QueryName(id).as_table(); }
  // Gives the table the behaviour that resolves its references on reading, and returns it as a
  // Value for indexing.
  static Value lazy(const TableRef& table) {
    GF::meta(table);
    return table;
  }

  TestHost host;
  Runtime runtime{host};
};

TEST_F(Records, AreTheSameByIdentifierAndByPosition) {
  const Value found = GF::QueryName(sword);
  EXPECT_EQ(found["名称"], "铁剑");
  // A number with a fraction still finds the record, so keys are brought to whole numbers first.
  EXPECT_EQ(GF::QueryName(0x10060001 + 0.5), found);
  EXPECT_EQ(GF::QueryName(2, "o_item"), found);
  EXPECT_EQ(GF::QueryIndex("o_item", 2), found);
  EXPECT_EQ(GF::DBTable("o_item")[2], found);
  EXPECT_EQ(GF::QueryStatic(2, "o_item"), GF::QueryStatic(sword));
  EXPECT_NE(GF::QueryStatic(sword), found);
  EXPECT_EQ(GF::QueryStatic(model), GF::QueryName(model)) << "a static table has no records";
}

TEST_F(Records, KeysThatNameNothingGiveNothing) {
  // NaN and 1e300 have no integer form, and 0x110060001 cut to 32 bits would become 0x10060001, so
  // the range must be checked before the conversion.
  for (const Value& key : ValueList{
           {}, "1", 1, -1, 0x10060003, 0x70060001, 0x40010001, 1e300, std::nan(""), 0x110060001}) {
    EXPECT_EQ(GF::QueryName(key), Value()) << key;
    EXPECT_EQ(GF::QueryStatic(key), Value()) << key;
  }
  for (const int position : {-1, 0, 3}) EXPECT_EQ(GF::QueryIndex("o_item", position), Value());
  EXPECT_EQ(GF::DBTable("o_typedef").as_table()->length(), 0);
  EXPECT_THROW(GF::QuerySize("o_missing"), ScriptError);
}

TEST_F(Records, OnlyNeedcopyFieldsAndWritesBelongToOneGame) {
  const Value old_game = GF::QueryName(game);
  old_game.set("回合", 7);
  old_game["主角"].set("生命", 1);
  // The opponent is not copied for each game, so this write goes into the shared row and is still
  // there after clearDynamic, whereas the hero is back at 30.
  old_game["对手"].set("生命", 2);
  EXPECT_EQ(old_game["主角"]["生命"], 1);

  GF::clearDynamic();
  const Value new_game = GF::QueryName(game);
  EXPECT_EQ(new_game["回合"], 1);
  EXPECT_EQ(new_game["主角"]["生命"], 30);
  EXPECT_EQ(new_game["对手"]["生命"], 2);
}

TEST_F(Records, WritingNothingRestoresAHeldFieldAndHidesAnUnheldOne) {
  const Value data = GF::QueryName(game);
  data["主角"].set("生命", 1);
  // Takes away the changed copy, so the next read starts again from the row.
  data.set("主角", {});
  EXPECT_EQ(data["主角"]["生命"], 30);

  // Here nothing is a value of its own: the row's 1 does not show through again.
  data.set("回合", {});
  EXPECT_EQ(data["回合"], Value());
  data.set("回合", 5);
  EXPECT_EQ(data["回合"], 5);
  data.set("回合", {});
  EXPECT_EQ(data["回合"], Value());
}

TEST_F(Records, AReferenceFollowsTheCurrentGame) {
  const Value opponent = GF::QueryName(game)["对手"];
  opponent["武器"].set("数量", 3);
  const Value copy = Table::make();
  // The copy must take over the reference itself. Had it taken the resolved weapon, it would still
  // show the old game's 3 below.
  GF::deepcopy(opponent.as_table(), copy.as_table());

  GF::clearDynamic();
  for (const Value& fighter : {opponent, copy, GF::QueryName(game)["主角"]}) {
    EXPECT_EQ(fighter["武器"], GF::QueryName(sword));
    EXPECT_EQ(fighter["武器"]["数量"], 0);
  }
}

TEST_F(Records, ReferencesCountAsElementsUntilWrittenOver) {
  const Value list = lazy(make_record({refer(1, sword), refer(2, herb)}));
  EXPECT_EQ(list.as_table()->elements(), (ValueList{record(sword), record(herb)}));
  list.set(2, {});
  EXPECT_EQ(list.as_table()->length(), 1);
  // A plain value replaces the reference for good, so removing that value afterwards leaves
  // nothing and does not bring the reference back.
  list.set(1, "plain");
  list.set(1, {});
  EXPECT_TRUE(list.as_table()->fields().empty());
}

TEST_F(Records, AReferenceToAProgramIsEvaluatedOnce) {
  int calls = 0;
  GF::api().add("count", [&](Args) { return ++calls; });
  const Value row = lazy(make_record({{"__a", "count"}, {"__b", make_fargo("count")}}));
  // Elements in braces are evaluated from left to right, so a runs first and gets 1, b gets 2, and
  // the second reads find the stored results.
  EXPECT_EQ((ValueList{row["a"], row["b"], row["a"], row["b"]}), (ValueList{1, 2, 1, 2}));
}

TEST_F(Records, AForgedCallSpecEndsInAnError) {
  // The spec is its own argument, so evaluating it would never end.
  const TableRef endless = make_record({{1, "any"}, {"n", 1}});
  endless->raw_set("__2", endless);
  EXPECT_THROW(GF::call(endless), ScriptError);
  // An argument count this large must be refused before a list of that size is built.
  EXPECT_THROW(GF::call(make_record({{1, "any"}, {"n", 1e15}})), ScriptError);
}

TEST_F(Records, CopiesGetIdentifiersInTurnUntilNoneIsFree) {
  const Value first = GF::CopyInst(record(sword));
  const Value second = GF::CopyInst(record(sword));
  GF::CopyInst(record(sword));
  EXPECT_EQ(GF::QueryName(0x70060001), first);
  EXPECT_EQ(first["名称"], "铁剑");
  EXPECT_TRUE(GF::CompareInst(first, GF::QueryStatic(sword)));
  EXPECT_FALSE(GF::CompareInst(first, record(herb)));

  // Frees 0x70060002, but the search goes on from the last identifier given, so the next one is 4.
  GF::DBDelete(second);
  EXPECT_EQ(GF::NewTextID("o_item"), ObjectId{0x70060004});
  // NewTextID only looks and takes nothing, so these 65,530 instances fill 4 to 0xfffd. Then the
  // search starts over and finds the gap at 2.
  for (int k = 4; k <= 0xfffd; ++k) GF::addNewInst2Dynamic(make_record({{"root", herb}}), "o_item");
  EXPECT_EQ(GF::NewTextID("o_item"), ObjectId{0x70060002});
  // The deleted copy takes its old identifier back, and with that the range is full.
  GF::DBAdd(second);
  EXPECT_EQ(GF::NewTextID("o_item"), ObjectId{});
  EXPECT_THROW(GF::CopyInst(record(sword)), ScriptError);
}

TEST_F(Records, ARecordCopySharesRowsCopiesCopiesAndKeepsItsShape) {
  const TableRef inner = Table::make();
  // Takes 0x70060001, so the copy of it made below gets 0x70060002.
  const TableRef spare = GF::CopyInst(record(herb));
  const TableRef source = make_record(
      {{"a", inner}, {"b", inner}, {"row", record(sword)}, {"spare", spare}, {"class", spare}});
  // Makes a cycle, which must lead to the copy afterwards and not to the source.
  inner->set("up", source);

  const Value copy = GF::CopyInst(source, nullptr, make_record({{"name", "kept"}}));
  EXPECT_EQ(copy["name"], "kept");
  EXPECT_NE(copy["a"], inner);
  EXPECT_EQ(copy["a"], copy["b"]);
  EXPECT_EQ(copy["a"]["up"], copy);
  EXPECT_EQ(copy["row"], record(sword));
  // The same instance is shared under "class" but copied under "spare": the key decides.
  EXPECT_EQ(copy["class"], spare);
  EXPECT_EQ(copy["spare"], GF::QueryName(0x70060002));
}

TEST_F(Records, APlainCopyCopiesASharedTableOnlyForTheFirstKeyByText) {
  // As text "10" comes before "2", the reverse of their order as numbers. The first key of each
  // pair must get the copy and the second keeps the original table.
  for (const auto& [first, second] : {std::pair<Value, Value>{10, 2}, {"type", "a"}}) {
    const TableRef inner = Table::make();
    const TableRef copy = Table::make();
    GF::deepcopy(make_record({{first, inner}, {second, inner}}), copy);
    EXPECT_NE(copy->get(first), inner);
    EXPECT_EQ(copy->get(second), inner);
  }
}

TEST_F(Records, AVeryLongRingOfTablesIsCopiedWithoutRecursion) {
  const TableRef last = Table::make();
  TableRef first = last;
  for (int i = 0; i < 100'000; ++i) first = make_list({first});
  // Closes the ring, so both the walk of meta and the copy need to notice where they have been.
  last->set(1, first);
  GF::meta(first);
  EXPECT_EQ(last->behaviour(), GF::o_meta());
  EXPECT_NE(GF::CopyInst(first)->get(1), first->get(1));
}

TEST_F(Records, AFullCopyLaysTheRecordOverItsRow) {
  record(sword)->set("数量", 4);
  const TableRef all = Table::make();
  GF::readAllData(record(sword), all);
  // raw_get passes by the behaviour, so the name from the row must really have been written into
  // the table.
  EXPECT_EQ(all->raw_get("名称"), "铁剑");
  EXPECT_EQ(all->raw_get("数量"), 4);
}

TEST_F(Records, AScratchTableComesBackEmpty) {
  const TableRef used = lazy(make_list({1})).as_table();
  // After this the caller must not use the table as its own, since the next NewTab hands out the
  // same one.
  GF::ReleaseTab(used);
  EXPECT_EQ(GF::NewTab(), used);
  EXPECT_TRUE(used->fields().empty() && !used->behaviour());
  EXPECT_NE(GF::NewTab(), used);
}

TEST(DataModules, GiveTheTransientStoreAndTheSchemas) {
  TestHost host;
  Runtime runtime{host};
  load_data_modules();
  // 269418497 is 0x100f0001, the identifier of the record that misc() returns.
  EXPECT_EQ(GF::misc(), GF::QueryName(269418497));
  EXPECT_EQ(GF::GetDBDef("o_base")[1]["needcopy"], true);
  GF::misc().set("商店", 2);
  GF::clearDynamic();
  EXPECT_EQ(GF::misc()["商店"], Value());
}

}  // namespace
}  // namespace lanchuan
