#include "devtools/vesper/debugvm/sandbox.hpp"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "devtools/vesper/debugvm/handlers.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "platform/value/json.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan::vesper {
namespace {

using namespace std::chrono_literals;

TEST(Sandbox, SpellsTheStorysNamesSoThatLuaCanReadThem) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"主角.银两 > 99", R"(_ENV["主角"]["银两"] > 99)"},
      {"主角 . 力道1", R"(_ENV["主角"]["力道1"])"},
      {"'主角' .. 名", R"('主角' .. _ENV["名"])"},
      {"x.y + t[\"银两\"] -- 主角", R"(x.y + t["银两"] -- 主角)"},
      {"[[主角]] .. --[==[ 主角 ]==] 3.5", "[[主角]] .. --[==[ 主角 ]==] 3.5"},
      {"return 游戏数据.主角.姓名", R"(return _ENV["游戏数据"]["主角"]["姓名"])"},
  };
  for (const auto& [code, spelled] : cases) EXPECT_EQ(spelled_for_lua(code), spelled) << code;
}

// A sandbox outside any event of the game, in a script state with small limits.
struct Evaluating : testing::Test, FrameworkRig {
  LuaState lua{{.instructions = 200'000, .memory = 4 << 20, .call_steps = 10'000'000}};
  Session session{{}, IOStream({})};
  Environ environ{lua.get()};
  Step step;
  Sandbox sandbox{step, session, environ};

  // The text of an evaluation's value, or of its error.
  std::string text(const Evaluation& evaluation) {
    lua_State* state = lua.get();
    evaluation.value.push(state);
    const char* text = luaL_tolstring(state, -1, nullptr);
    std::string copied = text;
    lua_pop(state, 2);
    return copied;
  }
};

// Code that would hold the game for good, or take all its memory, ends in an error instead.
TEST_F(Evaluating, ARunawayEndsInAnError) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"while true do end", "too long"},
      {"for i = 1, math.huge do local t = {} end", "too long"},
      // The budget is spent for good: a pcall that catches the error does not start it afresh.
      {"while true do pcall(function() while true do end end) end", "too long"},
      {"table.sort({3, 2, 1}, function(a, b) while true do end end)", "too long"},
      {"string.rep(('x'):rep(1024), 1 << 20)", "not enough memory"},
      {"local t = {} for i = 1, 1e7 do t[i] = ('x'):rep(1000) .. i end", "not enough memory"},
      {"string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')", "too costly"},
      {"('a'):rep(40):match(('a*'):rep(40) .. 'b')", "too costly"},
      {"string.gsub(string.rep('a', 40), string.rep('a?', 40) .. 'b', '')", "too costly"},
      {"for _ in ('a'):rep(40):gmatch(('a+'):rep(20) .. 'b') do end", "too costly"},
      {"table.move({}, 1, math.maxinteger - 1, 1)", "too costly"},
      {"setmetatable({}, {__gc = function() while true do end end})", "finaliser"},
      {"setmetatable({}, {__mode = 'k'})", "weak mode"},
      // One call whose work is not bounded by the memory it fills is refused before it starts:
      // by the length that __len claims, or through a chain of tables that each access follows.
      {"table.sort(setmetatable({}, {__len = function() return 1e7 end}))", "too costly"},
      {"local t = {} for i = 1, 5000 do t[i] = 'x' end "
       "for i = 1, 1999 do t = setmetatable({}, {__index = t}) end "
       "return table.concat(setmetatable({}, {__index = t, __len = function() return 5000 end}))",
       "too costly"},
  };
  for (const auto& [code, error] : cases) {
    const Evaluation evaluation = sandbox.eval(code, 1);
    EXPECT_FALSE(evaluation.ok) << code;
    EXPECT_NE(text(evaluation).find(error), std::string::npos) << code << ": " << text(evaluation);
  }
  EXPECT_EQ(text(sandbox.eval("1 + 1", 1)), "2") << "each evaluation has a budget of its own";
}

