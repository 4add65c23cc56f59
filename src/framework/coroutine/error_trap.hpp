// Where a failure in the game's logic ends. Nothing between programs catches errors: they unwind
// to the top of their coroutine, or to the engine's call of a callback, and are reported there.
#pragma once

#include <functional>
#include <string>

namespace lanchuan {
namespace co {

// Prints the error, marks the game as in error, logs it and shows it in the message box.
void error(const std::string& message, const std::string& traceback);

// Runs the step; an error that escapes it goes to `co::error`.
void run_trapped(const std::function<void()>& step);

}  // namespace co

namespace GF {

// Runs a callback outside every coroutine. An error that escapes it is printed and logged and
// marks the game as in error; it shows no box, since a callback may fail in every frame.
void run_callback(const std::function<void()>& callback);

}  // namespace GF
}  // namespace lanchuan
