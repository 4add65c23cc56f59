/*
 * Runs the game behind a font check and turns a missing font or a standard exception into a
 * message and a failing exit status; an exception of another type passes through.
 */
#include "app/launch.hpp"

#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "platform/text/fonts.hpp"

namespace lanchuan {

int launch(const std::function<void()>& play, const Telling& telling) {
  const auto fail = [&](std::string_view why) {
    telling.errors << "lanchuan: " << why << std::endl;
    // An empty function means no box.
    if (telling.message_box) telling.message_box("澜川侠影", why);
    return EXIT_FAILURE;
  };
  try {
    // Before the window, which would otherwise open only to close again.
    if (const std::optional<std::string> advice = Fonts::missing_font_advice())
      return fail(*advice);
    play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    return fail(error.what());
  }
}

}  // namespace lanchuan
