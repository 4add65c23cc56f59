// Plays the game through without a window and says how it went:
//
//   lanchuan_play --route short|wudang|huashan --seed 1 [--shots DIR]
//
// The exit status is 0 only when the route reached its end with no error of the game's.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "play/routes.hpp"
#include "script/01_data/views/game_record.hpp"

namespace {

constexpr std::string_view usage =
    "usage: lanchuan_play --route short|wudang|huashan --seed N [--shots DIR]\n";

using Route = lanchuan::play::Outcome (*)(lanchuan::play::Player&);

constexpr std::pair<std::string_view, Route> routes[] = {
    {"short", lanchuan::play::play_short},
    {"wudang", lanchuan::play::play_wudang},
    {"huashan", lanchuan::play::play_huashan},
};

}  // namespace

int main(int argc, char** argv) {
  using namespace lanchuan;
  std::string route;
  play::Player::Options options;
  try {
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string word = argv[i], value = argv[i + 1];
      if (word == "--route") {
        route = value;
      } else if (word == "--seed") {
        options.seed = static_cast<std::uint32_t>(std::stoul(value));
      } else if (word == "--shots") {
        options.shots = value;
      } else {
        throw std::invalid_argument(word);
      }
    }
  } catch (const std::exception&) {
    std::cerr << usage;
    return 2;
  }
  const auto chosen = std::ranges::find(routes, route, &std::pair<std::string_view, Route>::first);
  if (chosen == std::end(routes)) {
    std::cerr << usage;
    return 2;
  }

  const auto began = std::chrono::steady_clock::now();
  play::Outcome outcome;
  std::optional<play::Player> player;
  try {
    player.emplace(options);
    outcome = chosen->second(*player);
  } catch (const std::exception& failure) {
    outcome = {.won = false, .how = failure.what()};
  }
  const double wall_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const double game_ms = player ? GF::host().clock.game_time() : 0;
  const auto level = player ? 主角().等级() : 0;
  fmt::print("route {} seed {}: {}\n", route, options.seed, outcome.won ? "won" : "lost");
  fmt::print("  {}\n", outcome.how);
  fmt::print("  level {}, {} battles, game time {:.0f} min, wall time {:.1f} s\n", level,
             player ? player->battles_fought : 0, game_ms / 60'000, wall_s);
  return outcome.won ? 0 : 1;
}
