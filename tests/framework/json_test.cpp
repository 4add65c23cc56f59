/*
 * Checks JSON text against script values in both directions. Reading gives an empty optional for
 * bad text, while writing throws for a value that JSON cannot hold. Both sides share the limit
 * max_json_depth.
 */
#include "platform/value/json.hpp"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/value/table.hpp"

namespace lanchuan {
namespace {

using namespace std::string_literals;

std::string nested(std::size_t depth) {
  return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST(Json, ReadsAndWritesTheSameText) {
  for (const std::string& text : {"null"s, "false"s, "-9223372036854775808"s, "3.0"s, "0.1"s,
                                  R"("金\"\n\u0000")"s, "{}"s, R"(["hit",null,null,null,null,3])"s,
                                  R"({"1":[1,2],"b":{"c":true}})"s, nested(max_json_depth)}) {
    EXPECT_EQ(to_json(from_json(text).value()), text);
  }
  // The null keeps its place in the list, so 7 stays at index 2.
  EXPECT_EQ(from_json("[null,7]").value()[2], Value(7));
  // One more than the largest 64-bit integer, so it becomes the double 2^63.
  EXPECT_EQ(from_json("9223372036854775808").value(), Value(0x1p63));
}

TEST(Json, WritesATableThatIsNoListAsAnObject) {
  // One table under two keys is no cycle and is written out twice.
  const TableRef shared = make_list({1});
  EXPECT_EQ(to_json(make_record({{1, shared}, {"n", shared}})), R"({"1":[1],"n":[1]})");
  EXPECT_EQ(to_json(make_record({{0, 1}, {1, 2}})), R"({"0":1,"1":2})");
  EXPECT_EQ(to_json(make_record({{268435457, 1}})), R"({"268435457":1})");
}

TEST(Json, RefusesTextThatIsNotJson) {
  for (const std::string& text : {""s, "[1,"s, "{a:1}"s, "1 2"s, "1\0x"s, "\"\xff\""s, "1e999"s,
                                  nested(max_json_depth + 1), nested(50'000)}) {
    EXPECT_FALSE(from_json(text)) << text.substr(0, 20);
  }
}

TEST(Json, RefusesValuesThatItCannotSay) {
  const TableRef cycle = make_list();
  cycle->append(make_list({cycle}));
  // The keys 1 and "1" would both become the name "1", and the last list adds one level to a value
  // already at the limit.
  for (const Value& value :
       ValueList{cycle, make_function([](Args) { return Value(); }), HUGE_VAL, "\xff",
                 make_record({{true, 1}}), make_record({{1, 1}, {"1", 2}}),
                 make_list({from_json(nested(max_json_depth)).value()})}) {
    EXPECT_THROW(to_json(value), ScriptError) << value;
  }
  // Breaks the cycle, whose tables would otherwise keep each other alive.
  cycle->clear();
}

}  // namespace
}  // namespace lanchuan
