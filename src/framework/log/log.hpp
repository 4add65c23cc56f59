// The log files, under "log/" in the writable area.
//
// The error trap writes here, so logging itself never fails: a file that cannot be opened loses its
// lines, and the game goes on.
#pragma once

#include <array>
#include <string_view>

#include "framework/calls/frames.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

// Every type is written.
enum class LogType { INFO, DEBUG, ERROR };
constexpr std::array<std::string_view, 3> names_of(LogType) { return {"INFO", "DEBUG", "ERROR"}; }

// Clears away the previous run's files and opens this run's.
void load_gflog();

namespace GF {

// Writes a line to the game's log, or to the battle log while the transient store has `战斗信息`.
// Only an ERROR line is sure to be in the file at once.
void Log(LogType type, Args values);
void debugLog(Args values);
// The framework's own trace: it goes nowhere, so that a run's log holds only what a player's run
// needs.
inline void log(Args /*values*/) {}

// Prints and logs the values, and after them a traceback of the call.
void errorLog(Args values, CallSite from = std::source_location::current());

// Sends the battle lines to "log/battle.csv" from now on, and not to "log/battle.log".
void openBattleLog();

// Adds the table's sorted dump to "log/logtable.txt", under the number of the next log line.
void logtable(const Value& table, bool hide_records = true);

// Appends a numbered line to a trace file, which is emptied at its first line of the run.
void FileLog(std::string_view path, std::string_view type, Args values);

// Writes the table's indented dump to `name`.log in the folder. With no folder given, it makes one
// whose name is `path` followed by the current time.
void logMsg(const Value& table, std::string_view name, std::string_view path,
            std::optional<std::string_view> folder = {});

}  // namespace GF
}  // namespace lanchuan
