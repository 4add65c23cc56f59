// The executable: hands the real outside world to a game and runs it.

#include <iostream>
#include <random>

#include "app/boot.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_flags.hpp"

int main() {
  using namespace lanchuan;
  Host host{
      .files = WritableArea(WritableArea::user_folder()),
      .random = RandomGenerator(std::random_device()()),
      .print = [](std::string_view line) { std::cout << line << std::endl; },
      .message_box = [](auto title, auto text) { std::cerr << title << ": " << text << '\n'; }};
  Runtime runtime(host);
  gameinit();
  gamestart();
  GF::main(host.clock.game_time());
  return GF::errorState() ? 1 : 0;
}