// Loops of few instructions around one costly library call each, or around a print of a table:
// the clock stops them, whatever the instructions left.
TEST_F(Evaluating, LibraryWorkInALoopEndsAtTheDeadline) {
  LuaState timed{{.instructions = 1'000'000'000'000, .memory = 64 << 20, .time = 100ms}};
  Environ timed_environ{timed.get()};
  Sandbox timed_sandbox{step, session, timed_environ};
  const std::string_view loops[] = {
      "local s = ('a'):rep(2000) while true do s:find('a*b') end",
      "local t = {} for i = 1, 1e5 do t[i] = (i * 7919) % 100003 end "
      "while true do table.sort(t) end",
      "local t = {} for i = 1, 1e5 do t[i] = 'x' end while true do table.concat(t) end",
      "while true do string.rep('x', 1e6) end",
      "local s = ('x'):rep(1e6) while true do s:upper() end",
      "local s = ('x'):rep(1e5) while true do s:gsub('x', 'y') end",
      "local t = {} for i = 1, 1e3 do t[i] = i end while true do print(t) end",
      "local a, b = ('x'):rep(1 << 24), ('x'):rep(1 << 24) while true do local _ = a == b end",
      // Each refused allocation is followed by a full collection of the heap.
      "local t = {} for i = 1, 1e5 do t[i] = {} end "
      "while true do pcall(function() local s = ('x'):rep(1 << 20) while true do s = s .. s end "
      "end) end",
  };
  for (const std::string_view code : loops) {
    const Evaluation evaluation = timed_sandbox.eval(code, 1);
    EXPECT_FALSE(evaluation.ok) << code;
    evaluation.value.push(timed.get());
    const std::string error = luaL_tolstring(timed.get(), -1, nullptr);
    lua_pop(timed.get(), 2);
    EXPECT_NE(error.find("ran past 100 ms"), std::string::npos) << code << ": " << error;
  }
  EXPECT_TRUE(timed_sandbox.eval("#('x'):rep(1000)", 1).ok) << "each evaluation has its own time";
}

// Evaluated code cannot make a table weak, or give it a finaliser, by changing a metatable after
// it has been set, nor by changing one that the debugger made; it still reads them as before.
TEST_F(Evaluating, NoMetatableInForceGainsAWeakModeOrAFinaliser) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"local mt = {__index = {a = 1}} local t = setmetatable({}, mt) "
       "mt.__mode = 'k' mt.__gc = print "
       "assert(getmetatable(t) == mt and t.a == 1) return t",
       "a metatable changed after it was set"},
      {"rawset(getmetatable(console), '__mode', 'k') console[{}] = {} "
       "getmetatable(console).__index = nil assert(type(console.log) == 'function') "
       "return console",
       "the debugger's own"},
      {"local t = setmetatable({}, {__metatable = 'kept'}) "
       "assert(getmetatable(t) == 'kept' and not pcall(setmetatable, t, {})) return t",
       "a protected metatable"},
  };
  lua_State* state = lua.get();
  for (const auto& [code, what] : cases) {
    const Evaluation evaluation = sandbox.eval(code, 1);
    ASSERT_TRUE(evaluation.ok) << what << ": " << text(evaluation);
    evaluation.value.push(state);
    ASSERT_TRUE(lua_getmetatable(state, -1)) << what;
    for (const char* field : {"__mode", "__gc"}) {
      EXPECT_EQ(lua_getfield(state, -1, field), LUA_TNIL) << what << ": " << field;
      lua_pop(state, 1);
    }
    lua_pop(state, 2);
  }
}

