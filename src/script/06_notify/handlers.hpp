// The handlers, which do a program's work on the screen. Nothing calls them but through the
// program's own declaration, so each file offers only its load function.
#pragma once

namespace lanchuan {

void load_combat_moves();
void load_combat_numbers();
void load_combat_panel();
void load_combat_screen();
void load_combat_tour();
void load_menu_handlers();
void load_page_handlers();
void load_n_dialogue();
void load_n_notification();
void load_scene_composition();
void load_scene_visibility();

}  // namespace lanchuan
