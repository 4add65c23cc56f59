// From SDL's mouse, keyboard and input method to the engine's input events.
#pragma once

#include <optional>

#include "platform/input/input_event.hpp"

union SDL_Event;

namespace lanchuan {

// Nothing for an event that the game has no use for. `to_stage` takes the window's coordinates.
std::optional<InputEvent> input_event_of(const SDL_Event& event, const Transform& to_stage);

// Whether the window can be seen after the event, or nothing for one that does not change that.
// A window that only lost the focus is still seen.
std::optional<bool> seen_after(const SDL_Event& event);

}  // namespace lanchuan
