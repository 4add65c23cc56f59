// A careless, curious player. She clicks whatever can be clicked and points anywhere, presses keys
// (Tab, the battle keys, any letter), turns the wheel, drags, types odd names, saves into any slot,
// loads, quits to the title, closes the game and starts it again, until the hours are played. Each
// start of the game is a life; the slots outlive it, as a player's files would. Some lives begin
// from one of the saves that a first phase makes along the short route: at the first stop in each
// place that shows the status bar, and wherever that route saves by itself.
//
// A fault ends the route, saying what and where, with her last actions:
//  - an error of the game's: a message box, an ERROR line of the log, a call of a program that
//    does not exist (under the sanitizers a report aborts the process as well);
//  - a game that closes though she did not ask it to;
//  - a state from which she could neither go on nor get back to the title. The look of the stage,
//    that is its screens, its scenario and every text but the info panel's, counts as new if it
//    has not been seen in the last five minutes of game time. As long as new looks come, the game
//    goes on; pages and tooltips that she opens and closes bring none, nor does a scene that only
//    plays by itself. Once five minutes pass without a new look, the way back must be there and
//    work: at the title she is home; elsewhere the status bar's 退出 (and its question), or the
//    game-over screen's 重新开始, must be within the pointer's reach and bring back the start menu
//    within half a minute, unless something new comes first. Five minutes is longer than any
//    scene plays without her;
//  - a life that takes more than twenty minutes of wall time, and any single step that takes
//    more than two: a watchdog then ends the process, since a hang must be reported, not waited
//    out.
#include <array>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <ranges>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "framework/gf.hpp"
#include "play/routes.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/01_data/views/game_record.hpp"

namespace lanchuan::play {
namespace {

using Clock = std::chrono::steady_clock;

// How long the game may show only looks that it has shown lately.
constexpr double stillness_ms = 5 * 60'000;
// How long the way back may take to bring the start menu.
constexpr double way_back_ms = 30'000;
constexpr auto longest_life = std::chrono::minutes(20);
constexpr auto longest_step = std::chrono::minutes(2);
// The share of lives that begin from a save along the short route.
constexpr double from_a_save = 0.5;
constexpr int slots = 3;
constexpr std::string_view quit_question = "你真的决定退出江湖吗？";

constexpr std::string_view odd_names[] = {
    "",
    " ",
    "  林  ",
    "[04]",
    "[br]",
    "[03]红[02]",
    "[",
    "]",
    "[[04]]",
    "[99]",
    "🗡️",
    "🌸月😀",
    "%s%n{}",
    "\\n",
    "晚照\t",
    "a",
    "令狐冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲冲",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "Ｗ",
    "ㄅㄆㄇ",
    "東方不敗",
    "林",
    "晚照",
};

constexpr char keys[] = {key::tab, key::tab, key::enter, key::escape, '1', '2', '3', '4', '5',
                         '6',      '7',      'C',        ' ',         'A', 'Q', 'Z', '0', '-'};

constexpr std::string_view slot_buttons[] = {"存档界面/存档一", "存档界面/存档二",
                                             "存档界面/存档三"};

constexpr Edit edits[] = {Edit::backspace, Edit::erase, Edit::left,
                          Edit::right,     Edit::home,  Edit::end};

struct RouteSave {
  std::string place;
  std::string bytes;
};

// Watches the route from another thread, and ends the process if a step or a life takes too long.
class Watchdog {
 public:
  Watchdog() : thread_([this](std::stop_token stop) { watch(stop); }) {}

  void step(std::string what) {
    const std::scoped_lock lock(mutex_);
    step_began_ = Clock::now();
    what_ = std::move(what);
  }
  void life(std::string where) {
    const std::scoped_lock lock(mutex_);
    life_began_ = step_began_ = Clock::now();
    what_ = std::move(where);
  }

