// The handlers, which do a program's work on the screen. Nothing calls them but through the
// program's own declaration, so each file offers only its load function.
#pragma once

namespace lanchuan {

void load_menu_handlers();
void load_page_handlers();
void load_n_dialogue();
void load_n_notification();
void load_scene_composition();
void load_scene_visibility();

}  // namespace lanchuan
