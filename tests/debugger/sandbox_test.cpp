#include "devtools/vesper/debugvm/sandbox.hpp"

#include <gtest/gtest.h>
#include <lua.hpp>

#include "devtools/vesper/debugvm/session.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan::vesper {
namespace {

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
  LuaState lua{{.instructions = 200'000, .memory = 4 << 20, .pattern_steps = 1'000'000}};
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
      {"string.rep('x', 1 << 30)", "not enough memory"},
      {"local t = {} for i = 1, 1e7 do t[i] = ('x'):rep(1000) .. i end", "not enough memory"},
      {"string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')", "too costly"},
      {"('a'):rep(40):match(('a*'):rep(40) .. 'b')", "too costly"},
      {"string.gsub(string.rep('a', 40), string.rep('a?', 40) .. 'b', '')", "too costly"},
      {"for _ in ('a'):rep(40):gmatch(('a+'):rep(20) .. 'b') do end", "too costly"},
      {"table.move({}, 1, math.maxinteger - 1, 1)", "too costly"},
      {"setmetatable({}, {__gc = function() while true do end end})", "finaliser"},
  };
  for (const auto& [code, error] : cases) {
    const Evaluation evaluation = sandbox.eval(code, 1);
    EXPECT_FALSE(evaluation.ok) << code;
    EXPECT_NE(text(evaluation).find(error), std::string::npos) << code << ": " << text(evaluation);
  }
  EXPECT_EQ(text(sandbox.eval("1 + 1", 1)), "2") << "each evaluation has a budget of its own";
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
