// The game's programs, actions and handlers, entered into the framework's registries.
#pragma once

namespace lanchuan {

void load_programs();
void load_actions_and_handlers();

}  // namespace lanchuan
