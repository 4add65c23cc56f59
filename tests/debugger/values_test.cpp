#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <lua.hpp>

#include "devtools/vesper/debugvm/rdaux/common.hpp"
#include "devtools/vesper/debugvm/rdaux/locals.hpp"
#include "devtools/vesper/debugvm/rdaux/upvalues.hpp"
#include "devtools/vesper/rdebug/rdebug.hpp"
#include "devtools/vesper/utils/lua.hpp"
#include "devtools/vesper/utils/mirage.hpp"
#include "devtools/vesper/utils/tabson.hpp"
#include "framework/coroutine/coroutine.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan::vesper {
namespace {

using rdebug::Item;
using testing::ElementsAre;

// A behaviour that notes every time it is consulted: copying and describing must never run it,
// since a game's behaviour may run game code.
class Watched : public Behaviour {
 public:
  Value read_missing(Table&, const Value&) const override { return ++consulted, Value(); }
  void write_missing(Table&, const Value&, Value) const override { ++consulted; }
  mutable int consulted = 0;
};

// A running game for the frames, and the debugger's script state beside it.
struct Values : testing::Test, FrameworkRig {
  LuaState lua;
  lua_State* L = lua.get();

  void TearDown() override { EXPECT_EQ(lua_gettop(L), 0) << "the script state's stack"; }

  void bind(const char* name, const LuaValue& value) {
    value.push(L);
    lua_setglobal(L, name);
  }
  // Runs a chunk of the test's own in the script state and gives its first result.
  LuaValue run(std::string_view chunk) {
    if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=values") != LUA_OK ||
        lua_pcall(L, 0, 1, 0) != LUA_OK) {
      ADD_FAILURE() << lua_tostring(L, -1) << "\nin: " << chunk;
      lua_pop(L, 1);
      return {};
    }
    return LuaValue::pop(L);
  }
  // Whether the expression holds with `v` bound to the value.
  bool holds(const LuaValue& v, std::string_view expression) {
    bind("v", v);
    const LuaValue result = run(fmt::format("return {}", expression));
    result.push(L);
    const bool held = lua_toboolean(L, -1);
    lua_pop(L, 1);
    return held;
  }
  std::string text(const LuaValue& value) {
    value.push(L);
    std::size_t length = 0;
    const char* bytes = lua_tolstring(L, -1, &length);
    std::string copied = bytes ? std::string(bytes, length) : "(not a text)";
    lua_pop(L, 1);
    return copied;
  }
  std::string identity_in_state(const LuaValue& value) {
    value.push(L);
    std::string identity = identity_of(L, -1);
    lua_pop(L, 1);
    return identity;
  }
  std::string marker(const LuaValue& copy, std::string_view name) {
    bind("v", copy);
    return text(run(fmt::format("return tostring(rawget(getmetatable(v) or {{}}, '{}'))", name)));
  }
};

