// From the start of the process until its first frame is on the screen, and the memory that it
// has taken by then: the game beside the least program that shows a GL window. Both run with
// SDL's offscreen video, so no display is needed.

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>
#include <sys/wait.h>

namespace lanchuan {
namespace {

struct Launch {
  double first_frame_ms = 0;
  double peak_kib = 0;
};

Launch launch(const char* mode) {
  const std::string started =
      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count());
  // The build folder may lie at a path with blanks or quotes in it.
  std::string program = "'";
  for (const char c : std::string_view(LANCHUAN_LAUNCH))
    program += c == '\'' ? "'\\''" : std::string(1, c);
  program += "'";
  const std::string command =
      "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + program + " " + mode + " " + started;
  std::FILE* child = popen(command.c_str(), "r");
  if (!child) throw std::runtime_error("cannot start " + command);
  Launch result;
  const bool read = std::fscanf(child, "%lf %lf", &result.first_frame_ms, &result.peak_kib) == 2;
  if (pclose(child) != 0 || !read) throw std::runtime_error(command + " failed");
  return result;
}

void launch_until_the_first_frame(benchmark::State& state) {
  Launch empty{}, game{};
  int launches = 0;
  for (auto _ : state) {
    const Launch window = launch("empty");
    const Launch ours = launch("game");
    empty.first_frame_ms += window.first_frame_ms;
    game.first_frame_ms += ours.first_frame_ms;
    empty.peak_kib = std::max(empty.peak_kib, window.peak_kib);
    game.peak_kib = std::max(game.peak_kib, ours.peak_kib);
    ++launches;
    state.SetIterationTime(ours.first_frame_ms / 1000);
  }
  state.counters["empty_ms"] = empty.first_frame_ms / launches;
  state.counters["windows"] = game.first_frame_ms / empty.first_frame_ms;
  state.counters["empty_MiB"] = empty.peak_kib / 1024;
  state.counters["game_MiB"] = game.peak_kib / 1024;
}
BENCHMARK(launch_until_the_first_frame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
}  // namespace lanchuan
