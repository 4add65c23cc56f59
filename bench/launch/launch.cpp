// Started by the launch benchmark, as the game or as the least that shows a GL window, with the
// moment at which it was started (steady clock, in nanoseconds). It prints the milliseconds until
// its first frame was on the screen and its peak resident memory in KiB, and ends at once.
//
//   lanchuan_launch game|empty STARTED_NS

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

#include "app/game.hpp"
#include "platform/audio/mixer_output.hpp"
#include "platform/window/window.hpp"

namespace {

[[noreturn]] void report_and_end(std::int64_t started_ns) {
  const std::int64_t now_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%.3f %ld\n", static_cast<double>(now_ns - started_ns) / 1e6, usage.ru_maxrss);
  std::fflush(stdout);
  // What follows the first frame is no part of the launch.
  std::_Exit(EXIT_SUCCESS);
}

void empty_window(std::int64_t started_ns) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) std::exit(EXIT_FAILURE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280,
                                        960, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) std::exit(EXIT_FAILURE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  report_and_end(started_ns);
}

void the_game(std::int64_t started_ns) {
  using namespace lanchuan;
  Window window("澜川侠影");
  const std::unique_ptr<AudioOutput> audio = open_mixer_output();
  Host host{
      .files = WritableArea(WritableArea::user_folder()),
      .random = RandomGenerator(std::random_device()()),
      .print = [](std::string_view) {},
      .message_box = [](auto, auto) {},
      .resource_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res",
      .audio = audio.get()};
  Game game(host);
  bool drawn = false;
  window.run(game.engine(), [&](double elapsed_ms) {
    // Called again only once the first frame has been drawn.
    if (drawn) report_and_end(started_ns);
    game.frame(elapsed_ms);
    drawn = true;
    return true;
  });
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return EXIT_FAILURE;
  const std::string_view mode = argv[1];
  const std::int64_t started_ns = std::strtoll(argv[2], nullptr, 10);
  if (mode == "empty") empty_window(started_ns);
  if (mode == "game") the_game(started_ns);
  return EXIT_FAILURE;
}
