// The error that game logic raises. It ends the coroutine it was raised in, not the game.
#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace lanchuan {

class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& message,
                       std::source_location where = std::source_location::current())
      : std::runtime_error(message), where_(where) {}

  const std::source_location& where() const { return where_; }

 private:
  std::source_location where_;
};

}  // namespace lanchuan
