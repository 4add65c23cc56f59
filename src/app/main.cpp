// The executable: hands the real outside world to a game and runs it.

#include <cstdlib>
#include <iostream>
#include <random>

#include "app/game.hpp"
#include "app/launch.hpp"
#include "platform/audio/mixer_output.hpp"
#include "platform/window/window.hpp"

namespace lanchuan {
namespace {

void play() {
  Window window("澜川侠影");
  const std::unique_ptr<AudioOutput> audio = open_mixer_output();
  // An unset variable gives null, which must not reach a string, so the host gets an empty name in
  // its place.
  const char* const bulletin_host = std::getenv("LANCHUAN_BULLETIN_HOST");
  Host host{
      .files = WritableArea(WritableArea::user_folder()),
      .random = RandomGenerator(std::random_device()()),
      .print = [](std::string_view line) { std::cout << line << std::endl; },
      .message_box = [&](auto title, auto text) { window.show_message(title, text); },
      .resource_folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res",
      .audio = audio.get(),
      .bulletin_host = bulletin_host ? bulletin_host : ""};
  // Declared last and so destroyed first, while the host it refers to, and the audio output that
  // the host points at, still exist.
  Game game(host);
  window.run(game.engine(), [&](double elapsed_ms) {
    game.frame(elapsed_ms);
    // Read after the frame, so a quit asked for in this frame ends the run without another one.
    return !game.has_quit();
  });
}

}  // namespace
}  // namespace lanchuan

int main() { return lanchuan::launch(lanchuan::play, {std::cerr, lanchuan::show_desktop_message}); }
