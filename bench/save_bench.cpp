// Saving and loading a game late in the story, where every table's records have been made and
// most of them written. The write of the file itself is left in: the page cache takes it.

#include <chrono>

#include <benchmark/benchmark.h>

#include "framework/save/snapshot.hpp"
#include "framework/store/records.hpp"
#include "platform/host/compression.hpp"
#include "platform/value/table.hpp"
#include "script/01_data/save_slots.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

constexpr double frame_ms = 1000.0 / 60;

// Every record of every table that play writes to, with its fields set as a long game leaves them.
void make_a_late_game() {
  const std::pair<std::string_view, std::string_view> written[] = {
      {"o_flag", "值"}, {"o_item", "数量"}, {"o_kungfu", "等级"}};
  for (const auto& [table, field] : written) {
    std::int64_t count = 0;
    for (const Value& record : GF::DBTable(table).as_table()->elements()) {
      record.as_table()->raw_set(field, ++count % 9 + 1);
    }
  }
  for (const std::string_view table : {"o_base", "o_event", "o_fight_model", "o_misc"}) {
    GF::DBTable(table);
  }
}

double ms_since(std::chrono::steady_clock::time_point began) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
      .count();
}

void saving_a_late_game(benchmark::State& state) {
  GameDriver game;
  make_a_late_game();
  double spent_ms = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    if (!write_slot(1)) state.SkipWithError("the slot was not written");
    const double ms = ms_since(began);
    spent_ms += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["frames"] = spent_ms / static_cast<double>(state.iterations()) / frame_ms;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(slot_path(1)));
}
BENCHMARK(saving_a_late_game)->Unit(benchmark::kMillisecond)->UseManualTime();

void loading_a_late_game(benchmark::State& state) {
  GameDriver game;
  make_a_late_game();
  if (!write_slot(1)) return state.SkipWithError("the slot was not written");
  double spent_ms = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    const SaveSlot slot = read_slot(1);
    if (slot.savedata.is_nothing() || !GF::load_ofile(slot.savedata)) {
      state.SkipWithError("the slot did not load");
    }
    const double ms = ms_since(began);
    spent_ms += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["frames"] = spent_ms / static_cast<double>(state.iterations()) / frame_ms;
}
BENCHMARK(loading_a_late_game)->Unit(benchmark::kMillisecond)->UseManualTime();

// What the save page does each time it is shown, after each save and at each click on a slot: it
// reads the three files whole and sums them up.
void read_the_three_slots(benchmark::State& state) {
  double spent_ms = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    for (int slot = 1; slot <= 3; ++slot) benchmark::DoNotOptimize(read_slot(slot));
    const double ms = ms_since(began);
    spent_ms += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["frames"] = spent_ms / static_cast<double>(state.iterations()) / frame_ms;
}

void opening_the_slots_of_a_late_game(benchmark::State& state) {
  GameDriver game;
  make_a_late_game();
  for (int slot = 1; slot <= 3; ++slot) {
    if (!write_slot(slot)) return state.SkipWithError("the slot was not written");
  }
  read_the_three_slots(state);
}
BENCHMARK(opening_the_slots_of_a_late_game)->Unit(benchmark::kMillisecond)->UseManualTime();

// A few kilobytes that decode to two million empty tables, each a key or a value of the first.
std::string two_million_tables() {
  // The signature, a new table for the root, and its behaviour: none.
  std::string graph{"LCV\x01\x06\x00", 6};
  for (std::uint64_t fields = 1'000'000; fields > 0; fields >>= 7) {
    graph += static_cast<char>(fields < 0x80 ? fields : (fields & 0x7f) | 0x80);
  }
  graph.append(2'000'000, '\x06');
  for (int table = 0; table < 2'000'000; ++table) graph.append(2, '\0');
  return compress(graph);
}

void opening_the_slots_beside_a_forged_file(benchmark::State& state) {
  GameDriver game;
  make_a_late_game();
  for (int slot = 2; slot <= 3; ++slot) {
    if (!write_slot(slot)) return state.SkipWithError("the slot was not written");
  }
  const std::string forged = two_million_tables();
  if (!GF::host().files.write(slot_path(1), forged)) return state.SkipWithError("not written");
  state.counters["bytes"] = static_cast<double>(forged.size());
  read_the_three_slots(state);
}
BENCHMARK(opening_the_slots_beside_a_forged_file)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace lanchuan