 private:
  void watch(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // Nothing wakes it but the time and the end of the route.
    const auto never = [] { return false; };
    while (!wake_.wait_for(lock, stop, std::chrono::seconds(5), never) && !stop.stop_requested()) {
      const auto now = Clock::now();
      const char* late = now - step_began_ > longest_step   ? "a step has taken two minutes"
                         : now - life_began_ > longest_life ? "a life has taken twenty minutes"
                                                            : nullptr;
      if (!late) continue;
      std::fprintf(stderr, "route random: lost\n  %s of wall time, at: %s\n", late, what_.c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::mutex mutex_;
  std::condition_variable_any wake_;
  Clock::time_point step_began_ = Clock::now(), life_began_ = step_began_;
  std::string what_ = "the start";
  std::jthread thread_;
};

// The short route, with someone beside her who saves into the third slot at her first stop in each
// place that shows the status bar, and keeps a copy of every save made.
std::vector<RouteSave> saves_along_the_short_route(std::uint32_t seed, Watchdog& watchdog) {
  std::vector<RouteSave> saves;
  std::set<std::string> places;
  std::string her_own;
  Player::Options options{.seed = seed};
  options.onlooker = [&](Player& she) {
    watchdog.step("the short route at " + she.place());
    if (she.asks() != Asks::place) return;
    const std::string place = she.place();
    // The route saves into the first slot by itself.
    if (auto bytes = she.game.host().files.read(slot_path(1)); bytes && *bytes != her_own) {
      her_own = *bytes;
      saves.push_back({place, std::move(*bytes)});
    }
    if (places.contains(place) || !she.game.shows("主界面/存档")) return;
    places.insert(place);
    she.save(3);
    saves.push_back({place, she.game.host().files.read(slot_path(3)).value()});
  };
  Player player(options);
  const Outcome outcome = play_short(player);
  if (!outcome.won)
    throw Failure("the short route, which makes the saves, was lost: " + outcome.how);
  return saves;
}

class Life {
 public:
  enum class End { closed, time_is_up };

  Life(std::mt19937& random, std::uint32_t seed, Watchdog& watchdog)
      : random_(random), game_({.seed = seed}), watchdog_(watchdog) {}

  // Plays until she closes the game or the time is up; raises a Failure for a fault.
  End play(double until_ms, const RouteSave* start) {
    if (start) load_the_start(*start);
    while (now() < until_ms) {
      turn();
      if (const std::vector<std::string> errors = game_.take_errors(); !errors.empty())
        fail(fmt::format("the game reported:\n    {}", fmt::join(errors, "\n    ")));
      if (game_.has_quit()) {
        if (!asked_to_close_) fail("the game closed though she did not ask it to");
        return End::closed;
      }
      check();
    }
    return End::time_is_up;
  }

  double played_ms() const { return now(); }

  // The slots as she leaves them.
  std::array<std::optional<std::string>, slots> slot_files() const {
    std::array<std::optional<std::string>, slots> files;
    for (int slot = 1; slot <= slots; ++slot)
      files[slot - 1] = game_.host().files.read(slot_path(slot));
    return files;
  }
  void put_slot_files(const std::array<std::optional<std::string>, slots>& files) {
    for (int slot = 1; slot <= slots; ++slot) {
      if (files[slot - 1] && !game_.host().files.write(slot_path(slot), *files[slot - 1]))
        throw Failure("cannot write a slot file");
    }
  }

  int saves = 0, loads = 0, quits = 0;
  std::set<std::string> places;

 private:
  static double now() { return GF::host().clock.game_time(); }

  double chance() { return std::uniform_real_distribution<double>(0, 1)(random_); }
  int any(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random_); }
  template <class Range>
  const auto& one_of(const Range& range) {
    return range[static_cast<std::size_t>(any(static_cast<int>(std::size(range))))];
  }

  // --- What she does

  void turn() {
    const double roll = chance();
    const bool typing = game_.engine().input().focused_field() != nullptr;
    if (typing && roll < 0.3) {
      type_something();
    } else if (roll < 0.55) {
      click_something();
    } else if (roll < 0.63) {
      click_at(random_point());
    } else if (roll < 0.73) {
      const char code = one_of(keys);
      act(fmt::format("presses key {}", static_cast<int>(code)), [&] { game_.press_key(code); });
    } else if (roll < 0.78) {
      turn_the_wheel();
    } else if (roll < 0.81) {
      const Point at = somewhere();
      act(fmt::format("points at ({:.0f}, {:.0f})", at.x, at.y), [&] { game_.hover(at); });
    } else if (roll < 0.83) {
      drag_something();
    } else if (roll < 0.87) {
      save_somewhere();
    } else if (roll < 0.89) {
      load_something();
    } else if (roll < 0.9) {
      go_back_to_the_title();
    } else {
      click_something();
    }
    // Now and then she looks away for a while, and now and then she clicks twice in a row.
    const double wait = chance();
    pause(wait < 0.02 ? 2'000 + any(10'000) : wait < 0.15 ? GameDriver::frame_ms : 100 + any(700));
  }

  // Mostly what the screens offer; the status bar, always there, less often.
  void click_something() {
    const NodeRef status_bar = Target("主界面").find(game_.engine());
    std::vector<NodeRef> nodes;
    for (const NodeRef& node : game_.engine().stage()->subtree()) {
      if (!node->is_shown() || !node->mouseEnabled()) continue;
      if (!status_bar || !node->is_inside(*status_bar) || chance() < 0.3) nodes.push_back(node);
    }
    for (int attempt = 0; attempt < 5 && !nodes.empty(); ++attempt) {
      const NodeRef& node = nodes[static_cast<std::size_t>(any(static_cast<int>(nodes.size())))];
      try {
        return click_at(Target(node).aim(game_.engine()));
      } catch (const PlayError&) {
        // Out of reach: she tries another.
      }
    }
    click_at(random_point());
  }

  void click_at(Point at) {
    const std::string what = press_at(at);
    act(fmt::format("clicks {} at ({:.0f}, {:.0f})", what, at.x, at.y), [&] { game_.click(at); });
  }

  void type_something() {
    const double roll = chance();
    if (roll < 0.6) {
      const std::string_view name = one_of(odd_names);
      act(fmt::format("types '{}'", name), [&] { game_.type(name); });
    } else if (roll < 0.85) {
      const Edit edit = one_of(edits);
      act(fmt::format("presses edit key {}", static_cast<int>(edit)),
          [&] { game_.press_key(edit); });
    } else {
      // As an input method would: what it composes, then what it commits, or nothing.
      const std::string_view name = one_of(odd_names);
      act(fmt::format("composes '{}'", name), [&] {
        game_.player().perform({TextComposed{.text = "lin wan"}});
        game_.player().perform({TextComposed{.text = std::string(name)}});
        if (chance() < 0.7) game_.player().perform({TextEntered{.text = std::string(name)}});
      });
    }
  }

  void turn_the_wheel() {
    const Point at = somewhere();
    const int steps = (1 + any(3)) * (chance() < 0.5 ? 1 : -1);
    act(fmt::format("turns the wheel {} at ({:.0f}, {:.0f})", steps, at.x, at.y),
        [&] { game_.wheel(at, steps); });
  }

  void drag_something() {
    const Point from = somewhere();
    press_at(from);
    const Point by{static_cast<double>(any(400) - 200), static_cast<double>(any(400) - 200)};
    if (chance() < 0.8) {
      return act(fmt::format("drags from ({:.0f}, {:.0f}) by ({:.0f}, {:.0f})", from.x, from.y,
                             by.x, by.y),
                 [&] { game_.drag(from, by); });
    }
    // Out of the window, where the button goes up unseen.
    const Point out{from.x + by.x, -20};
    act(fmt::format("drags from ({:.0f}, {:.0f}) out of the window", from.x, from.y), [&] {
      game_.player().perform(
          {ButtonPressed{from}, PointerMoved{{from.x + by.x / 2, from.y / 2}}, PointerLeft{}});
      game_.player().perform({ButtonReleased{out}});
    });
  }

  // What the button goes down on. A press on the word that closes the game may close it, even if
  // the pointer moves before the release.
  std::string press_at(Point at) {
    const NodeRef hit = game_.engine().input().hit_test(at);
    const std::string what = hit ? path_of(*hit) : "nothing";
    asked_to_close_ = what.find("封剑归隐") != std::string::npos;
    return what;
  }

  // Mostly over something that takes the pointer, which need not be on top.
  Point somewhere() {
    if (chance() < 0.4) return random_point();
    std::vector<NodeRef> nodes;
    for (const NodeRef& node : game_.engine().stage()->subtree()) {
      if (node->is_shown() && node->mouseEnabled()) nodes.push_back(node);
    }
    if (nodes.empty()) return random_point();
    const Node& node = *nodes[static_cast<std::size_t>(any(static_cast<int>(nodes.size())))];
    return node.to_stage()({node.width() * chance(), node.height() * chance()});
  }

  bool reachable(const Target& target) {
    if (!game_.shows(target)) return false;
    try {
      target.aim(game_.engine());
      return true;
    } catch (const PlayError&) {
      return false;
    }
  }

  void save_somewhere() {
    if (!reachable("主界面/存档")) return;
    click_named("主界面/存档");
    const std::string slot(one_of(slot_buttons));
    if (!reachable(slot)) return;
    click_named(slot);
    ++saves;
    if (chance() < 0.8 && reachable("存档界面/取消")) click_named("存档界面/取消");
  }

  void load_something() {
    if (!reachable("v_game_start/菜单/风起云涌")) return;
    click_named("v_game_start/菜单/风起云涌");
    const std::string slot(one_of(slot_buttons));
    if (!reachable(slot)) return;
    click_named(slot);
    ++loads;
  }

  // False if there is no way back within reach.
  bool go_back_to_the_title() {
    if (at_the_title()) return true;
    const double began = now();
    if (reachable("v_game_over/重新开始")) {
      click_named("v_game_over/重新开始");
    } else if (reachable("主界面/退出")) {
      click_named("主界面/退出");
      // A notice of the story's may come at the same time and take the question's place, which
      // then counts as declined; she can ask again once she has read it.
      if (!game_.shows(quit_question) || !reachable("提示框/确定")) return false;
      click_named("提示框/确定");
    } else {
      return false;
    }
    ++quits;
    while (!at_the_title()) {
      if (now() - began > way_back_ms) fail("the way back did not lead to the title");
      pause(100);
    }
    return true;
  }

  bool at_the_title() { return game_.shows("v_game_start/菜单"); }

  void load_the_start(const RouteSave& start) {
    game_.run_until_shown("v_game_start/菜单/风起云涌", 30'000);
    pause(1500);
    const int slot = 1 + any(slots);
    if (!game_.host().files.write(slot_path(slot), start.bytes))
      throw Failure("cannot write a slot file");
    click_named("v_game_start/菜单/风起云涌");
    click_named(std::string(slot_buttons[slot - 1]));
    ++loads;
  }

  void click_named(const std::string& target) {
    act("clicks " + target, [&] { game_.click(target); });
    pause(300);
  }

  void pause(double ms) {
    if (!game_.has_quit()) game_.run_for(ms);
  }

  template <class Gesture>
  void act(std::string what, const Gesture& gesture) {
    std::string where = fmt::format("{:.1f} min, {}: {}", now() / 60'000, place(), what);
    watchdog_.step(where);
    last_.push_back(std::move(where));
    if (last_.size() > 25) last_.pop_front();
    try {
      gesture();
    } catch (const PlayError&) {
      // What the stage did not allow, as typing with no field to take it, is a slip of hers; a
      // game that closed on the way is seen after the turn.
    }
  }

  // --- What she sees

  std::string place() const {
    const TableRef now = 游戏数据().当前剧本();
    return now ? now->get(1).as_text() : "the title";
  }

  std::string look() {
    places.insert(place());
    std::string look = place();
    for (const NodeRef& root : game_.engine().stage()->children()) {
      if (!root->is_shown() || root->name() == "v_info") continue;
      look += "|" + root->name();
      for (const std::string& text : shown_texts(*root)) look += "|" + text;
    }
    return look;
  }

  void check() {
    const double time = now();
    if (looks_new()) last_new_look_ = time;
    // Old looks are forgotten now and then, that the table stays small.
    if (time - forgotten_at_ > stillness_ms) {
      std::erase_if(seen_, [&](const auto& each) { return time - each.second > stillness_ms; });
      forgotten_at_ = time;
    }
    if (time - last_new_look_ < stillness_ms) return;
    if (!go_back_to_the_title() && !looks_new())
      fail("she can neither go on nor get back to the title");
    last_new_look_ = now();
  }

  // Whether the stage looks as it has not looked in the last five minutes.
  bool looks_new() {
    const double time = now();
    const auto [seen, is_new] = seen_.try_emplace(std::hash<std::string>()(look()), time);
    const bool new_again = is_new || time - seen->second > stillness_ms;
    seen->second = time;
    return new_again;
  }

  [[noreturn]] void fail(const std::string& what) {
    throw Failure(fmt::format(
        "{}\n  at {:.1f} min of this life, in {}; {}\n  her last actions:\n    {}", what,
        now() / 60'000, place(), what_is_shown(game_.engine()), fmt::join(last_, "\n    ")));
  }

  Point random_point() {
    return {std::uniform_real_distribution<double>(0, 640)(random_),
            std::uniform_real_distribution<double>(0, 480)(random_)};
  }

  std::mt19937& random_;
  GameDriver game_;
  Watchdog& watchdog_;
  std::deque<std::string> last_;
  std::map<std::size_t, double> seen_;
  double last_new_look_ = 0, forgotten_at_ = 0;
  bool asked_to_close_ = false;
};

}  // namespace

Outcome play_random(const Player::Options& options, double hours) {
  Watchdog watchdog;
  watchdog.life("the short route");
  std::mt19937 random(options.seed);
  std::vector<RouteSave> route_saves;
  try {
    route_saves = saves_along_the_short_route(options.seed, watchdog);
  } catch (const std::exception& failure) {
    return {.won = false, .how = fmt::format("along the short route: {}", failure.what())};
  }

  const double total_ms = hours * 3'600'000;
  double played_ms = 0;
  int lives = 0, closed = 0, from_saves = 0, saves = 0, loads = 0, quits = 0;
  std::array<std::optional<std::string>, slots> slot_files;
  std::set<std::string> places;
  while (played_ms < total_ms) {
    ++lives;
    const RouteSave* start =
        !route_saves.empty() && std::uniform_real_distribution<double>(0, 1)(random) < from_a_save
            ? &route_saves[random() % route_saves.size()]
            : nullptr;
    from_saves += start != nullptr;
    watchdog.life(fmt::format("life {}", lives));
    std::optional<Life> life;
    try {
      life.emplace(random, static_cast<std::uint32_t>(random()), watchdog);
      life->put_slot_files(slot_files);
      if (life->play(total_ms - played_ms, start) == Life::End::closed) ++closed;
    } catch (const std::exception& failure) {
      return {
          .won = false,
          .how = fmt::format("life {} (after {:.1f} h), from {}: {}", lives, played_ms / 3'600'000,
                             start ? start->place : "the title", failure.what())};
    }
    played_ms += life->played_ms();
    slot_files = life->slot_files();
    saves += life->saves, loads += life->loads, quits += life->quits;
    places.insert(life->places.begin(), life->places.end());
  }
  std::map<std::string, int> saved_in;
  for (const RouteSave& save : route_saves) ++saved_in[save.place];
  return {
      .won = true,
      .how = fmt::format(
          "{:.1f} h over {} lives, {} of them ended by her closing the game, {} begun from saves "
          "along the short route\n  she saved {} times, loaded {} times and went back to the "
          "title {} times\n  the saves along the short route: {}\n  she was in {} places: {}",
          played_ms / 3'600'000, lives, closed, from_saves, saves, loads, quits,
          fmt::join(saved_in | std::views::transform([](const auto& place) {
                      return fmt::format("{} ×{}", place.first, place.second);
                    }),
                    ", "),
          places.size(), fmt::join(places, " "))};
}

}  // namespace lanchuan::play
