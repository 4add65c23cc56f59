/*
 * Registers the game's tables with the record store. Each entry gives a name, a number and the
 * function that yields the table, passed uncalled. Loading the full set goes through the loader of
 * the transient store, so that store has the same entry whether it is registered alone or with the
 * rest.
 */
#include "script/01_data/data_modules.hpp"

#include "framework/store/data_module.hpp"

namespace lanchuan {

void load_o_misc() {
  GF::add_data_module({.name = "o_misc", .number = 0x100f, .build = build_o_misc});
}

void load_data_modules() {
  GF::add_data_module({.name = "o_base", .number = 0x1005, .build = build_o_base});
  load_o_misc();
  // Dialogue portraits have no presets.
  GF::add_data_module(
      {.name = "o_dialogue_system_actionlist", .number = 0x1001, .build = Table::make});
  GF::add_data_module(
      {.name = "o_common_actionlist", .number = 0x1002, .build = build_o_common_actionlist});
  GF::add_data_module({.name = "o_fight_model", .number = 0x1003, .build = build_o_fight_model});
  // This number is the upper half of the table's row ids: 0x10070001 in flag_ids.hpp is row 1 of
  // 0x1007. The two have to change together.
  GF::add_data_module({.name = "o_flag", .number = 0x1007, .build = build_o_flag});
  GF::add_data_module({.name = "o_event", .number = 0x1f04, .build = build_o_event});
  GF::add_data_module({.name = "o_kungfu", .number = 0x1004, .build = build_o_kungfu});
  GF::add_data_module({.name = "o_item", .number = 0x1006, .build = build_o_item});
  GF::add_data_module({.name = "o_typedef", .number = 0x1f01, .build = build_o_typedef});
  GF::add_data_module({.name = "o_image", .number = 0x1f02, .build = build_o_image});
  GF::add_data_module({.name = "o_font", .number = 0x1f03, .build = build_o_font});
  GF::add_data_module({.name = "o_fontstyle", .number = 0x1f05, .build = build_o_fontstyle});
  GF::add_data_module({.name = "o_animation", .number = 0x1f09, .build = build_o_animation});
}

}  // namespace lanchuan
