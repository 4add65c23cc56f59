/*
 * Pins down the script values and tables: how numbers compare, parse and convert, which keys a
 * table takes and when its memory is freed. The limits of 64-bit integers and doubles get most of
 * the number cases, and cycles and very long chains test the release of tables.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/value/convert.hpp"

namespace lanchuan {
namespace {

enum class Hand { left, right };
constexpr std::array<std::string_view, 2> names_of(Hand) { return {"左", "右"}; }
enum class Slot : std::uint8_t {};

TEST(Value, NumbersCompareExactlyAcrossTheirKinds) {
  EXPECT_EQ(Value(3), Value(3.0));
  EXPECT_NE(Value(3), Value("3"));
  EXPECT_NE(Value(0), Value(false));
  // 2^53 + 1 has no double of its own; comparing after a conversion to double would round it to
  // 2^53 and call the two equal.
  EXPECT_NE(Value((std::int64_t{1} << 53) + 1), Value(0x1p53));
  EXPECT_NE(Value(INT64_MAX), Value(0x1p63));
}

TEST(Value, ParsesOnlyWholeNumerals) {
  const std::pair<const char*, const char*> cases[] = {
      {" 12\n", "12"}, {"-0x1F", "-31"}, {"+.5", "0.5"},  {"1e2", "100.0"}, {"3.", "3.0"},
      {"", "nil"},     {"-", "nil"},     {"--1", "nil"},  {"0x-1", "nil"},  {"0x", "nil"},
      {"1 2", "nil"},  {"inf", "nil"},   {"12两", "nil"}, {".", "nil"}};
  for (const auto& [text, number] : cases) EXPECT_EQ(parse_number(text).to_text(), number) << text;
  // One more than the largest 64-bit integer, so it becomes a real; the negative numeral below is
  // just the smallest integer and stays one.
  EXPECT_EQ(parse_number("9223372036854775808"), Value(0x1p63));
  EXPECT_TRUE(parse_number("-9223372036854775808").is_integer());
}

TEST(Value, ConvertsToTypesThatCanHoldIt) {
  const std::vector<Hand> hands{Hand::right, Hand::left};
  EXPECT_EQ(Value(hands)[1], Value("右"));
  EXPECT_EQ(Value(hands).as<std::vector<Hand>>(), hands);
  EXPECT_EQ(Value(7.0).as<Slot>(), Slot{7});
  EXPECT_EQ(Value().as<std::optional<int>>(), std::nullopt);
  EXPECT_TRUE(Value(0).as<bool>());

  EXPECT_THROW(Value("中").as<Hand>(), ScriptError);
  // Slot has no names and a range of 0 to 255, so 256 and -1 fall just outside it and a text is
  // refused even if it reads as a number.
  for (const Value& value : ValueList{Value(), "1", 1.5, 256, -1, 1e300, std::nan("")}) {
    EXPECT_THROW(value.as<Slot>(), ScriptError) << value;
  }
}

TEST(Value, CanBeAssignedFromInsideItsOwnTable) {
  const std::string long_text(100, 'x');
  Value value = make_list({long_text});
  // The variable holds the table alone, so the assignment releases the very table that its new
  // value comes from.
  value = value.as_table()->raw_get(1);
  EXPECT_EQ(value, Value(long_text));
}

TEST(Table, TreatsWholeRealsAsIntegersAndEndsAtTheFirstGap) {
  const TableRef list = make_list({"a", "b", Value(), "d"});
  EXPECT_EQ(list->length(), 2);
  list->set(3.0, "c");
  EXPECT_EQ(list->elements(), (ValueList{"a", "b", "c", "d"}));
  // Setting nothing removes the field: without entry 1 the length is 0, though three fields
  // remain.
  list->set(1, {});
  EXPECT_EQ(list->length(), 0);
  EXPECT_EQ(list->fields().size(), 3u);

  list->set(0.5, "half");
  EXPECT_TRUE(list->get(std::nan("")).is_nothing());
  EXPECT_THROW(list->set(std::nan(""), 1), ScriptError);
  EXPECT_THROW(list->set({}, 1), ScriptError);
}

TEST(Table, CollectsOnlyCyclesThatNothingElseHolds) {
  // Clears cycles left from before, so that the counts below are exact.
  Table::collect_cycles();
  TableRef first = make_list({make_list({"leaf"})});
  first->set("next", make_record({{first, "as a key"}}));
  const std::weak_ptr<Table> watched = first;
  Value holder = make_list({make_function([first](Args) { return Value(first); })});
  first.reset();

  EXPECT_EQ(Table::collect_cycles(), 0u);
  EXPECT_EQ(holder[1]({})[1][1], Value("leaf"));
  holder = {};
  // The three are the first list, its inner list and the record that has the first list as a key.
  // Until now the function's captured reference kept them alive.
  EXPECT_EQ(Table::collect_cycles(), 3u);
  EXPECT_TRUE(watched.expired());
}

TEST(Table, FreesAChainOfAnyLength) {
  TableRef head = make_list();
  const std::weak_ptr<Table> tail = head;
  // Freeing each link from within the one before would take a stack frame for each of the 200,000
  // levels.
  for (int i = 0; i < 200'000; ++i) head = make_list({head});
  head.reset();
  EXPECT_TRUE(tail.expired());
}

}  // namespace
}  // namespace lanchuan
