#include "framework/save/global_save.hpp"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "framework/calls/frames.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "platform/value/json.hpp"

namespace lanchuan::GF {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view global_file = "/../globalsave.json";
constexpr std::string_view config_file = "save/config/config.json";
constexpr std::string_view slot_summaries = "存档信息";
constexpr std::int64_t slots_per_script = 4;
// Far beyond what either file holds in a real game. At worst, a file of lists this long costs
// about 150 MB and a third of a second to decode.
constexpr std::uintmax_t most_file_bytes = 1 << 20;
// The copies of unreadable files kept beside each file. Past that a new unreadable file stays as it
// is, so that a game that keeps meeting damaged files cannot fill the disk with them.
constexpr std::size_t most_kept_copies = 8;
constexpr std::string_view kept_suffix = ".unreadable-";

struct GlobalSave {
  TableRef info = Table::make();
  TableRef config = Table::make();
  Value static_config;
  // Unreadable files that could not be set aside: nothing replaces them until they are read again.
  std::set<std::filesystem::path> held;
  // The size of globalsave.json when it was last read or written, against which a value set is
  // measured.
  std::size_t global_bytes = 0;
};

GlobalSave& global() { return state<GlobalSave>(); }

Value version() { return static_config().is_table() ? static_config()["Version"] : Value(); }

TableRef defaults() {
  const TableRef info = Table::make();
  for (const char* key :
       {"武学上限", "成就完成", "图鉴完成", "引导完成", "存档信息", "周目信息", "Version",
        "第一次引导", "已搜集门派", "已搜集武学", "已搜集天赋", "已搜集物品", "已搜集角色",
        "已搜集立绘", "已搜集模型", "已搜集角色品质"}) {
    info->raw_set(key, Table::make());
  }
  info->raw_set("金元宝", 200);
  info->raw_set("帐号武学等级上限", 30);
  info->raw_set("自创武学数上限", 20);
  info->raw_set("可用剧本", make_list({0x103C0008, 0x103C0002}));
  return info;
}

fs::path full_path(const fs::path& name) { return host().files.path(name).lexically_normal(); }

std::string described(const Value& value) {
  if (value.is_nothing()) return "null";
  if (value.is_text()) return "a string";
  return fmt::format("a {}", value.type_name());
}

// Keys of a JSON object come back as texts, and those of a list as numbers.
bool is_object(const Value& value) {
  return value.is_table() && std::ranges::all_of(value.as_table()->fields(), [](const auto& field) {
           return field.first.is_text();
         });
}

std::string config_fault(const Value& file) {
  return file.is_table() ? "" : described(file) + " where the settings belong";
}

std::string global_file_fault(const Value& file) {
  if (!is_object(file)) return described(file) + " where an object belongs";
  if (!is_object(file["global"])) return described(file["global"]) + " as its \"global\"";
  return "";
}

std::size_t kept_copies(const fs::path& file) {
  const std::string prefix = file.filename().string() + std::string(kept_suffix);
  std::size_t count = 0;
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) ++count;
  }
  return count;
}

