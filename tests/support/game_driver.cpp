/*
 * Boots a whole game inside a Session and steps it in frames of fixed length, so that gestures and
 * waits all pass time through the same Session::frame(). The waits share wait_for(), which counts
 * frames and leaves it to its callers to turn a failure into a PlayError. Scripts are registered
 * as framework programs and tracked by counters that fall when their stacks unwind. The host
 * gathers errors from the moment it is built, boot included, and what nobody has taken is reported
 * by the destructor.
 */
#include "support/game_driver.hpp"

#include <iostream>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/gf.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/window/sdl_input.hpp"

namespace lanchuan {
namespace {

constexpr int screenshot_width = 1280, screenshot_height = 960;

// A host that also collects, in order, everything that counts as an error.
struct WatchedHost : TestHost {
  // The handlers capture this and audio points at a member, so the host must stay at the address
  // where it was built.
  explicit WatchedHost(const GameSetup& setup) : TestHost(setup.seed) {
    resource_folder = built_resources();
    audio = &recording;
    error_logged = [this](std::string_view text) { errors.emplace_back(text); };
    // The capture copies the earlier handler before the assignment replaces it, so each line still
    // reaches it. The message box below does the same.
    print = [this, remember = print](std::string_view line) {
      if (line.find("Cannot find call func") != std::string_view::npos) errors.emplace_back(line);
      remember(line);
    };
    message_box = [this, remember = message_box](std::string_view title, std::string_view text) {
      errors.push_back(fmt::format("message box '{}': {}", title, text));
      remember(title, text);
    };
    // Runs last, so that a test can replace anything set above, such as the resource folder.
    if (setup.prepare) setup.prepare(*this);
  }

  RecordingAudio recording;
  std::vector<std::string> errors;
};

// Counts a script for as long as its stack stands, however that ends.
class Running {
 public:
  // The increment yields the counter itself, which the reference then holds for the destructor.
  explicit Running(int& count) : count_(++count) {}
  // A copy would count down twice for a single count up.
  Running(const Running&) = delete;
  ~Running() { --count_; }

 private:
  int& count_;
};

std::string error_report(const std::vector<std::string>& errors) {
  return fmt::format("the game reported errors:\n{}", fmt::join(errors, "\n"));
}

}  // namespace

struct GameDriver::Session {
  explicit Session(const GameSetup& setup) : host(setup), draws(setup.draw) {}

  void frame() {
    // Checked before the frame: the one in which the game quits returns normally, and the next one
    // throws.
    if (game.has_quit()) throw PlayError("the game has quit");
    game.frame(frame_ms);
    if (draws) drawn().draw(game.engine());
  }

  Offscreen& drawn() {
    // Shared by drawn frames and screenshots, so the renderer's count of decoded pictures covers
    // both.
    if (!offscreen) offscreen = std::make_unique<Offscreen>(screenshot_width, screenshot_height);
    return *offscreen;
  }

