/*
 * Keeps two tables in the runtime's state and mirrors each in a JSON file: the info shared by all
 * saves, and this installation's settings. Changes to the info stay in memory until
 * `SaveGlobalInfo`, whereas `SetConfig` writes its file at once. `Init_GlobalConfig` has to run
 * before the info is read or written, because the version that the info file is stamped with and
 * checked against comes from the configuration module loaded there.
 */
#include "framework/save/global_save.hpp"

#include <filesystem>

#include <fmt/format.h>

#include "framework/calls/frames.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "platform/value/json.hpp"

namespace lanchuan::GF {
namespace {

constexpr std::string_view global_file = "/../globalsave.json";
constexpr std::string_view config_file = "save/config/config.json";
constexpr std::string_view slot_summaries = "存档信息";
constexpr std::int64_t slots_per_script = 4;

struct GlobalSave {
  TableRef info = Table::make();
  TableRef config = Table::make();
  Value static_config;
};

GlobalSave& global() { return state<GlobalSave>(); }

Value version() { return static_config().is_table() ? static_config()["Version"] : Value(); }

// Made anew at each call, since the tables are later changed in place; a shared set would carry a
// player's values through a reset.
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

// Nothing where the text is empty or not JSON; the latter is worth a line, since the defaults will
// then replace what the player had.
Value decoded(const std::optional<std::string>& text, std::string_view file) {
  if (!text || text->empty()) return {};
  std::optional<Value> value = from_json(*text);
  if (!value)
    Log(LogType::ERROR, {fmt::format("Error! {} is not JSON; the defaults stand",
                                     std::filesystem::path(file).filename().string())});
  return value.value_or(Value());
}

// A value that JSON cannot say (a cycle, a function, tables nested too deeply) fails the write
// like a full disk: the file stays as it was.
bool write_json(const std::filesystem::path& path, const Value& content) {
  // Stands for a write that answered false; a `ScriptError` puts its own message here instead, and
  // both end in the same log line.
  std::string failure = "the file is not writable";
  try {
    if (host().files.write(path, to_json(content))) return true;
  } catch (const ScriptError& error) {
    failure = error.what();
  }
  Log(LogType::ERROR,
      {fmt::format("Error! Cannot write {}: {}", path.filename().string(), failure)});
  return false;
}

void write_config() { std::ignore = write_json(host().files.path(config_file), global().config); }

// The table under the key, made empty where the holder has none.
TableRef made(Table& holder, const Value& key) {
  // Anything other than a table under the key is replaced as well, so the caller can count on
  // getting a table.
  if (!holder.raw_get(key).is_table()) holder.raw_set(key, Table::make());
  return holder.raw_get(key).as_table();
}

}  // namespace

void ClearGlobalSave() { global().info = defaults(); }

bool InitSaveInfo() {
  ClearGlobalSave();
  host().files.remove_abandoned_temporaries(GetSavePath(global_file));
  const Value file = decoded(host().files.read(GetSavePath(global_file)), global_file);
  if (!file.is_table()) return false;
  // Compared before any value is taken over, so a mismatch leaves exactly the defaults set above.
  if (file["version"] != version()) {
    print({"Version is not same!!!"});
    return false;
  }
  if (!file["global"].is_table()) return false;
  // Taken over key by key, so a key that the file lacks keeps its default: without `金元宝` in the
  // file it stays 200. A table from the file replaces the default table whole; the two are not
  // merged.
  for (const auto& [key, value] : file["global"].as_table()->fields()) {
    global().info->raw_set(key, value);
  }
  return true;
}

bool SaveGlobalInfo() {
  return write_json(GetSavePath(global_file),
                    make_record({{"version", version()}, {"global", global().info}}));
}

Value GetGlobalValue(const Value& key) {
  return key.is_nothing() ? Value() : global().info->raw_get(key);
}

void SetGlobalValue(const Value& key, Value value) {
  if (!key.is_nothing()) global().info->raw_set(key, std::move(value));
}

TableRef GlobalSaveRecord(const Value& script_id, const Value& slot) {
  const auto number = slot.is_number() ? slot.exact_integer() : std::nullopt;
  // Checked before anything is made, so slot 0 or 5 returns null and leaves no empty records
  // behind.
  if (script_id.is_nothing() || !number || *number < 1 || *number > slots_per_script)
    return nullptr;
  // Only what is missing is made: a script's list holds the summaries of its other slots too.
  const TableRef scripts = made(*global().info, slot_summaries);
  // JSON object keys are text, so script 7 is filed under "7" and finds the same list after a
  // reload.
  const std::string script =
      script_id.is_number() ? std::to_string(script_id.as_integer()) : script_id.to_text();
  const TableRef slots = made(*scripts, script);
  // Asking for slot 3 of a new script makes records 1, 2 and 4 too, so the list has no gaps.
  for (std::int64_t each = 1; each <= slots_per_script; ++each) made(*slots, each);
  return slots->raw_get(*number).as_table();
}

void SetGlobalSaveInfo(const Value& script_id, const Value& slot, const Value& key, Value value) {
  const TableRef record = key.is_nothing() ? nullptr : GlobalSaveRecord(script_id, slot);
  if (!record) return log({"[GFSave]->Error,SetGlobalSaveInfo Error!"});
  record->raw_set(key, std::move(value));
}

// A reset puts a new table in place, so a reference kept from before `ClearGlobalSave` or
// `InitSaveInfo` no longer shows the live info.
TableRef global_save_info() { return global().info; }

void Init_GlobalConfig() {
  const auto& module = save_host().static_config;
  global().static_config = module ? module() : Value();
  global().config = Table::make();
  MakeDirIfNotExist("save");
  MakeDirIfNotExist("save/config");
  host().files.remove_abandoned_temporaries(config_file);
  const Value file = decoded(host().files.read(config_file), config_file);
  if (file.is_table()) global().config = file.as_table();
  write_config();
}

Value static_config() { return global().static_config; }

Value GetConfig(const Value& key) {
  return key.is_nothing() ? Value() : global().config->raw_get(key);
}

void SetConfig(const Value& key, Value value) {
  global().config->raw_set(key, std::move(value));
  write_config();
}

}  // namespace lanchuan::GF
