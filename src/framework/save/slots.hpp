// The framework's slot save system, for a host game: numbered slots of up to ten generations of
// the whole game state each, an info file per slot that lists them newest first, recovery of that
// info from the files on disk, deletion, and the replay of journalled events after a load.
//
// A slot's info file bears the slot's number; its generations bear the number, "_" and a digit,
// all in the script's save folder. A generation holds the programs that were alive, each by its
// name and start arguments, and the queued events, besides the screens, the per-game records, the
// records that outlive a playthrough and the project data. A stack cannot be written to a file, so
// a load starts those programs again from their beginning.
//
// The host game's part is in save_host.hpp. Without it a save or a load stops with an error.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

// Adds the slot system to the automatic-save step.
void load_slot_saves();

namespace GF {

// The slot that saves go to; nothing until one is chosen.
std::optional<std::int64_t> GetCurSaveIdx();
// A text that is not a number stores nothing.
void SetCurSaveIdx(const Value& slot);

// Writes a new generation of the slot, by default the current one, and verifies it. With
// `verified`, only marks the newest generation verified. Does nothing while `nosave` is set. A
// generation that the info cannot list is not written, and the error log says so; one that cannot
// be written leaves the slot as it was. With ten listed, the oldest goes only once the new one is
// written, whose file takes its name.
void Save(std::optional<std::int64_t> slot = {}, bool verified = false);

// Loads the newest generation that holds each of the wanted fields with the same value and can be
// read, then replays the journal. False if none could.
bool Load(std::int64_t script_id, std::int64_t slot, const Value& wanted_fields = {});

// The list of generation entries, newest first, with `main_save`. Empty if the slot has no info
// file; rebuilt from the generation files if the info cannot be read or names other files. Lists
// no entry whose file is missing. Removes what killed writes of the slot's files left.
TableRef GetSaveInfo(std::int64_t slot);
// The info made from the generation files found, the longest first, all verified. Also written.
TableRef RecoverSaveInfo(std::int64_t slot);
// False, with a line in the error log, if the info file could not be written.
bool WriteSaveInfo(std::int64_t slot, const Value& info);
void DeleteSaveInfo(std::int64_t slot);

// Enters an unverified entry for the next generation at the head of the info, writes the info and
// answers the name: the lowest free one, or the oldest's once ten are listed, whose file goes
// first, but only once the info no longer lists it. A file of the name that the info does not list
// goes before the name is entered. Nothing if the info cannot be written or that file stays.
std::optional<std::string> GetSaveName(std::int64_t slot, TableRef info = nullptr);

// Removes the generation's entry and file. The last one takes the info file with it. An info that
// cannot be written keeps the entry, and the file with it.
void DeleteSave(std::int64_t slot, std::string_view name, TableRef info = nullptr);
// Deletes every generation of the slot and empties its summary in the global info.
void FullDeleteSave(std::int64_t slot);

// False if the file could not be written.
[[nodiscard]] bool WriteSaveFile(std::string_view name);
// False if the file is missing or its content cannot be restored.
bool LoadSaveFile(std::string_view name);
// Restores one generation's content, from a file or from elsewhere; false if it is not one.
bool LoadBuff(std::string_view bytes);

// The journal lives in memory only, so there is nothing to write.
inline void WriteEventFile() {}
// Replays what was journalled after the generation was written, up to the last request for a
// save before a battle.
void LoadEventFile(std::string_view name);

// Starts a new game in the slot.
void NewSave(std::int64_t script_id, std::int64_t slot);
// Makes the data modules whose names begin with "o_" build their rows again at their next load.
void ResetSave();

// The length of the journal when each generation of this run was written.
const std::map<std::string, std::size_t, std::less<>>& EventSaveName();

// Makes the map the table's per-game records; nothing does nothing.
void load_ofile_single(std::string_view table, const Value& records);

}  // namespace GF
}  // namespace lanchuan
