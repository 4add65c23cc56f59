// What the player does, as a window or a test reports it. Points are in stage coordinates.
#pragma once

#include <string>
#include <variant>

#include "platform/node/geometry.hpp"
#include "platform/text/line_editor.hpp"

namespace lanchuan {

// The code of a letter is that of its capital, and of a digit or a sign its own ASCII code.
namespace key {
inline constexpr char tab = 9;
inline constexpr char enter = 13;
inline constexpr char escape = 27;
}  // namespace key

using EditKey = Edit;

struct PointerMoved {
  Point at;
};
// The pointer went out of the window.
struct PointerLeft {};
struct ButtonPressed {
  Point at;
};
struct ButtonReleased {
  Point at;
};
// Steps above 0 are upwards, away from the player.
struct WheelTurned {
  Point at;
  int steps = 0;
};
struct KeyPressed {
  char code = 0;
};

// These three concern the field that has the focus, and are dropped if there is none.

// Typed, pasted, or committed by the input method.
struct TextEntered {
  std::string text;
};
// What the input method is still composing; empty when it has done.
struct TextComposed {
  std::string text;
  std::size_t cursor = std::string::npos;  // in characters; by default at the end
};
struct EditKeyPressed {
  EditKey key;
};

using InputEvent = std::variant<PointerMoved, PointerLeft, ButtonPressed, ButtonReleased,
                                WheelTurned, KeyPressed, TextEntered, TextComposed, EditKeyPressed>;

}  // namespace lanchuan
