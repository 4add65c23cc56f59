/*
 * Fills the catalogue with the interface's pictures by handing the same Catalogue to one add
 * function for each group in turn.
 */
#include "interface/interface.hpp"

#include "families.hpp"

namespace lanchuan::pack {

void add_interface(Catalogue& catalogue) {
  add_announcement_pictures(catalogue);
  add_combat_pictures(catalogue);
  add_common_buttons(catalogue);
  add_common_boxes(catalogue);
  add_game_over(catalogue);
  add_pages(catalogue);
  add_start_menu(catalogue);
  add_scene_pictures(catalogue);
  add_toolkit_pictures(catalogue);
}

}  // namespace lanchuan::pack