// However large a value that evaluated code answers or raises, its description is a few MiB:
// texts past the bound are cut, and entries past it left out, each with a mark.
TEST_F(Evaluating, ADescriptionIsBoundedAndSaysWhatItLeftOut) {
  struct Case {
    std::string_view code;
    std::size_t cut_texts;
    std::int64_t left_out;
  };
  const Case cases[] = {
      {"local s = ('x'):rep(1 << 20) local t = {} for i = 1, 100 do t[i] = s end return t", 99, 0},
      {"local s = ('银'):rep(400000) return {s, s}", 2, 0},
      {"local t = {} for i = 1, 5e4 do t[i] = i end return t", 0, 40'000},
      {"local t = {} for i = 1, 5e4 do t[i] = i end error(t)", 0, 40'000},
  };
  for (const Case& row : cases) {
    const Value described = describe_evaluated(sandbox.eval(row.code, 1).value);
    EXPECT_LT(to_json(described).size(), std::size_t{4} << 20) << row.code;
    const Value record = described["refs"][described["root"]["arg"].as_text()];
    const Value items = record["items"];
    std::size_t cut_texts = 0;
    for (const Value& item : items.as_table()->elements()) {
      const Value value = item["value"];
      if (!value["cut"].is_integer()) continue;
      ++cut_texts;
      const std::string arg = value["arg"].as_text();
      EXPECT_NE(arg.find("bytes in all"), std::string::npos) << row.code;
      EXPECT_EQ(arg.find("…") % 3, 0u) << "cut at a character's start: " << row.code;
    }
    EXPECT_EQ(cut_texts, row.cut_texts) << row.code;
    EXPECT_EQ(record["cut"].is_integer() ? record["cut"].as_integer() : 0, row.left_out)
        << row.code;
    if (row.left_out) {
      EXPECT_EQ(items.as_table()->elements().back()["key"]["arg"], Value("…")) << row.code;
    }
  }
}

// The arguments of one print share one description's bounds: fifty thousand of them are ten
// thousand and a note, and three long texts are one text's worth.
TEST_F(Evaluating, ValuesSentTogetherShareOneBound) {
  lua_State* state = lua.get();
  std::vector<LuaValue> many;
  for (int i = 0; i < 50'000; ++i) {
    lua_pushinteger(state, i);
    many.push_back(LuaValue::pop(state));
  }
  const Value described = describe_evaluated_values(many);
  ASSERT_EQ(described.as_table()->raw_length(), 10'001);
  EXPECT_EQ(described[10'001]["root"]["arg"], Value("…(40000 more values left out)"));

  const LuaValue text = sandbox.eval("return ('x'):rep(1 << 20)", 1).value;
  const Value texts = describe_host_values({text, text, text});
  EXPECT_LT(to_json(texts).size(), std::size_t{3} << 20);
  EXPECT_FALSE(texts[1]["root"]["cut"].is_integer());
  EXPECT_TRUE(texts[3]["root"]["cut"].is_integer());
}

// A frontend that queues many queries at once has them answered a turn at a time, each turn
// taking one evaluation's time, in the order it sent them.
TEST_F(Evaluating, AQueueOfQueriesIsAnsweredATurnAtATime) {
  LuaState timed{{.instructions = 1'000'000'000'000, .time = 20ms}};
  Environ timed_environ{timed.get()};
  Sandbox timed_sandbox{step, session, timed_environ};
  ValueList queue;
  for (int i = 0; i < 5; ++i) {
    queue.push_back(make_record({{"code", "while true do end"}, {"parrot", i}}));
  }
  std::vector<std::int64_t> answered;
  for (std::size_t turn = 1; !queue.empty() && turn <= 5; ++turn) {
    answer_in_time(timed_environ, queue, [&](const Value& query) {
      timed_sandbox.eval(query["code"].as_text(), 1);
      answered.push_back(query["parrot"].as_integer());
    });
    EXPECT_EQ(answered.size(), turn);
  }
  EXPECT_EQ(answered, (std::vector<std::int64_t>{0, 1, 2, 3, 4}));
}

// Within the limits the same functions work as ever. (A call alone is a statement, which gives
// no value: these return theirs.)
TEST_F(Evaluating, WorkWithinTheLimitsIsDone) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"local n = 0 for i = 1, 1000 do n = n + i end return n", "500500"},
      {"#string.rep('x', 1 << 20)", "1048576"},
      {"return string.rep('', 1 << 62)", ""},
      {"return ('  名字  '):match('^%s*(.-)%s*$')", "名字"},
      {"return select(2, string.gsub(string.rep('ab', 300), 'a(b)', '%1'))", "300"},
      {"return string.find(string.rep('a', 500) .. 'b', 'a-b')", "1"},
      {"return string.find('x.y', '.', 1, true)", "2"},
      {"#table.move({1, 2, 3}, 1, 3, 2)", "4"},
      {"getmetatable(setmetatable({}, {__index = {}})) ~= nil", "true"},
  };
  for (const auto& [code, value] : cases) {
    const Evaluation evaluation = sandbox.eval(code, 1);
    EXPECT_TRUE(evaluation.ok) << code << ": " << text(evaluation);
    EXPECT_EQ(text(evaluation), value) << code;
  }
}

}  // namespace
}  // namespace lanchuan::vesper
