/*
 * Checks the helpers that scripts call: random draws, number formatting, lists and call specs, and
 * the exchange of records for plain identifiers. Most take tables and change them in place, so the
 * tests look at the table afterwards. Reference fields are checked both raw, as identifiers, and
 * through elements(), which resolves them.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "framework/runtime.hpp"
#include "framework/services/lists.hpp"
#include "framework/services/numbers.hpp"
#include "framework/services/random_draw.hpp"
#include "framework/services/record_identifiers.hpp"
#include "framework/services/server_time.hpp"
#include "framework/services/table_values.hpp"
#include "framework/store/transient_store.hpp"
#include "script/01_data/data_modules.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

constexpr int misc_id = 0x100f0001;

struct Services : testing::Test {
  Services() { load_data_modules(); }
  TestHost host;
  Runtime runtime{host};
};

TEST_F(Services, RandomCoversExactlyItsBounds) {
  const auto drawn = [](std::optional<double> low, std::optional<double> high) {
    std::set<std::int64_t> seen;
    // A hundred draws from three values miss one of them with a chance below 1 in 10^17, so the
    // set is complete in practice.
    for (int i = 0; i < 100; ++i) seen.insert(GF::Random(low, high));
    return seen;
  };
  EXPECT_THAT(drawn(3, {}), ElementsAre(1, 2, 3));
  // The bounds are put in order and lose their fractions: 3.2 and 1.9 become 1 to 3.
  EXPECT_THAT(drawn(3.2, 1.9), ElementsAre(1, 2, 3));
  EXPECT_THAT(drawn({}, 3), ElementsAre(-1));
  // A missing or NaN bound gives -1, which lies outside the range asked for.
  EXPECT_THAT(drawn(1, NAN), ElementsAre(-1));
}

TEST_F(Services, DrawsOutsideTheTickLeaveTheGamesSequenceAlone) {
  // A copy that runs alongside. It would fall out of step if a draw made while isP is false used
  // the host's generator.
  RandomGenerator undisturbed = host.random;
  for (int i = 0; i < 3; ++i) {
    runtime.isP = true;
    EXPECT_EQ(GF::Random(1e9), undisturbed.between(1, 1'000'000'000));
    runtime.isP = false;
    GF::Random(1e9);
  }
}

TEST_F(Services, NumbersAndDurationsReadCleanly) {
  // The bounds come in reverse here; 5 lies between 1 and 10, yet the result is 10.
  EXPECT_EQ(GF::clamp(5, 10, 1), 10);
  // The text shows that the result is a whole number, since a double would read "2.0".
  EXPECT_EQ(GF::clean_num(1.9999999999).to_text(), "2");
  EXPECT_EQ(GF::clean_num(2.996, 2).to_text(), "3");
  EXPECT_EQ(GF::clean_num(2.126, 2), 2.13);
  EXPECT_EQ(GF::clean_num(2.126, 4), 2.126);
  EXPECT_EQ(GF::sum(make_record({{1, 2}, {"x", 3}})).to_text(), "5");
  EXPECT_THROW(GF::sum(make_list({1, true})), ScriptError);
  EXPECT_EQ(GF::timeStr(60), "60秒");
  EXPECT_EQ(GF::timeStr(3600), "60分0秒");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; above an hour the seconds are left out.
  EXPECT_EQ(GF::timeStr(3725), "1小时2分");
}

TEST_F(Services, ACallSpecKeepsItsCountAndItsReferences) {
  const TableRef spec = make_record({{1, "name"}, {"n", 0}});
  GF::meta(spec);
  // Without a position the entry goes to the end, as a reference under "__2". The insertion at 2
  // then moves it to "__3", and its key must keep the prefix.
  GF::InsertData(spec, {}, misc_id, true);
  GF::InsertData(spec, 2, "x");
  EXPECT_EQ(spec->raw_get("__3"), misc_id);
  EXPECT_THAT(spec->elements(), ElementsAre("name", "x", GF::misc()));

  GF::RemoveIndex(spec, 2);
  // A position past the end changes nothing.
  GF::RemoveIndex(spec, 9);
  EXPECT_FALSE(spec->holds("__3"));
  EXPECT_THAT(spec->elements(), ElementsAre("name", GF::misc()));
}

TEST_F(Services, ListsMatchRecordsByNameAndNumbersByValue) {
  // Makes a new table each time, so a match must come from the fields and not from identity.
  const auto record = [] { return make_record({{"name", 7}, {"root", 7}}); };
  const TableRef list = make_list({1, record(), 2, "a"});
  EXPECT_TRUE(GF::ContainData(list, record()));
  EXPECT_FALSE(GF::ContainData(list, make_record({{"name", 7}})));
  EXPECT_TRUE(GF::RemoveData(list, record()));
  EXPECT_TRUE(GF::RemoveData(list, 2));
  EXPECT_FALSE(GF::RemoveData(list, 2));
  GF::Insert(list, 2, false);
  EXPECT_THAT(list->elements(), ElementsAre(1, false, "a"));
  GF::Clear(list);
  EXPECT_THAT(list->elements(), ElementsAre(1));
}

TEST_F(Services, RecordsBecomeIdentifiersAndComeBack) {
  const Value table = make_record(
      {{"inner", make_list({GF::misc()})}, {"gone", make_record({{"root", misc_id + 99}})}});
  // The table holds itself, so both conversions must remember the tables they have visited.
  table.set("self", table);
  GF::Obj2ID(table.as_table());
  EXPECT_EQ(table["inner"][1]["i_d"], misc_id);

  GF::ID2Obj(table.as_table());
  EXPECT_EQ(table["inner"][1], GF::misc());
  EXPECT_TRUE(table["gone"].is_nothing());
  EXPECT_THAT(host.console, testing::Contains("--== 无法解析:" + std::to_string(misc_id + 99)));
  // Undoes the cycle, so that the table can be freed.
  table.set("self", {});
}

TEST_F(Services, RecordsBecomeIdentifiersAndComeBackHoweverDeepTheyLie) {
  const TableRef top = make_list();
  TableRef bottom = top;
  // Built from the top down so that the innermost table stays at hand for the checks. Neither
  // conversion can call itself for each of so many levels.
  for (int i = 0; i < 200'000; ++i) {
    const TableRef next = make_list();
    bottom->raw_set(1, next);
    bottom = next;
  }
  bottom->raw_set(1, GF::misc());
  GF::Obj2ID(top);
  EXPECT_EQ(bottom->raw_get(1)["i_d"], misc_id);
  GF::ID2Obj(top);
  EXPECT_EQ(bottom->raw_get(1), GF::misc());
}

}  // namespace
}  // namespace lanchuan