TEST_F(Values, AHostTableIsCopiedWithItsEntriesAndMarkersWithoutConsultingItsBehaviour) {
  const auto watched = std::make_shared<Watched>();
  const TableRef key = make_record({{"k", 1}});
  const TableRef table = make_record(
      {{"name", "甲"}, {"level", 3}, {"rate", 2.5}, {"alive", true}, {key, "by table"}});
  table->set_behaviour(watched);

  const std::vector<LuaValue> copies = rdaux::expand_to_array(L, {{"t", table}, {"n", {}}});
  ASSERT_EQ(copies.size(), 2u);
  const LuaValue& copy = copies[0];
  EXPECT_TRUE(rdaux::is_host_copy(copy));
  EXPECT_FALSE(rdaux::is_host_copy(copies[1]));
  EXPECT_TRUE(copies[1].is_nil());

  EXPECT_TRUE(holds(copy,
                    "v.name == '甲' and math.type(v.level) == 'integer' and v.level == 3 and "
                    "math.type(v.rate) == 'float' and v.rate == 2.5 and v.alive == true"));
  bind("v", copy);
  EXPECT_EQ(text(run(R"(
    for k, x in next, v do
      if type(k) == 'table' then
        return getmetatable(k).__HOST_TYPE__ .. ' ' .. k.k .. ' ' .. x
      end
    end)")),
            "table 1 by table");
  EXPECT_EQ(marker(copy, "__HOST_OBJ__"), "true");
  EXPECT_EQ(marker(copy, "__HOST_TYPE__"), "table");
  EXPECT_EQ(marker(copy, "__HOST_TOSTRING__"), Value(table).to_text());
  EXPECT_EQ(marker(copy, "__HOST_LIMITED__"), "nil");

  bind("v", copy);
  const LuaValue behaviour = run("return getmetatable(v).__HOST_BEHAVIOUR__");
  EXPECT_TRUE(rdaux::is_host_copy(behaviour));
  EXPECT_EQ(marker(behaviour, "__HOST_TYPE__"), "userdata");
  EXPECT_EQ(marker(behaviour, "__HOST_TOSTRING__"), Value(watched).to_text());
  EXPECT_EQ(watched->consulted, 0);
}

TEST_F(Values, TenNestedTablesAreExpandedToTheDepthOfEightAndALimitedCopyIsNotKept) {
  std::vector<TableRef> chain(10);
  chain[9] = Table::make();
  for (int depth = 8; depth >= 0; --depth)
    chain[depth] = make_record({{"inner", chain[depth + 1]}});

  const std::vector<LuaValue> copies =
      rdaux::expand_to_array(L, {{"outer", chain[0]}, {"ninth", chain[8]}});
  bind("v", copies[0]);
  EXPECT_EQ(text(run(R"(
    local t = v
    for depth = 0, 7 do
      if getmetatable(t).__HOST_LIMITED__ ~= nil or type(t.inner) ~= 'table' then
        return 'stopped at ' .. depth
      end
      t = t.inner
    end
    return getmetatable(t).__HOST_LIMITED__ .. ', ' .. (next(t) == nil and 'empty' or 'full'))")),
            "depth, empty");
  // The same table met again nearer the top is expanded after all.
  EXPECT_TRUE(holds(copies[1],
                    "getmetatable(v).__HOST_LIMITED__ == nil and type(v.inner) == "
                    "'table' and getmetatable(v.inner).__HOST_LIMITED__ == nil"));
}

TEST_F(Values, ATableThatHoldsItselfIsOneCopyAndOneRecordThatPointsBackToItself) {
  const TableRef table = Table::make();
  table->raw_set("self", table);

  const std::vector<LuaValue> copies = rdaux::expand_to_array(L, {{"a", table}, {"b", table}});
  bind("w", copies[1]);
  EXPECT_TRUE(holds(copies[0], "rawequal(v.self, v) and rawequal(v, w)"));
  // Each expansion is a context of its own.
  bind("w", rdaux::expand_to_array(L, {{"a", table}})[0]);
  EXPECT_TRUE(holds(copies[0], "not rawequal(v, w)"));

  const Value description = tabson::dump(copies[0]);
  const Value root = description["root"];
  EXPECT_EQ(root["tag"], "reference");
  const std::string identity = root["arg"].as_text();
  EXPECT_EQ(identity, identity_in_state(copies[0]));
  // The copy and its marker table.
  EXPECT_EQ(description["count"], 2);
  const Value record = description["refs"][identity];
  EXPECT_EQ(record["type"], "table");
  ASSERT_EQ(record["items"].as_table()->raw_length(), 1);
  const Value item = record["items"][1];
  EXPECT_EQ(item["key"]["arg"], "self");
  EXPECT_EQ(item["value"]["tag"], "reference");
  EXPECT_EQ(item["value"]["arg"], identity);
  EXPECT_EQ(record["behaviour"]["tag"], "reference");
}

TEST_F(Values, TheReferenceAfterTheCountLimitIsMarkedCount) {
  std::vector<Item> items;
  for (int made = 0; made <= rdaux::max_count; ++made) items.push_back({"t", Table::make()});
  const std::vector<LuaValue> copies = rdaux::expand_to_array(L, items);
  ASSERT_EQ(copies.size(), 8097u);
  EXPECT_EQ(marker(copies[8095], "__HOST_LIMITED__"), "nil");
  EXPECT_EQ(marker(copies[8096], "__HOST_LIMITED__"), "count");
  EXPECT_EQ(marker(copies[8096], "__HOST_TOSTRING__"), Value(items[8096].value).to_text());
}

TEST_F(Values, FunctionsCoroutinesAndObjectsCarryWhatIsKnownOfThem) {
  const Value function = make_function([](Args) { return Value(); });
  CoroutinePool pool;
  const auto coroutine = std::make_shared<Coroutine>(pool);
  const Value object(std::make_shared<Watched>());

  const std::vector<LuaValue> copies =
      rdaux::expand_to_array(L, {{"f", function}, {"co", coroutine}, {"o", object}});
  EXPECT_EQ(marker(copies[0], "__HOST_TYPE__"), "function");
  EXPECT_EQ(marker(copies[0], "__HOST_INFO_NATIVE__"), "true");
  EXPECT_EQ(marker(copies[0], "__HOST_INFO_POINTER_ADDRESS__"),
            rdebug::function_info(function).pointer_address);
  EXPECT_EQ(marker(copies[1], "__HOST_TYPE__"), "thread");
  EXPECT_EQ(marker(copies[1], "__HOST_INFO_STATUS__"), "suspended");
  EXPECT_EQ(marker(copies[2], "__HOST_TYPE__"), "userdata");
  EXPECT_EQ(marker(copies[2], "__HOST_BEHAVIOUR__"), "nil");
  for (const LuaValue& copy : copies) {
    EXPECT_TRUE(rdaux::is_host_copy(copy));
    EXPECT_TRUE(holds(copy, "next(v) == nil"));
  }
}

TEST_F(Values, TheMapFormGathersTemporariesAndKeepsWhatHoldsNothing) {
  const TableRef table = Table::make();
  const std::vector<rdaux::Variable> variables = rdaux::expand_to_dict(L, {{"x", 1},
                                                                           {"(*vararg)", 2},
                                                                           {"y", {}},
                                                                           {"(*vararg)", {}},
                                                                           {"(*vararg)", table},
                                                                           {"x", table}});
  std::vector<std::string> names;
  for (const rdaux::Variable& variable : variables) names.push_back(variable.name);
  EXPECT_THAT(names, ElementsAre("x", "(*vararg)", "y"));

  EXPECT_TRUE(variables[2].value.is_nil());
  const LuaValue& gathered = variables[1].value;
  EXPECT_TRUE(rdaux::is_host_copy(gathered));
  EXPECT_EQ(marker(gathered, "__HOST_TYPE__"), "table");
  EXPECT_EQ(marker(gathered, "__HOST_TOSTRING__"), "(*vararg)");
  // One expansion: the table is one copy wherever it appears.
  bind("w", variables[0].value);
  EXPECT_TRUE(holds(gathered, "v[1] == 2 and v[2] == nil and rawequal(v[3], w)"));
}

TEST_F(Values, TemporariesAreNormalisedForTheEvent) {
  const std::vector<Item> items = {
      {"a", 1}, {"(*temporary)", 2}, {"b", 3}, {"(*temporary)", 4}, {"(*temporary)", 5}};
  const struct {
    std::optional<std::string_view> event;
    std::string_view expected;
  } cases[] = {
      {std::nullopt, "a=1 (*temporary)=2 b=3 (*temporary)=4 (*temporary)=5"},
      {"call", "a=1 (*vararg)=2 b=3 (*vararg)=4"},
      {"tail call", "a=1 (*vararg)=2 b=3 (*vararg)=4"},
      {"return", "a=1 b=3"},
      {"line", "a=1 b=3"},
      {"$console.log", "a=1 (*temporary)=2 b=3 (*temporary)=4"},
  };
  for (const auto& [event, expected] : cases) {
    std::string seen;
    for (const Item& item : rdaux::normalize_temporaries(items, event)) {
      seen += fmt::format("{}{}={}", seen.empty() ? "" : " ", item.name, item.value.to_text());
    }
    EXPECT_EQ(seen, expected) << event.value_or("no event");
  }
}

TEST_F(Values, AFramesVariablesAreItsNamedArgumentsAndThenTheOthers) {
  static constexpr std::string_view parameters[] = {"who", "purse"};
  const TableRef purse = make_record({{"银两", 10}});
  const ValueList arguments = {"甲", purse, 7, "extra"};
  const FrameScope program(CallFrame{.kind = FrameKind::program,
                                     .name = "打听",
                                     .parameters = parameters,
                                     .arguments = arguments});
  const ValueList waited = {3};
  const FrameScope wait("wait", waited, std::source_location::current());

  const std::vector<LuaValue> inner = rdaux::get_locals_array(L, 1, std::nullopt);
  ASSERT_EQ(inner.size(), 1u);
  EXPECT_TRUE(holds(inner[0], "v == 3"));

  const std::vector<LuaValue> array = rdaux::get_locals_array(L, 2, "line");
  ASSERT_EQ(array.size(), 4u);
  EXPECT_TRUE(holds(array[1], "v['银两'] == 10"));
  EXPECT_TRUE(holds(array[3], "v == 'extra'"));

  const std::vector<rdaux::Variable> dict = rdaux::get_locals_dict(L, 2, "line");
  ASSERT_EQ(dict.size(), 3u);
  EXPECT_EQ(dict[0].name, "who");
  EXPECT_EQ(text(dict[0].value), "甲");
  EXPECT_EQ(dict[1].name, "purse");
  EXPECT_EQ(dict[2].name, "(*vararg)");
  EXPECT_TRUE(holds(dict[2].value, "v[1] == 7 and v[2] == 'extra' and v[3] == nil"));
  EXPECT_TRUE(rdaux::get_locals(3, std::nullopt).empty());
}

TEST_F(Values, AtTheCallOfPrintItsArgumentsAreItsVarargs) {
  std::vector<std::string> seen;
  rdebug::set_mask("cr");
  rdebug::set_hook([&](std::string_view event) {
    const std::optional<rdebug::HostFrame> frame = rdebug::getinfo(1);
    if (!frame || frame->name != "print") return;
    std::string line(event);
    for (const rdaux::Variable& variable : rdaux::get_locals_dict(L, 1, event)) {
      bind("v", variable.value);
      line += " " + variable.name + "=" +
              text(run("local t = {} for i = 1, rawlen(v) do t[i] = tostring(v[i]) end "
                       "return table.concat(t, ',')"));
    }
    seen.push_back(line);
  });
  GF::print({"甲", 2});
  rdebug::set_hook({});
  EXPECT_THAT(seen, ElementsAre("call (*vararg)=甲,2", "return (*vararg)=甲,2"));
}

TEST_F(Values, CapturedVariablesShareOneExpansion) {
  const TableRef hero = make_record({{"姓", "林"}});
  const TableRef record = make_record({{"主角", hero}});
  GF::add_capture_provider([record, hero](const CallFrame& frame) {
    if (frame.name != "剧情") return std::vector<CapturedVariable>{};
    return std::vector<CapturedVariable>{{"游戏数据", record}, {"主角", hero}};
  });
  const FrameScope scenario("剧情", {}, std::source_location::current());

  const std::vector<rdaux::Variable> dict = rdaux::get_upvalues_dict(L, 1);
  ASSERT_EQ(dict.size(), 2u);
  EXPECT_EQ(dict[0].name, "游戏数据");
  bind("w", dict[1].value);
  EXPECT_TRUE(holds(dict[0].value, "rawequal(v['主角'], w) and w['姓'] == '林'"));
  EXPECT_EQ(rdaux::get_upvalues_array(L, 1).size(), 2u);
  EXPECT_TRUE(rdaux::get_upvalues(2).empty());
}

// The node for the value of the expression.
Value root_of(Values& test, std::string_view expression) {
  return tabson::dump(test.run(fmt::format("return {}", expression)))["root"];
}

TEST_F(Values, PlainValuesAreLiteralsAndTheOddNumbersSpecial) {
  const struct {
    std::string_view expression;
    std::string_view tag;
    Value arg;
  } cases[] = {
      {"nil", "literal", {}},
      {"false", "literal", false},
      {"42", "literal", 42},
      {"2.5", "literal", 2.5},
      {"'文\\0字'", "literal", std::string("文\0字", 7)},
      {"0/0", "special", "nan"},
      {"1/0", "special", "inf"},
      {"-1/0", "special", "-inf"},
  };
  for (const auto& [expression, tag, arg] : cases) {
    const Value root = root_of(*this, expression);
    EXPECT_EQ(root["tag"], tag) << expression;
    EXPECT_EQ(root["arg"], arg) << expression;
    EXPECT_EQ(root["arg"].kind(), arg.kind()) << expression;
  }
  EXPECT_TRUE(root_of(*this, "3.0")["arg"].is_real());
  EXPECT_FALSE(root_of(*this, "nil").as_table()->holds("arg"));

  const Value description = tabson::dump(run("return 1"));
  EXPECT_EQ(description["count"], 0);
  EXPECT_TRUE(description["refs"].as_table()->fields().empty());
  EXPECT_TRUE(description["option"].as_table()->fields().empty());
  EXPECT_EQ(tabson::dump(LuaValue())["root"]["tag"], "literal");
}

TEST_F(Values, ReferencesAreRecordedByKindAndKnownByTheirAddress) {
  const LuaValue table = run(R"(
    local behaviour = {__tostring = function() return 'pretty' end}
    local function twice(n)
      return 2 * n
    end
    return setmetatable({twice, print, k = 'v'}, behaviour))");
  const std::string identity = identity_in_state(table);
  ASSERT_THAT(identity, testing::StartsWith("table: 0x"));

  const Value description = tabson::dump(table);
  EXPECT_EQ(description["root"]["arg"], identity);
  const Value refs = description["refs"];
  const Value record = refs[identity];
  EXPECT_EQ(record["items"].as_table()->raw_length(), 3);
  std::vector<std::string> kinds;
  for (const Value& item : record["items"].as_table()->elements()) {
    const Value& node = item["value"];
    kinds.push_back(node["tag"] == "reference" ? refs[node["arg"]]["type"].as_text()
                                               : node["arg"].to_text());
  }
  EXPECT_THAT(kinds, testing::UnorderedElementsAre("function", "function", "v"));

  const Value twice = refs[record["items"][1]["value"]["arg"]];
  EXPECT_EQ(twice["native"], false);
  EXPECT_EQ(twice["file"], "=values");
  EXPECT_EQ(twice["line_begin"], 3);
  EXPECT_EQ(twice["line_end"], 5);
  const Value print = refs[record["items"][2]["value"]["arg"]];
  EXPECT_EQ(print["native"], true);
  EXPECT_FALSE(print.as_table()->holds("file"));

  const Value behaviour = refs[record["behaviour"]["arg"]];
  EXPECT_EQ(behaviour["type"], "table");
  EXPECT_EQ(behaviour["items"][1]["key"]["arg"], "__tostring");
  // The two tables, the two functions of the script and print.
  EXPECT_EQ(description["count"], 5);

  lua_pushthread(L);
  lua_State* thread = lua_newthread(L);
  lua_getglobal(thread, "print");  // a coroutine made and not yet resumed
  lua_newuserdatauv(L, 8, 0);
  lua_newtable(L);
  lua_setmetatable(L, -2);
  const LuaValue userdata = LuaValue::pop(L);
  const LuaValue made = LuaValue::pop(L);
  const LuaValue running = LuaValue::pop(L);
  const auto record_of = [](const LuaValue& value) {
    const Value described = tabson::dump(value);
    return described["refs"][described["root"]["arg"]];
  };
  EXPECT_EQ(record_of(running)["status"], "running");
  EXPECT_EQ(record_of(made)["status"], "suspended");
  EXPECT_EQ(record_of(made)["type"], "thread");
  EXPECT_EQ(record_of(userdata)["type"], "userdata");
  EXPECT_EQ(record_of(userdata)["behaviour"]["tag"], "reference");
}

TEST_F(Values, LimitsGiveLimitNodes) {
  const LuaValue nested = run("return {{}, {}}");
  const Value shallow = tabson::dump(nested, {.max_depth = 1});
  EXPECT_EQ(shallow["option"]["max_depth"], 1);
  EXPECT_EQ(shallow["count"], 1);
  const Value items = shallow["refs"][shallow["root"]["arg"]]["items"];
  EXPECT_EQ(items[1]["value"]["tag"], "limit-depth");
  EXPECT_EQ(items[1]["key"]["tag"], "literal");

  const Value few = tabson::dump(nested, {.max_count = 2});
  EXPECT_EQ(few["count"], 2);
  const Value few_items = few["refs"][few["root"]["arg"]]["items"];
  EXPECT_EQ(few_items[1]["value"]["tag"], "reference");
  EXPECT_EQ(few_items[2]["value"]["tag"], "limit-count");
}

TEST_F(Values, AStructureOfAnyDepthIsDescribed) {
  const LuaValue chain = run("local t = {} for i = 1, 100000 do t = {t} end return t");
  EXPECT_EQ(tabson::dump(chain)["count"], 100001);
}

TEST_F(Values, TheWhitelistHoldsOnlyItsNamesAndCopiesOfItsLibraries) {
  mirage::push_whitelist(L);
  const LuaValue first = LuaValue::pop(L);
  mirage::push_whitelist(L);
  const LuaValue second = LuaValue::pop(L);

  const auto keys_of = [&](std::string_view table) {
    return text(run(fmt::format(
        "local keys = {{}} for k in next, {} do keys[#keys + 1] = k end table.sort(keys) "
        "return table.concat(keys, ' ')",
        table)));
  };
  bind("v", first);
  EXPECT_EQ(keys_of("v"),
            "_VERSION assert error getmetatable ipairs math next os pairs pcall rawequal rawget "
            "rawlen rawset select setmetatable string table tonumber tostring type utf8 xpcall");
  EXPECT_EQ(keys_of("v.os"), "clock date difftime time");
  EXPECT_EQ(keys_of("v.utf8"), keys_of("utf8"));
  EXPECT_EQ(keys_of("v.math"), keys_of("math"));
  EXPECT_TRUE(holds(first, "v.string.format == string.format and v.table.concat == table.concat"));

  bind("w", second);
  EXPECT_TRUE(holds(first,
                    "(function() v.string.x = 1 v.math.pi = 3 return true end)() and "
                    "w.string.x == nil and string.x == nil and w.math.pi == math.pi"));
}

}  // namespace
}  // namespace lanchuan::vesper
