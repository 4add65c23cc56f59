/*
 * Writes log lines, table dumps and traces to files in the host's writable area. Log builds one
 * line and sends it to the battle file while the store reports a battle, else to the game file;
 * debugLog and errorLog go through it. Streams and counters are shared in state<Logs>. load_gflog
 * opens the game and table streams, so it must run before anything can reach them, while battle
 * and trace streams open on first use.
 */
#include "framework/log/log.hpp"

#include <ctime>
#include <fstream>
#include <iostream>
#include <map>

#include <fmt/core.h>

#include "framework/log/table_dump.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/services/platform_number.hpp"
#include "framework/store/transient_store.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t lines_per_game_file = 50000;

// A stream that failed to open swallows what it is given, which is all that a log should do then.
struct Logs {
  std::ofstream game;
  std::ofstream battle;
  std::ofstream tables;
  std::map<std::filesystem::path, std::ofstream> traces;

  std::int64_t game_lines = 0;
  std::int64_t battle_lines = 0;
  std::int64_t next_trace = 1;
  double previous_line_time = 0;
};

// Opening a stream for output only empties a file that already exists.
std::ofstream open_emptied(std::string_view name) { return {GF::host().files.path(name)}; }

std::string numbered_game_file(std::int64_t number) {
  return fmt::format("log/game{}.csv", number);
}

bool logging_a_battle() {
  // Without a store there is nothing to ask about a battle, and lines go to the game file.
  if (!GF::has_misc()) return false;
  try {
    return GF::misc()["战斗信息"].is_true();
  } catch (const std::exception&) {
    // The error being logged may be the store's own.
    return false;
  }
}

std::string local_date_and_time() {
  const std::time_t now = GF::host().clock.calendar_time();
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // The format gives 19 characters for a year of four digits, so the text fits, and strftime's
  // result is its length.
  return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local)};
}

}  // namespace

void load_gflog() {
  const WritableArea& files = GF::host().files;
  GF::MakeDirIfNotExist(files.path("log"));
  // Clears the numbered files of an earlier run, from 1 up to the first number that is missing;
  // files beyond a gap stay.
  for (std::int64_t number = 1; files.file_exists(numbered_game_file(number)); ++number) {
    files.remove(numbered_game_file(number));
  }

  Logs& logs = GF::state<Logs>();
  logs.game = open_emptied("log/game.csv");
  logs.game << "id,类型,日期,时间,距上一个log时间,信息\n";
  logs.tables = open_emptied("log/logtable.txt");
  // Makes the first line's elapsed time count from here and not from 0.
  logs.previous_line_time = GF::host().clock.processor_time();
}

namespace GF {

void Log(LogType type, Args values) {
  Logs& logs = state<Logs>();
  const double now = host().clock.processor_time();
  std::string line = fmt::format("{},{},{:.6f},{:.6f},", name_of(type), local_date_and_time(), now,
                                 now - logs.previous_line_time);
  // Marks where the values begin, so that error_logged gets them without the type and the times.
  const std::size_t text_start = line.size();
  for (const Value& value : values) line += '"' + value.to_text() + ' ';
  if (type == LogType::ERROR && host().error_logged) host().error_logged(line.substr(text_start));
  line += "\"\n";
  logs.previous_line_time = now;

  const auto write = [&](std::ofstream& file, std::int64_t& counter) {
    // The id is the count before this line, so ids begin at 0.
    file << counter++ << ',' << line;
    if (type != LogType::ERROR) return;
    // An error may be the last thing that the process does.
    file.flush();
    // And where the log cannot be written, as in a data folder that cannot be, it must still
    // reach somebody.
    if (!file) std::cerr << "lanchuan: " << line << std::flush;
  };
  if (logging_a_battle()) {
    if (!logs.battle.is_open()) logs.battle = open_emptied("log/battle.log");
    // Battle lines end here, so they neither count towards the change of game file nor cause it.
    return write(logs.battle, logs.battle_lines);
  }
  write(logs.game, logs.game_lines);
  // The counter has already moved on: the line with id 49999 brings it to 50000 and opens
  // log/game1.csv, and 50000 lines later comes log/game2.csv. The assignment closes the file
  // before it.
  if (logs.game_lines % lines_per_game_file == 0) {
    logs.game = open_emptied(numbered_game_file(logs.game_lines / lines_per_game_file));
  }
}

void debugLog(Args values) { Log(LogType::DEBUG, values); }

void errorLog(Args values, CallSite from) {
  ValueList announced{"error:"};
  announced.insert(announced.end(), values.begin(), values.end());
  const std::string stack = traceback(from);
  print(announced, from);
  print({stack}, from);
  // The values and the stack are two separate lines, so a host's error_logged is called twice for
  // one error.
  Log(LogType::ERROR, values);
  Log(LogType::ERROR, {stack});
}

void openBattleLog() {
  // battle_lines is not reset, so the ids run on in the emptied file.
  std::ofstream& battle = state<Logs>().battle;
  // Closed first, or its last lines would be flushed into the file just emptied.
  battle.close();
  battle = open_emptied("log/battle.csv");
}

void logtable(const Value& table, bool hide_records) {
  if (GetOS() != desktop_platform) return;
  Logs& logs = state<Logs>();
  // The counters stand one past the last id written, so the dump is marked with the id that the
  // next line of that log will get.
  if (logging_a_battle()) {
    logs.tables << "battlelogID:" << logs.battle_lines << '\n';
  } else {
    logs.tables << "logID" << logs.game_lines << '\n';
  }
  show_table(table, &logs.tables, hide_records);
  logs.tables.flush();
}

void FileLog(std::string_view path, std::string_view type, Args values) {
  if (GetOS() != desktop_platform) return;
  Logs& logs = state<Logs>();
  // There is one stream for each path: the first use empties the file and later ones add to it.
  // The numbers from next_trace run through all trace files together.
  std::ofstream& file = logs.traces[host().files.path(path)];
  if (!file.is_open()) file = open_emptied(path);
  file << logs.next_trace++ << type << "      ";
  for (const Value& value : values) file << value.to_text() << ' ';
  file << std::endl;
}

void logMsg(const Value& table, std::string_view name, std::string_view path,
            std::optional<std::string_view> folder) {
  const WritableArea& files = host().files;
  // The time follows the path with no separator: `log/a` at 1000 gives `log/a1000/`.
  const std::string dated = fmt::format("{}{}/", path, host().clock.calendar_time());
  const std::filesystem::path place = files.path(folder.value_or(dated));
  // Only the dated folder is made here; one that the caller names must already exist.
  if (!folder) MakeDirIfNotExist(place);

  std::string dump;
  tabPrint(table, 0, [&](std::string_view line) { dump.append(line).append("\r\n"); });
  // The result is dropped, so a failed write is not reported to the caller.
  std::ignore = files.write(place / fmt::format("{}.log", name), dump);
}

}  // namespace GF
}  // namespace lanchuan
