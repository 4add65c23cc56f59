// Saving and loading a game late in the story, where every table's records have been made and
// most of them written. The write of the file itself is left in: the page cache takes it.

#include <chrono>

#include <benchmark/benchmark.h>

#include "framework/save/snapshot.hpp"
#include "framework/store/records.hpp"
#include "platform/value/table.hpp"
#include "script/01_data/save_slots.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

constexpr double frame_ms = 1000.0 / 60;

// Every record of every table that play writes to, with its fields set as a long game leaves them.
void make_a_late_game() {
  const std::pair<std::string_view, std::string_view> written[] = {
      {"o_flag", "值"}, {"o_item", "数量"}, {"o_kungfu", "修炼层数"}};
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

}  // namespace
}  // namespace lanchuan
