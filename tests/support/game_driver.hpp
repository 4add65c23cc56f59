// The whole game without a window, on a stepped clock: the same for the same seed. Calls chain.
//
//   GameDriver game({.seed = 7});
//   game.click("新的开始").click("输入").type("澜").click("确定").run_until_shown("船家");
//   EXPECT_EQ(game.text("状态栏/银两"), "10");
//
// target.hpp says how a node is named. What cannot be done raises a PlayError, so a plain
// executable can play as well as a test. A test also fails on any error of the game's that it has
// not taken by its end.
#pragma once

#include "app/game.hpp"
#include "support/gestures.hpp"
#include "support/test_host.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {

struct GameSetup {
  std::uint32_t seed = 1;
  // Runs before the game boots: to put a save into the writable area, or name other resources.
  std::function<void(TestHost&)> prepare;
  // Draws every frame at 1280 × 960, as the window would, to measure what drawing costs.
  bool draw = false;
};

class GameDriver {
 public:
  static constexpr double frame_ms = 1000.0 / 60;
  // How much game time a wait is given unless the test says otherwise.
  static constexpr double default_limit_ms = 60'000;

  // Boots the game on the build's resources and runs its first frame.
  explicit GameDriver(const GameSetup& setup = {});
  GameDriver(GameDriver&&) noexcept;
  ~GameDriver();

  // --- Time. It passes only here and in the gestures.

  GameDriver& frame();
  // Ends early if the game quits.
  GameDriver& run_for(double milliseconds);
  GameDriver& run_until(const std::function<bool()>& done, double limit_ms = default_limit_ms);
  GameDriver& run_until_shown(const Target& target, double limit_ms = default_limit_ms);
  GameDriver& run_until_gone(const Target& target, double limit_ms = default_limit_ms);

  // --- Looking

  bool shows(const Target& target) const { return target.find(engine()) != nullptr; }
  // It must be shown.
  NodeRef node(const Target& target) const { return target.get(engine()); }
  // Without markup: the texts shown in and below the node, one after another.
  std::string text(const Target& target) const;
  // Every text on the stage that is shown.
  std::vector<std::string> texts() const { return shown_texts(*engine().stage()); }
  // How often the renderer has decoded a picture, again or for the first time; 0 if nothing
  // was drawn.
  std::size_t pictures_decoded() const;
  // Writes the stage as a PNG of 1280 × 960, drawn by the real renderer.
  GameDriver& screenshot(const std::filesystem::path& file);

  // --- Playing. See Gestures, which also has the pieces of a drag.

  GameDriver& click(const Target& target) { return player().click(target), *this; }
  // Measured from the top left of the 640 × 480 stage.
  GameDriver& click_at(double x, double y) { return click(from_top_left(x, y)); }
  GameDriver& hover(const Target& target) { return player().hover(target), *this; }
  GameDriver& drag(const Target& target, Point by) { return player().drag(target, by), *this; }
  GameDriver& wheel(const Target& target, int up) { return player().wheel(target, up), *this; }
  GameDriver& press_key(char code) { return player().press_key(code), *this; }
  GameDriver& press_key(Edit key) { return player().press_key(key), *this; }
  GameDriver& type(std::string_view text) { return player().type(text), *this; }
  Gestures& player() const;

  // --- The window, as the desktop changes it. Told to the engine as the window tells it.

  enum class WindowChange { minimised, hidden, restored, shown };
  GameDriver& change_window(WindowChange change);

  // --- Scripts. Each runs as a program of its own, so it may wait.

  // Runs one frame, which takes the script to its first wait. The test plays on from there.
  GameDriver& start(std::function<void()> script);
  // Runs frames until the script has ended.
  GameDriver& run(std::function<void()> script, double limit_ms = default_limit_ms);
  // True while one of them has neither reached its end nor failed.
  bool script_running() const;

  // --- Errors: message boxes, ERROR lines of the log, and calls of programs that do not exist.

  // Those since the last call. One failure may leave several lines.
  std::vector<std::string> take_errors();
  // Takes them, and raises a PlayError if there were any.
  GameDriver& check_no_errors();

  bool has_quit() const;
  Engine& engine() const;
  TestHost& host() const;
  RecordingAudio& audio() const;

 private:
  struct Session;
  // False if the limit passes or the game quits first.
  bool wait_for(const std::function<bool()>& done, double limit_ms);

  std::unique_ptr<Session> session_;
};

}  // namespace lanchuan