// 0, or the error that kept the file from the new name. A name that is taken is never replaced.
int move_to_new_name(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename without replacing can mostly link.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

std::string time_stamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", local.tm_year + 1900, local.tm_mon + 1,
                     local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// Moves a file that cannot be read out of the way of the writes to come, under a name that says so.
// One that cannot be moved is held: no write replaces it until it has been read again.
void set_aside(const fs::path& file, std::string_view failure) {
  const auto report = [&](std::string_view outcome) {
    Log(LogType::ERROR, {fmt::format("Error! {} cannot be read ({}); {}; the defaults stand",
                                     file.string(), failure, outcome)});
  };
  if (kept_copies(file) >= most_kept_copies) {
    global().held.insert(file);
    return report(fmt::format(
        "{} unreadable copies are kept beside it already, so it stays and is not written over",
        most_kept_copies));
  }
  const std::string base = file.string() + std::string(kept_suffix) + time_stamp();
  int error = EEXIST;
  for (std::size_t attempt = 1; attempt <= most_kept_copies && error == EEXIST; ++attempt) {
    const fs::path kept = attempt == 1 ? base : fmt::format("{}-{}", base, attempt);
    error = move_to_new_name(file, kept);
    if (error == 0) return report(fmt::format("it is kept as {}", kept.filename().string()));
  }
  global().held.insert(file);
  report(fmt::format("it cannot be moved aside ({}), so it is not written over",
                     std::error_code(error, std::generic_category()).message()));
}

// The file's value, or nothing where it is missing or empty. A file that is there but cannot be
// taken for ours is set aside, so that no later write loses what it holds.
Value read_ours(const fs::path& name, std::string (*shape_fault)(const Value&)) {
  const fs::path file = full_path(name);
  global().held.erase(file);
  std::string failure;
  const std::optional<std::string> text = host().files.read(file, most_file_bytes);
  if (!text) {
    if (!host().files.file_exists(file)) return {};
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    failure = !error && size > most_file_bytes
                  ? fmt::format("larger than {} bytes", most_file_bytes)
                  : "the system refuses to read it";
  } else if (text->empty()) {
    return {};
  } else if (std::optional<Value> value = from_json(*text, failure)) {
    failure = shape_fault(*value);
    if (failure.empty()) return *std::move(value);
  }
  set_aside(file, failure);
  return {};
}

// The text of the file; what JSON cannot say (a cycle, a function, tables nested too deeply), or
// more than the file may hold, is a ScriptError.
std::string file_text(const Value& content) {
  std::string text = to_json(content);
  if (text.size() > most_file_bytes)
    throw ScriptError(fmt::format("it would be larger than {} bytes", most_file_bytes));
  return text;
}

bool write_text(const fs::path& name, const std::string& text) {
  const fs::path file = full_path(name);
  if (global().held.contains(file)) {
    Log(LogType::ERROR, {fmt::format("Error! {} is not written: the unreadable file there is kept",
                                     file.string())});
    return false;
  }
  if (host().files.write(file, text)) return true;
  Log(LogType::ERROR,
      {fmt::format("Error! Cannot write {}: the file is not writable", file.string())});
  return false;
}

// The file's text. A value that cannot be said fails the write like a full disk: it is logged, and
// the file stays as it was.
std::optional<std::string> text_for(const fs::path& name, const Value& content) {
  try {
    return file_text(content);
  } catch (const ScriptError& error) {
    Log(LogType::ERROR,
        {fmt::format("Error! Cannot write {}: {}", full_path(name).string(), error.what())});
    return std::nullopt;
  }
}

void write_config() {
  if (const auto text = text_for(config_file, global().config))
    std::ignore = write_text(config_file, *text);
}

// A value that the file could not hold would fail every later write of it, so it is refused here,
// where the caller can be told. `outer` counts the tables that hold the holder in globalsave.json.
bool refused(const Table& holder, const Value& key, const Value& value, std::size_t outer) {
  try {
    for (const auto& [other, ignored] : holder.fields()) {
      if (other != key && other.to_text() == key.to_text())
        throw ScriptError("another key reads " + key.to_text());
    }
    Value probe = make_record({{key, value}});
    for (std::size_t level = 0; level < outer; ++level) probe = make_list({probe});
    if (to_json(probe).size() + global().global_bytes > most_file_bytes)
      throw ScriptError(fmt::format("the file would be larger than {} bytes", most_file_bytes));
    return false;
  } catch (const ScriptError& error) {
    Log(LogType::ERROR,
        {fmt::format("Error! {} is not set, since globalsave.json cannot hold it: {}",
                     key.to_text(), error.what())});
    return true;
  }
}

// The key of the other kind that JSON writes alike: "2" for 2, and 2 for "2".
Value twin_of(const Value& key) {
  if (key.is_integer()) return std::to_string(key.as_integer());
  if (!key.is_text()) return {};
  std::int64_t number = 0;
  const std::string_view text = key.as_text();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || std::to_string(number) != text)
    return {};
  return number;
}

