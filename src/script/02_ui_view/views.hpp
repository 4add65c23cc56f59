// The game's screens. Each is opened by its name, and its component is on its root.
#pragma once

#include "ui/screen_definition.hpp"

namespace lanchuan {

NodeDef v_bulletin();
NodeDef v_combat();
NodeDef v_dialogue();
NodeDef v_game_over();
NodeDef v_game_start();
NodeDef v_grocery();
NodeDef v_info();
NodeDef v_mainpanel();
NodeDef v_notification();
NodeDef v_scene();

}  // namespace lanchuan
