// Reading records, which every rule of the game does all the time.
#include <benchmark/benchmark.h>

#include "framework/runtime.hpp"
#include "framework/store/records.hpp"
#include "support/sample_tables.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

// Times one small read against a fresh runtime that holds the sample tables; each benchmark
// supplies just the read. `measure` looks the record up and sets `written` ahead of the loop, so
// the field reads don't pay for either, and DoNotOptimize keeps the compiler from dropping the
// unused result.
template <class Read>
void measure(benchmark::State& state, Read read) {
  TestHost host;
  Runtime runtime{host};
  sample::add_tables();
  const Value game = GF::QueryName(sample::game);
  game.set("written", 1);
  for (auto _ : state) benchmark::DoNotOptimize(read(game));
}

void QueryRecord(benchmark::State& state) {
  measure(state, [](const Value&) { return GF::QueryName(sample::sword); });
}
BENCHMARK(QueryRecord);

void ReadHeldField(benchmark::State& state) {
  measure(state, [](const Value& game) { return game["written"]; });
}
BENCHMARK(ReadHeldField);

// Unlike `written`, this field is not set by `measure`.
void ReadThroughToRow(benchmark::State& state) {
  measure(state, [](const Value& game) { return game["回合"]; });
}
BENCHMARK(ReadThroughToRow);

void ReadHeroinesReference(benchmark::State& state) {
  measure(state, [](const Value& game) { return game["主角"]["武器"]; });
}
BENCHMARK(ReadHeroinesReference);

}  // namespace
}  // namespace lanchuan