  // Before the game, whose end unwinds the scripts that still wait.
  int scripts_started = 0, scripts_running = 0;
  // Built before the game, which is given it, and destroyed after it.
  WatchedHost host;
  Game game{host};
  // The callback holds this Session's address. That survives a move of the GameDriver, since only
  // the pointer to the Session moves.
  Gestures player{game.engine(), [this] { frame(); }};
  // Made at the first screenshot: most games are never drawn.
  std::unique_ptr<Offscreen> offscreen;
  bool draws;
};

GameDriver::GameDriver(const GameSetup& setup) : session_(std::make_unique<Session>(setup)) {
  frame();
}

// Defaulted here and not in the header, because the unique_ptr needs the complete Session.
GameDriver::GameDriver(GameDriver&&) noexcept = default;

GameDriver::~GameDriver() {
  // A driver that has been moved from has no session and nothing to report.
  if (!session_ || session_->host.errors.empty()) return;
  // Outside a running test there is no test to fail, so the report goes to the error stream.
  if (testing::UnitTest::GetInstance()->current_test_info()) {
    ADD_FAILURE() << error_report(take_errors());
  } else {
    std::cerr << error_report(take_errors()) << '\n';
  }
}

std::size_t GameDriver::pictures_decoded() const {
  return session_->offscreen ? session_->offscreen->renderer().pictures_decoded() : 0;
}

GameDriver& GameDriver::frame() {
  session_->frame();
  return *this;
}

bool GameDriver::wait_for(const std::function<bool()>& done, double limit_ms) {
  // Counted in frames, so that a second is sixty of them whatever the rounding.
  for (double frames = 0; !done(); ++frames) {
    // The condition is asked before the limit, so it gets a last look after the final frame. A
    // limit of 1000 ms allows 60 frames, one of 10 ms allows one, and one of 0 asks once without
    // running any.
    if (frames * 1000 >= limit_ms * 60 || has_quit()) return false;
    frame();
  }
  return true;
}

GameDriver& GameDriver::run_for(double milliseconds) {
  // The condition never holds, so only the limit or a quit ends the wait.
  wait_for([] { return false; }, milliseconds);
  return *this;
}

GameDriver& GameDriver::run_until(const std::function<bool()>& done, double limit_ms) {
  if (wait_for(done, limit_ms)) return *this;
  // wait_for() gives false for a quit and for a timeout alike; this tells them apart.
  if (has_quit()) throw PlayError("the game quit while the test was waiting");
  throw PlayError(
      fmt::format("still waiting after {:g} ms; {}", limit_ms, what_is_shown(engine())));
}

GameDriver& GameDriver::run_until_shown(const Target& target, double limit_ms) {
  // Asking for the node raises the error that says why it is not there.
  if (!wait_for([&] { return shows(target); }, limit_ms)) node(target);
  return *this;
}

GameDriver& GameDriver::run_until_gone(const Target& target, double limit_ms) {
  if (wait_for([&] { return !shows(target); }, limit_ms)) return *this;
  throw PlayError(
      fmt::format("'{}' is still shown after {:g} ms", path_of(*node(target)), limit_ms));
}

std::string GameDriver::text(const Target& target) const {
  return fmt::format("{}", fmt::join(shown_texts(*node(target)), ""));
}

GameDriver& GameDriver::screenshot(const std::filesystem::path& file) {
  engine().settle();
  if (!save_png(session_->drawn().render(engine()), file))
    throw PlayError("cannot write " + file.string());
  return *this;
}

GameDriver& GameDriver::start(std::function<void()> script) {
  // The number goes up with each start, from "test script 1", so no two scripts of a game share a
  // name.
  const std::string name = fmt::format("test script {}", ++session_->scripts_started);
  // The counter is held by reference and is declared before the game in Session, so it is still
  // there when the game's end unwinds a waiting script.
  GF::api().add(name, [&count = session_->scripts_running, script = std::move(script)](Args) {
    const Running running(count);
    script();
    return Value();
  });
  GF::start_program(name);
  return frame();
}

GameDriver& GameDriver::run(std::function<void()> script, double limit_ms) {
  // Shared with the script, which outlives this call if the wait fails.
  const auto count = std::make_shared<int>(0);
  // start() runs a frame, so by the check below the script has raised the count. If it ended
  // within that frame the count is back at 0 and no further frame runs. An exception that unwinds
  // the script lowers it too.
  start([count, script = std::move(script)] {
    const Running running(*count);
    script();
  });
  return run_until([&] { return *count == 0; }, limit_ms);
}

bool GameDriver::script_running() const { return session_->scripts_running > 0; }

std::vector<std::string> GameDriver::take_errors() {
  // Leaves an empty list behind, so the destructor does not report the same errors again.
  return std::exchange(session_->host.errors, {});
}

GameDriver& GameDriver::check_no_errors() {
  if (!session_->host.errors.empty()) throw PlayError(error_report(take_errors()));
  return *this;
}

bool GameDriver::has_quit() const { return session_->game.has_quit(); }

Gestures& GameDriver::player() const { return session_->player; }

Engine& GameDriver::engine() const { return session_->game.engine(); }

TestHost& GameDriver::host() const { return session_->host; }

GameDriver& GameDriver::change_window(WindowChange change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  // Picks the SDL code for the change; the return after the switch is for a value outside the
  // enum.
  event.window.event = [&] {
    switch (change) {
      case WindowChange::minimised: return SDL_WINDOWEVENT_MINIMIZED;
      case WindowChange::hidden: return SDL_WINDOWEVENT_HIDDEN;
      case WindowChange::restored: return SDL_WINDOWEVENT_RESTORED;
      case WindowChange::shown: return SDL_WINDOWEVENT_SHOWN;
    }
    return SDL_WINDOWEVENT_NONE;
  }();
  // The event goes straight to the translation and not through SDL's queue. An empty result leaves
  // the engine as it was.
  if (const std::optional<bool> seen = seen_after(event)) engine().set_seen(*seen);
  return *this;
}

RecordingAudio& GameDriver::audio() const { return session_->host.recording; }

}  // namespace lanchuan