// The table under the key, made empty where the holder has none. A list read back from a file
// that held it as an object has its records under texts: they are taken over, since the two keys
// would be written alike and no write of the file could succeed.
TableRef made(Table& holder, const Value& key) {
  if (const Value twin = twin_of(key); !twin.is_nothing()) {
    if (!holder.raw_get(key).is_table()) holder.raw_set(key, holder.raw_get(twin));
    holder.raw_set(twin, Value());
  }
  if (!holder.raw_get(key).is_table()) holder.raw_set(key, Table::make());
  return holder.raw_get(key).as_table();
}

}  // namespace

void ClearGlobalSave() {
  global().info = defaults();
  global().global_bytes = 0;
}

bool InitSaveInfo() {
  ClearGlobalSave();
  host().files.remove_abandoned_temporaries(GetSavePath(global_file));
  const Value file = read_ours(GetSavePath(global_file), global_file_fault);
  if (file.is_nothing()) return false;
  if (file["version"] != version()) {
    print({"Version is not same!!!"});
    return false;
  }
  for (const auto& [key, value] : file["global"].as_table()->fields()) {
    global().info->raw_set(key, value);
  }
  std::error_code unknown;
  global().global_bytes = fs::file_size(full_path(GetSavePath(global_file)), unknown);
  if (unknown) global().global_bytes = 0;
  return true;
}

bool SaveGlobalInfo() {
  const std::filesystem::path file = GetSavePath(global_file);
  const auto text =
      text_for(file, make_record({{"version", version()}, {"global", global().info}}));
  if (!text) return false;
  global().global_bytes = text->size();
  return write_text(file, *text);
}

Value GetGlobalValue(const Value& key) {
  return key.is_nothing() ? Value() : global().info->raw_get(key);
}

void SetGlobalValue(const Value& key, Value value) {
  if (key.is_nothing() || refused(*global().info, key, value, 1)) return;
  global().info->raw_set(key, std::move(value));
}

TableRef GlobalSaveRecord(const Value& script_id, const Value& slot) {
  const auto number = slot.is_number() ? slot.exact_integer() : std::nullopt;
  if (script_id.is_nothing() || !number || *number < 1 || *number > slots_per_script)
    return nullptr;
  // Only what is missing is made: a script's list holds the summaries of its other slots too.
  const TableRef scripts = made(*global().info, slot_summaries);
  const std::string script =
      script_id.is_number() ? std::to_string(script_id.as_integer()) : script_id.to_text();
  const TableRef slots = made(*scripts, script);
  for (std::int64_t each = 1; each <= slots_per_script; ++each) made(*slots, each);
  return slots->raw_get(*number).as_table();
}

void SetGlobalSaveInfo(const Value& script_id, const Value& slot, const Value& key, Value value) {
  const TableRef record = key.is_nothing() ? nullptr : GlobalSaveRecord(script_id, slot);
  if (!record) return log({"[GFSave]->Error,SetGlobalSaveInfo Error!"});
  // The record lies in the file under the file, "global", the summaries, the script and its list.
  if (refused(*record, key, value, 5)) return;
  record->raw_set(key, std::move(value));
}

TableRef global_save_info() { return global().info; }

void Init_GlobalConfig() {
  const auto& module = save_host().static_config;
  global().static_config = module ? module() : Value();
  global().config = Table::make();
  MakeDirIfNotExist("save");
  MakeDirIfNotExist("save/config");
  host().files.remove_abandoned_temporaries(config_file);
  const Value file = read_ours(config_file, config_fault);
  if (file.is_table()) global().config = file.as_table();
  write_config();
}

Value static_config() { return global().static_config; }

Value GetConfig(const Value& key) {
  return key.is_nothing() ? Value() : global().config->raw_get(key);
}

void SetConfig(const Value& key, Value value) {
  Table& config = *global().config;
  const Value before = config.raw_get(key);
  config.raw_set(key, std::move(value));
  std::string text;
  try {
    text = file_text(global().config);
  } catch (const ScriptError& error) {
    config.raw_set(key, before);
    return Log(LogType::ERROR, {fmt::format("Error! {} is not set, since config.json cannot hold "
                                            "it: {}",
                                            key.to_text(), error.what())});
  }
  std::ignore = write_text(config_file, text);
}

}  // namespace lanchuan::GF
