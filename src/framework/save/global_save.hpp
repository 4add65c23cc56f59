// Values shared by every save of every script, in globalsave.json beside the slots' folders, and
// the settings of this installation, in save/config/config.json. Both are JSON text.
//
// The slot save system writes the global info after each generation and reads it again after
// each load. A file that is missing, of another version or not JSON leaves the defaults in force.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// Resets the global info to its defaults.
void ClearGlobalSave();
// Resets it, then takes over globalsave.json; true when the file was read and its version matched.
bool InitSaveInfo();
// Writes globalsave.json; false if the file could not be written or the info holds what JSON
// cannot say (a cycle, a function, tables nested too deeply), which is logged.
bool SaveGlobalInfo();

// Nothing for a key of nothing. A value set reaches the file at the next `SaveGlobalInfo`.
Value GetGlobalValue(const Value& key);
void SetGlobalValue(const Value& key, Value value);

// The summary of a slot under the script, slots 1 to 4, made with whatever else is missing on the
// way; null for another slot or no script.
TableRef GlobalSaveRecord(const Value& script_id, const Value& slot);
// Sets one key of a slot's summary under the script: slots 1 to 4. The records that the script's
// list lacks are made empty; the other slots' summaries stay.
void SetGlobalSaveInfo(const Value& script_id, const Value& slot, const Value& key, Value value);
// The whole global info, live.
TableRef global_save_info();

// Loads the host game's configuration module and the local configuration, and writes the latter
// back so that the file exists afterwards.
void Init_GlobalConfig();
// The configuration module that `Init_GlobalConfig` loaded: `Version`, `week_ver` and
// `save_o_listp`. Nothing until then, or where the host game hands in none.
Value static_config();

// Nothing where there is no such setting.
Value GetConfig(const Value& key);
// Sets it and writes the whole configuration; a write that fails is logged, as above.
void SetConfig(const Value& key, Value value);

}  // namespace lanchuan::GF
