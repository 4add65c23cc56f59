// How long one evaluation typed into the debugger's console holds the game's frame, with the
// limits that the game runs with: runaways of library calls in a loop, a value too large to
// describe whole, collections forced over and over, and one over a chain of weak keys. Each case
// is one evaluation and its answer's description; `held_ms` is that time, and the label says how
// the evaluation ended.

#include <chrono>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "devtools/vesper/debugvm/sandbox.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan::vesper {
namespace {

struct Case {
  std::string_view name;
  std::string code;
};

// Sixty-five thousand keys of a table `weak`, chained through its values, then a refused
// allocation.
constexpr std::string_view weak_chain =
    "local keys = {} for i = 1, 65536 do keys[i] = {} weak[keys[i]] = true end "
    "local order = {} for k in pairs(weak) do order[#order + 1] = k end "
    "local chain, low, high = {}, 1, #order "
    "while low <= high do chain[#chain + 1] = order[low] low = low + 1 "
    "if low <= high then chain[#chain + 1] = order[high] high = high - 1 end end "
    "for j = 1, #chain - 1 do weak[chain[j]] = chain[j + 1] end "
    "local root = chain[1] keys, order, chain = nil, nil, nil "
    "local s = ('x'):rep(1 << 20) while true do s = s .. s end";

const Case cases[] = {
    {"find", "local s = ('a'):rep(5000) for i = 1, 1e9 do s:find('a*b') end"},
    {"find_2000", "local s = ('a'):rep(2000) for i = 1, 1e9 do s:find('a*b') end"},
    {"sort",
     "local t = {} for i = 1, 1e6 do t[i] = (i * 7919) % 1000003 end "
     "for i = 1, 1e9 do table.sort(t) end"},
    {"sort_100000",
     "local t = {} for i = 1, 1e5 do t[i] = (i * 7919) % 1000003 end "
     "for i = 1, 1e9 do table.sort(t) end"},
    {"concat",
     "local t = {} for i = 1, 1e5 do t[i] = 'x' end for i = 1, 1e9 do table.concat(t) end"},
    {"rep", "for i = 1, 1e9 do string.rep('x', 1e7) end"},
    {"upper", "local s = ('x'):rep(1e7) for i = 1, 1e9 do s:upper() end"},
    {"gsub", "local s = ('x'):rep(1e6) for i = 1, 1e9 do s:gsub('x', 'y') end"},
    // Each refused allocation is followed by a full collection, here of some sixty thousand
    // tables.
    {"collections",
     "local t = {} for i = 1, 6e4 do t[i] = {} end "
     "while true do pcall(function() local s = ('x'):rep(1 << 20) while true do s = s .. s end "
     "end) end"},
    {"print", "local t = {} for i = 1, 1e5 do t[i] = i end for i = 1, 1e9 do print(t) end"},
    {"describe",
     "local s = ('x'):rep(1 << 20) local t = {} for i = 1, 2000 do t[i] = s end return t"},
    {"describe_error", "local t = {} for i = 1, 2e6 do t[i] = i end error(t)"},
    // Each key is reachable only through the value of the one before it in the chain, and the
    // chain goes to and fro across the table's order, so that the collector, which goes over the
    // table forwards and backwards in turn, settles one link for each pass over the whole table.
    // The allocation refused at the end, of a text of its own, forces a full collection.
    {"weak_chain", "local weak = setmetatable({}, {__mode = 'k'}) " + std::string(weak_chain)},
    {"weak_chain_set_later",
     "local mt = {} local weak = setmetatable({}, mt) mt.__mode = 'k' " + std::string(weak_chain)},
};

void one_evaluation(benchmark::State& state) {
  const Case& evaluated = cases[state.range(0)];
  FrameworkRig rig;
  LuaState lua;
  Session session{{}, IOStream({})};
  Environ environ{lua.get()};
  Step step;
  Sandbox sandbox{step, session, environ};
  double held_ms = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    const Evaluation evaluation = sandbox.eval(evaluated.code, 1);
    const Value described = describe_evaluated(evaluation.value);
    // How it ended, for the label: the error's text, or the kind of value.
    const Value root = described["root"];
    std::string ended = root["arg"].is_text() ? root["arg"].as_text() : root["tag"].as_text();
    state.SetLabel(fmt::format("{}: {}", evaluated.name, ended.substr(0, 70)));
    held_ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  }
  state.counters["held_ms"] = held_ms;
}
BENCHMARK(one_evaluation)
    ->DenseRange(0, std::size(cases) - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lanchuan::vesper
