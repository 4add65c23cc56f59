// From SDL's mouse, keyboard and input method to the engine's input events.
#pragma once

#include <optional>

#include "platform/input/input_event.hpp"

union SDL_Event;

namespace lanchuan {

// Nothing for an event that the game has no use for. `to_stage` takes the window's coordinates.
std::optional<InputEvent> input_event_of(const SDL_Event& event, const Transform& to_stage);

}  // namespace lanchuan
