// The outside world as a running game sees it. Whoever makes the game hands it in, so the same
// game runs in a window or in a test.
#pragma once

#include <functional>
#include <string_view>

#include "platform/host/clock.hpp"
#include "platform/host/random.hpp"
#include "platform/host/texts.hpp"
#include "platform/host/writable_area.hpp"

namespace lanchuan {

class AudioOutput;

inline constexpr int desktop_platform = 1;

struct Host {
  WritableArea files;
  Clock clock;
  RandomGenerator random;
  Texts texts;

  // Writes one line to the console.
  std::function<void(std::string_view line)> print;
  // Shows a modal box and returns when it is closed.
  std::function<void(std::string_view title, std::string_view text)> message_box;
  // Hears the text of each ERROR line of the log. May be unset.
  std::function<void(std::string_view text)> error_logged;
  // Runs a global function in another project's game. Unset where there is no other project.
  std::function<void(std::string_view project, std::string_view function, std::string_view text)>
      call_project;

  // Where the pictures, frame lists and sounds lie.
  std::filesystem::path resource_folder;
  // Null for a silent game.
  AudioOutput* audio = nullptr;
  // Where the announcements come from, as "name" or "name:port". With none, nothing is fetched.
  std::string bulletin_host;

  int platform_number = desktop_platform;
  bool in_editor = false;

  // Set by the game to end the process. No further frame runs, and nothing is saved.
  bool quit_requested = false;
};

}  // namespace lanchuan
