// Values shared by every save of every script, in globalsave.json beside the slots' folders, and
// the settings of this installation, in save/config/config.json. Both are JSON text.
//
// The slot save system writes the global info after each generation and reads it again after
// each load. A file that is missing, empty or of another version leaves the defaults in force. So
// does one that cannot be read (not JSON, not of the file's shape, nested too deeply or too large):
// it is logged and renamed beside itself to NAME.unreadable-TIME, so that no write replaces what it
// holds. At most eight such copies are kept of each file; past that an unreadable file stays where
// it is and is not written over until a read finds it sound.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// Resets the global info to its defaults.
void ClearGlobalSave();
// Resets it, then takes over globalsave.json; true when the file was read and its version matched.
bool InitSaveInfo();
// Writes globalsave.json; false if the file could not be written or the info holds what JSON
// cannot say (a cycle, a function, tables nested too deeply, put into its tables in place), which
// is logged.
bool SaveGlobalInfo();

// Nothing for a key of nothing. A value set reaches the file at the next `SaveGlobalInfo`; one that
// the file could not hold (a real that is not finite, text that is not UTF-8, a key that is neither
// text nor number, a cycle, a function, tables nested too deeply) is logged and not set.
Value GetGlobalValue(const Value& key);
void SetGlobalValue(const Value& key, Value value);

// The summary of a slot under the script, slots 1 to 4, made with whatever else is missing on the
// way; null for another slot or no script.
TableRef GlobalSaveRecord(const Value& script_id, const Value& slot);
// Sets one key of a slot's summary under the script: slots 1 to 4. The records that the script's
// list lacks are made empty; the other slots' summaries stay. A value that the file could not hold
// is refused as by `SetGlobalValue`.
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
// Sets it and writes the whole configuration; a write that fails is logged, as above. A value that
// the file could not hold is logged and not set, and the settings stay as they were.
void SetConfig(const Value& key, Value value);

}  // namespace lanchuan::GF
