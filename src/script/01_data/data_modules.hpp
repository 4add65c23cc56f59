// The game's data tables. Each lives in the file of its name, which builds its list of rows.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan {

// Registers every table with the record store.
void load_data_modules();
// Only the transient store, which is all that the framework itself needs.
void load_o_misc();

TableRef build_o_animation();
TableRef build_o_base();
TableRef build_o_common_actionlist();
TableRef build_o_event();
TableRef build_o_fight_model();
TableRef build_o_flag();
TableRef build_o_font();
TableRef build_o_fontstyle();
TableRef build_o_image();
TableRef build_o_item();
TableRef build_o_kungfu();
TableRef build_o_misc();
TableRef build_o_typedef();

}  // namespace lanchuan
