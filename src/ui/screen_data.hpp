// What screens keep for the framework's own save: a table for each screen, by the screen's name.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// The screen's table, or its sub-table under the key; each is made if it is missing.
TableRef QueryUIData(std::string_view screen, const Value& key = {});
void RemoveUIData(std::string_view screen, const Value& key = {});
// Answers the new, empty data.
TableRef ClearUIData();

// The data itself, with the texts set at run time under `__text`, and with each open screen's table
// marked `__visible` and, if it is, with its `__index` on the stage, counted from 1.
TableRef save_ui();
// Takes the data over. In place of the open screens it opens `v_common`, if that is defined, and
// then those saved as visible, in their order. Each is sent the message "setData".
void load_ui(TableRef data);

}  // namespace lanchuan::GF
