// Plays the game through without a window and says how it went:
//
//   lanchuan_play --route short|wudang|huashan|shaolin|cult --seed 1 [--shots DIR] [--draw yes]
//   lanchuan_play --route random --seed 1 [--hours H]      H hours of game time, by default 1
//
// The exit status is 0 only when the route reached its end with no error of the game's.
#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/resource.h>

#include "framework/gf.hpp"
#include "play/routes.hpp"
#include "script/01_data/views/game_record.hpp"

namespace {

// Turns pairs of flags and values into player options, then follows one of two paths. A random run
// hands the options and the hours to a function that needs no player from here, while a scripted
// route is looked up by name and given a player built here. Both end in an outcome, which is
// printed and becomes the exit status; a command line that can't be used gives 2 instead.
constexpr std::string_view usage =
    "usage: lanchuan_play --route short|wudang|huashan|shaolin|cult --seed N [--shots DIR]\n"
    "                     [--draw yes]\n"
    "       lanchuan_play --route random --seed N [--hours H]\n";

using Route = lanchuan::play::Outcome (*)(lanchuan::play::Player&);

// The random route has no entry, as it takes options and hours rather than a player.
constexpr std::pair<std::string_view, Route> routes[] = {
    {"short", lanchuan::play::play_short},     {"wudang", lanchuan::play::play_wudang},
    {"huashan", lanchuan::play::play_huashan}, {"shaolin", lanchuan::play::play_shaolin},
    {"cult", lanchuan::play::play_cult},
};

}  // namespace

int main(int argc, char** argv) {
  using namespace lanchuan;
  std::string route;
  play::Player::Options options;
  double hours = 1;
  try {
    // Words are taken two at a time, so every flag needs a value, even the drawing switch.
    for (int i = 1; i + 1 < argc; i += 2) {
      const std::string word = argv[i], value = argv[i + 1];
      if (word == "--route") {
        route = value;
      } else if (word == "--seed") {
        options.seed = static_cast<std::uint32_t>(std::stoul(value));
      } else if (word == "--hours") {
        hours = std::stod(value);
      } else if (word == "--shots") {
        options.shots = value;
      } else if (word == "--draw") {
        options.draw = value == "yes";
      } else {
        // Joins the failures of stoul and stod, so an unknown flag and a malformed number both end
        // in the usage text.
        throw std::invalid_argument(word);
      }
    }
  } catch (const std::exception&) {
    std::cerr << usage;
    return 2;
  }
  const auto chosen = std::ranges::find(routes, route, &std::pair<std::string_view, Route>::first);
  // Written as a negation so that NaN, which stod accepts, is refused along with zero and negative
  // hours.
  if ((chosen == std::end(routes) && route != "random") || !(hours > 0)) {
    std::cerr << usage;
    return 2;
  }

  if (route == "random") {
    const auto began = std::chrono::steady_clock::now();
    const play::Outcome outcome = play::play_random(options, hours);
    fmt::print("route random seed {}: {}\n  {}\n  wall time {:.1f} s\n", options.seed,
               outcome.won ? "won" : "lost", outcome.how,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
    return outcome.won ? 0 : 1;
  }

  const auto began = std::chrono::steady_clock::now();
  play::Outcome outcome;
  // Declared outside the try because the summary reads from the player after the route ends; it
  // stays empty if construction throws.
  std::optional<play::Player> player;
  try {
    player.emplace(options);
    // The random route has returned by now, so chosen points at a real entry.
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
  // An hour of game time, 3,600,000 ms, played in 60 s of wall time prints as 60 times real time.
  fmt::print(
      "  level {}, life {}, {} battles, game time {:.0f} min, wall time {:.1f} s ({:.0f} times "
      "real time)\n",
      level, player ? 主角().生命上限() : 0, player ? player->battles_fought : 0, game_ms / 60'000,
      wall_s, wall_s > 0 ? game_ms / 1000 / wall_s : 0);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB, hence the single division.
  fmt::print("  peak memory {:.0f} MiB", static_cast<double>(usage.ru_maxrss) / 1024);
  if (player && options.draw)
    fmt::print(", drawn, {} pictures decoded", player->game.pictures_decoded());
  // Player::check adds a figure per hour of game time, so a shorter run prints none.
  if (player && !player->resident_mib_by_hour.empty()) {
    fmt::print("; at each hour {:.0f} MiB, at the end {:.0f}",
               fmt::join(player->resident_mib_by_hour, ", "), play::resident_mib());
  }
  fmt::print("\n");
  return outcome.won ? 0 : 1;
}
