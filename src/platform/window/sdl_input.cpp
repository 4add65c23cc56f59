/*
 * Translates one SDL event at a time and keeps no state between them. Pointer, text and
 * composition events are converted directly, while a key press goes through key_event_of, which
 * tries pasting first, then the editing keys, then the key codes. Window events matter in two
 * ways: as the pointer leaving, and in seen_after as the window being shown or hidden.
 */
#include "platform/window/sdl_input.hpp"

#include <SDL.h>

namespace lanchuan {
namespace {

// For text that SDL allocates and leaves to the caller to free. A null pointer gives an empty
// text.
std::string take_text(char* owned) {
  std::string text = owned ? owned : "";
  SDL_free(owned);
  return text;
}

std::optional<EditKey> edit_key_of(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return EditKey::backspace;
    case SDLK_DELETE: return EditKey::erase;
    case SDLK_LEFT: return EditKey::left;
    case SDLK_RIGHT: return EditKey::right;
    case SDLK_HOME: return EditKey::home;
    case SDLK_END: return EditKey::end;
    default: return std::nullopt;
  }
}

std::optional<char> key_code_of(const SDL_Keysym& key) {
  // The row of digits goes by position, since some layouts give its digits only with Shift.
  if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
    // SDL orders the row as 1 to 9 and then 0, so the tenth position gives '0'. The keypad below
    // has the same order.
    return "1234567890"[key.scancode - SDL_SCANCODE_1];
  }
  if (key.sym >= SDLK_KP_1 && key.sym <= SDLK_KP_0) return "1234567890"[key.sym - SDLK_KP_1];
  if (key.sym == SDLK_KP_ENTER) return key::enter;
  // Symbols below SDLK_DELETE are ASCII codes. Letters are raised, so the A key gives 'A' with or
  // without Shift.
  if (key.sym > 0 && key.sym < SDLK_DELETE) return static_cast<char>(SDL_toupper(key.sym));
  return std::nullopt;
}

std::optional<InputEvent> key_event_of(const SDL_KeyboardEvent& event) {
  const SDL_Keysym& key = event.keysym;
  if (((key.mod & KMOD_CTRL) && key.sym == SDLK_v) ||
      ((key.mod & KMOD_SHIFT) && key.sym == SDLK_INSERT)) {
    return TextEntered{take_text(SDL_GetClipboardText())};
  }
  // Comes before the test for repeats, so that a held backspace or arrow goes on acting.
  if (const std::optional<EditKey> edit = edit_key_of(key.sym)) return EditKeyPressed{*edit};
  // A held key acts once, and Alt+Tab is meant for the desktop.
  if (event.repeat || (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return std::nullopt;
  if (const std::optional<char> code = key_code_of(key)) return KeyPressed{*code};
  return std::nullopt;
}

// A start of -1, for an unknown cursor, becomes the end.
TextComposed composed(std::string text, int start) {
  return {std::move(text), static_cast<std::size_t>(start)};
}

}  // namespace

std::optional<InputEvent> input_event_of(const SDL_Event& event, const Transform& to_stage) {
  // Half a unit is added to aim at the middle of the pixel rather than its corner.
  const auto at = [&](int x, int y) { return to_stage({x + 0.5, y + 0.5}); };
  switch (event.type) {
    case SDL_MOUSEMOTION: return PointerMoved{at(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return ButtonPressed{at(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      return ButtonReleased{at(event.button.x, event.button.y)};
    case SDL_MOUSEWHEEL:
      if (event.wheel.y == 0) break;
      return WheelTurned{at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.y};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) return PointerLeft{};
      break;
    case SDL_KEYDOWN: return key_event_of(event.key);
    case SDL_TEXTINPUT: return TextEntered{event.text.text};
    case SDL_TEXTEDITING: return composed(event.edit.text, event.edit.start);
    // The text of this event is allocated apart from it and has to be freed, unlike that of the
    // plain editing event above.
    case SDL_TEXTEDITING_EXT: return composed(take_text(event.editExt.text), event.editExt.start);
  }
  return std::nullopt;
}

std::optional<bool> seen_after(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return false;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return true;
    default: return std::nullopt;
  }
}

}  // namespace lanchuan
