// The game's programs, actions, handlers and screens, entered into the framework's registries.
#pragma once

namespace lanchuan {

void load_programs();
void load_actions_and_handlers();
void load_screens();

}  // namespace lanchuan
