#include "framework/save/slots.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "framework/actions/actions.hpp"
#include "framework/calls/calls.hpp"
#include "framework/coroutine/error_trap.hpp"
#include "framework/events/programs.hpp"
#include "framework/events/waits.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/save/auto_save.hpp"
#include "framework/save/global_save.hpp"
#include "framework/save/save_flags.hpp"
#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/save/snapshot.hpp"
#include "framework/store/records.hpp"
#include "framework/store/store_state.hpp"
#include "framework/store/transient_store.hpp"
#include "platform/host/compression.hpp"
#include "platform/value/persist.hpp"

namespace lanchuan {
namespace {

constexpr int generations_per_slot = 10;
constexpr std::string_view request_before_battle = "系统_计数式战斗前存档请求";
constexpr std::string_view upgrade = "upgrade";
constexpr std::string_view animations_playing = "动画是否正在播放";
constexpr std::string_view awaiting_animations = "update_等待所有动画结束";

// The places of the game-state tuple.
enum Element : std::int64_t { programs = 1, screens, snapshot, lasting, projdata, quit_save, week };

struct SlotSaves {
  std::optional<std::int64_t> slot;
  std::map<std::string, std::size_t, std::less<>> journal_length_at;
  std::optional<Permanents> writer_permanents;
};

SlotSaves& slots() { return GF::state<SlotSaves>(); }

// The only names that the slot's files may bear: the info's names go into paths.
std::string generation_name(std::int64_t slot, int k) { return fmt::format("{}_{}", slot, k); }

bool is_generation_name(const Value& name, std::int64_t slot) {
  if (!name.is_text()) return false;
  const std::string& text = name.as_text();
  const std::string prefix = std::to_string(slot) + '_';
  return text.size() == prefix.size() + 1 && text.starts_with(prefix) && text.back() >= '0' &&
         text.back() <= '9';
}

// Entries each with a name of the slot's own, none twice, and at most a `main_save` beside them.
bool is_sound_info(const Value& info, std::int64_t slot) {
  if (!info.is_table() || info.as_table()->behaviour()) return false;
  const Table& list = *info.as_table();
  const std::int64_t count = list.raw_length();
  std::set<std::string> names;
  for (const auto& [key, entry] : list.fields()) {
    if (key == Value("main_save")) {
      if (!is_generation_name(entry, slot)) return false;
      continue;
    }
    const auto position = key.is_integer() ? key.exact_integer() : std::nullopt;
    if (!position || *position < 1 || *position > count || !entry.is_table()) return false;
    const Value& name = entry.as_table()->raw_get("name");
    if (!is_generation_name(name, slot) || !names.insert(name.as_text()).second) return false;
  }
  return true;
}

std::vector<TableRef> entries_of(const Table& info) {
  std::vector<TableRef> entries;
  for (std::int64_t i = 1; i <= info.raw_length(); ++i) {
    entries.push_back(info.raw_get(i).as_table());
  }
  return entries;
}

void set_entries(Table& info, const std::vector<TableRef>& entries) {
  const Value main_save = info.raw_get("main_save");
  info.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) info.raw_set(i + 1, entries[i]);
  info.raw_set("main_save", main_save);
}

std::string entry_name(const TableRef& entry) { return entry->raw_get("name").as_text(); }

std::filesystem::path info_path(std::int64_t slot) { return GF::GetSavePath(slot); }
std::filesystem::path generation_path(std::string_view name) {
  return GF::GetSavePath(std::string(name));
}

std::int64_t current_slot() {
  if (!slots().slot) throw ScriptError("no save slot has been chosen");
  return *slots().slot;
}

// Each stops the save or the load with the hook's name, before any file is touched.
Value required_static_config() {
  const Value config = GF::static_config();
  if (!config.is_table() || !config["save_o_listp"].is_text()) {
    throw ScriptError("the host game has handed in no static_config with a save_o_listp");
  }
  return config;
}

void require_program(std::string_view name) {
  if (!GF::api().find(name)) throw ScriptError(fmt::format("there is no program {}", name));
}

void require_writer_hooks() {
  required_static_config();
  if (!GF::save_host().gameMode) throw ScriptError("the host game has handed in no gameMode");
  if (!GF::save_host().req_save) throw ScriptError("the host game has handed in no req_save");
}

Permanents permanents() { return GF::snapshot_permanents(); }

// What a stack-less save can keep of the programs: who runs with what, and what is queued.
Value program_context() {
  const TableRef running = make_list();
  for (const StartRef& start : GF::srED().programs()) {
    running->append(make_record({{"name", start->name},
                                 {"arg", make_list(start->arg)},
                                 {"n", static_cast<std::int64_t>(start->arg.size())}}));
  }
  const TableRef queued = make_list();
  for (const EventRef& event : GF::srED().queue()) {
    queued->append(make_record({{"name", event->name},
                                {"arg", make_list(event->arguments)},
                                {"n", static_cast<std::int64_t>(event->arguments.size())}}));
  }
  return make_record({{"programs", running}, {"events", queued}});
}

// A forged count must not be able to claim the memory.
constexpr std::int64_t most_arguments = 256;

bool is_call_list(const Value& list) {
  if (!list.is_table()) return false;
  return std::ranges::all_of(list.as_table()->fields(), [](const auto& field) {
    const Value& call = field.second;
    return field.first.is_integer() && call.is_table() && call["name"].is_text() &&
           call["arg"].is_table() && call["n"].is_integer() && call["n"].as_integer() >= 0 &&
           call["n"].as_integer() <= most_arguments;
  });
}

bool is_program_context(const Value& context) {
  return context.is_table() && is_call_list(context["programs"]) && is_call_list(context["events"]);
}

ValueList arguments_of(const Value& call) {
  ValueList arguments(static_cast<std::size_t>(call["n"].as_integer()));
  for (std::size_t i = 0; i < arguments.size(); ++i) arguments[i] = call["arg"][i + 1];
  return arguments;
}

void restore_program_context(const Value& context) {
  // With their timers, or a program asleep at the load would wake beside its restarted self.
  for (const std::string& name : GF::get_all_programinfo()) {
    GF::remove_program(name, Timers::remove);
  }
  GF::ClearEventQueue();
  for (const Value& program : context["programs"].as_table()->elements()) {
    const std::string name = program["name"].as_text();
    if (!GF::start_program(name, arguments_of(program))) {
      GF::errorLog({"Error! Cannot start the saved program again: " + name});
    }
  }
  for (const Value& event : context["events"].as_table()->elements()) {
    GF::srED().trig_event(
        std::make_shared<EventRecord>(EventRecord{event["name"].as_text(), arguments_of(event)}),
        false);
  }
}

bool is_lasting_records(const Value& records, const std::string& table) {
  if (records.is_nothing()) return true;
  const TableRef maps = Table::make();
  maps->raw_set(table, records);
  return GF::is_usable_snapshot(make_list({maps, Table::make()}));
}

// The writer makes two shapes: the whole game, and at a playthrough's end only what outlasts it.
// Other bytes may decode as well, and must not pass for a generation that restores nothing.
bool has_a_written_shape(const Table& elements) {
  const bool only_elements = std::ranges::all_of(elements.fields(), [](const auto& field) {
    const auto at = field.first.is_integer() ? field.first.exact_integer() : std::nullopt;
    return at && *at >= programs && *at <= week;
  });
  const auto held = [&](Element at) { return elements.holds(at); };
  const bool whole_game = held(programs) && held(snapshot) && held(projdata);
  const bool playthrough_end =
      !held(programs) && !held(screens) && !held(snapshot) && !held(projdata);
  return only_elements && elements.raw_get(quit_save).is_boolean() &&
         (whole_game || playthrough_end);
}

// Checks every element before any is restored, so that a bad generation changes nothing.
bool is_restorable(const Value& tuple, const std::string& lasting_table) {
  if (!tuple.is_table() || !has_a_written_shape(*tuple.as_table())) return false;
  const Table& elements = *tuple.as_table();
  const auto nothing_or = [&](Element at, auto&& sound) {
    const Value& held = elements.raw_get(at);
    return held.is_nothing() || sound(held);
  };
  return nothing_or(programs, is_program_context) &&
         nothing_or(screens, [](const Value& held) { return held.is_table(); }) &&
         nothing_or(snapshot, GF::is_usable_snapshot) &&
         is_lasting_records(elements.raw_get(lasting), lasting_table) &&
         nothing_or(projdata, [](const Value& held) { return held.is_table(); });
}

void verify_newest(std::int64_t slot) { GF::Save(slot, true); }

void put_back(Table& info, const Table::Fields& fields) {
  info.clear();
  for (const auto& [key, value] : fields) info.raw_set(key, value);
}

// The info changes on disk before the file goes, so that no generation that it lists has lost its
// file. False, with the info as it was, if the info could not be changed.
bool drop_generation(std::int64_t slot, std::string_view name, const TableRef& info) {
  std::vector<TableRef> entries = entries_of(*info);
  const auto found = std::ranges::find(entries, name, entry_name);
  if (found == entries.end()) return true;
  const Table::Fields before = info->fields();
  entries.erase(found);
  set_entries(*info, entries);
  if (!entries.empty() && info->raw_get("main_save") == Value(name)) {
    info->raw_set("main_save", entries.front()->raw_get("name"));
  }
  const std::filesystem::path info_file = info_path(slot);
  const bool listed_no_more = entries.empty() ? GF::host().files.remove(info_file) ||
                                                    !GF::host().files.file_exists(info_file)
                                              : GF::WriteSaveInfo(slot, info);
  if (!listed_no_more) {
    put_back(*info, before);
    return false;
  }
  GF::host().files.remove(generation_path(name));
  return true;
}

// The files that the slot's writes make, whose temporaries a killed write may leave.
std::vector<std::filesystem::path> files_of(std::int64_t slot) {
  std::vector<std::filesystem::path> files{info_path(slot)};
  for (int k = 0; k < generations_per_slot; ++k)
    files.push_back(generation_path(generation_name(slot, k)));
  return files;
}

// An entry whose file is missing was made by a save that never wrote it, or its file was removed
// by hand. Listed, it would hold a place of the ten and push out a generation that can be loaded.
void drop_entries_without_files(Table& info) {
  std::vector<TableRef> entries = entries_of(info);
  std::set<std::string> dropped;
  std::erase_if(entries, [&dropped](const TableRef& entry) {
    const std::string name = entry_name(entry);
    if (GF::host().files.file_exists(generation_path(name))) return false;
    dropped.insert(name);
    return true;
  });
  if (dropped.empty()) return;
  set_entries(info, entries);
  const Value& main_save = info.raw_get("main_save");
  if (main_save.is_text() && dropped.contains(main_save.as_text())) {
    info.raw_set("main_save", entries.empty() ? Value() : entries.front()->raw_get("name"));
  }
}

// A file of a name that the info does not list belongs to a generation that was deleted or pushed
// out, or whose save was cut short, by a kill before the file went. Entered under its old content,
// it would load a game that the player had left. It goes only once the info is known to take the
// new entry, so that a save that cannot be listed touches no file. False if it stays.
bool remove_unlisted_file(std::int64_t slot, std::string_view name, const TableRef& info) {
  const std::filesystem::path path = generation_path(name);
  if (!GF::host().files.file_exists(path)) return true;
  if (!GF::WriteSaveInfo(slot, info)) return false;
  if (GF::host().files.remove(path)) return true;
  GF::errorLog({"Error! Cannot remove the old save file: " + std::string(name)});
  return false;
}

// The whole generation, compressed; the host game's part is asked here, and may fail.
std::string generation_bytes() {
  SlotSaves& saves = slots();
  if (!saves.writer_permanents) saves.writer_permanents = permanents();
  const std::string lasting_table = required_static_config()["save_o_listp"].as_text();
  require_writer_hooks();

  const Value ended = GF::save_host().gameMode();
  const bool playthrough_ended =
      ended.is_number() && ended.as_number() >= 1 && ended.as_number() <= 4;
  const TableRef tuple = Table::make();
  tuple->raw_set(lasting, GF::save_ofile(lasting_table));
  tuple->raw_set(quit_save, GF::GetQuitSave());
  tuple->raw_set(week, GF::static_config()["week_ver"]);
  if (!playthrough_ended) {
    tuple->raw_set(programs, program_context());
    if (GF::save_host().save_ui) tuple->raw_set(screens, GF::save_host().save_ui());
    tuple->raw_set(snapshot, GF::save_ofile());
    tuple->raw_set(projdata, Runtime::current().projdata);
  }

  return compress(persist(tuple, *saves.writer_permanents));
}

bool write_generation(std::string_view name, const std::string& bytes) {
  if (!GF::host().files.write(generation_path(name), bytes)) return false;
  GF::save_host().req_save(bytes);
  GF::SaveGlobalInfo();
  slots().journal_length_at[std::string(name)] = GF::journal().mainThreadEventList.size();
  return true;
}

}  // namespace

void load_slot_saves() {
  AutoSave& save = GF::auto_save();
  // The step runs outside every coroutine, so a failure is reported here and the frame goes on.
  save.save_slot = [] {
    GF::run_callback([] {
      require_program(animations_playing);
      GF::Save();
    });
  };
  save.verify_slot = [] { GF::run_callback([] { verify_newest(current_slot()); }); };
}

namespace GF {

SaveHost& save_host() { return state<SaveHost>(); }

std::optional<std::int64_t> GetCurSaveIdx() { return slots().slot; }

void SetCurSaveIdx(const Value& slot) {
  const Value number = slot.is_text() ? parse_number(slot.as_text()) : slot;
  if (const auto whole = number.is_number() ? number.exact_integer() : std::nullopt) {
    slots().slot = whole;
  }
}

void Save(std::optional<std::int64_t> slot_given, bool verified) {
  if (has_misc() && misc()["nosave"].is_true()) return;
  const std::int64_t slot = slot_given ? *slot_given : current_slot();
  const TableRef info = GetSaveInfo(slot);

  if (verified) {
    if (info->raw_length() == 0) return;
    const TableRef newest = info->raw_get(1).as_table();
    newest->raw_set("verified", true);
    info->raw_set("main_save", newest->raw_get("name"));
    WriteSaveInfo(slot, info);
    return;
  }

  require_writer_hooks();
  // Everything that the host game's part may fail at comes before any file changes.
  const std::string bytes = generation_bytes();
  AutoSave& request = auto_save();
  const auto fill = [&request](const TableRef& entry) {
    if (!request.extra_data.is_table()) return;
    for (const auto& [key, value] : request.extra_data.as_table()->fields()) {
      if (key != Value("name") && key != Value("verified")) entry->raw_set(key, value);
    }
  };
  const Table::Fields before = info->fields();
  const auto nothing_saved = [&] {
    put_back(*info, before);
    errorLog(
        {fmt::format("Error! Nothing was saved in slot {}: its info cannot be written", slot)});
  };

  // With ten listed, the new generation takes the oldest's name, and its file takes the place of
  // the oldest's in one step: the oldest stays until the new one is written. Until then no entry
  // lists that name, so that its old content never passes for the new.
  const bool replaces_oldest = info->raw_length() >= generations_per_slot;
  std::string name;
  if (replaces_oldest) {
    name = entry_name(info->raw_get(info->raw_length()).as_table());
    std::vector<TableRef> entries = entries_of(*info);
    entries.pop_back();
    set_entries(*info, entries);
    if (!WriteSaveInfo(slot, info)) return nothing_saved();
  } else {
    const std::optional<std::string> next = GetSaveName(slot, info);
    // Without its entry in the info, a load would never find the generation.
    if (!next) return nothing_saved();
    name = *next;
    fill(info->raw_get(1).as_table());
  }
  request.extra_data = {};
  request.verify_save = false;

  // A generation that did not reach its file leaves the slot as it was.
  if (!write_generation(name, bytes)) {
    errorLog({"Error! Cannot write save file: " + name});
    put_back(*info, before);
    WriteSaveInfo(slot, info);
    return;
  }
  if (replaces_oldest) {
    const TableRef entry = make_record({{"name", name}, {"verified", false}});
    fill(entry);
    std::vector<TableRef> entries = entries_of(*info);
    entries.insert(entries.begin(), entry);
    set_entries(*info, entries);
  }
  info->raw_set("main_save", name);
  WriteSaveInfo(slot, info);
  verify_newest(slot);
}

bool Load(std::int64_t script_id, std::int64_t slot, const Value& wanted_fields) {
  SetCurScript(script_id);
  const TableRef info = GetSaveInfo(slot);
  slots().slot = slot;
  if (info->raw_length() == 0) {
    errorLog({"Error! Attempt to load nonexistent save file: " + std::to_string(slot)});
    return false;
  }
  const auto has_wanted = [&](const TableRef& entry) {
    if (!wanted_fields.is_table()) return true;
    return std::ranges::all_of(wanted_fields.as_table()->fields(), [&](const auto& field) {
      return entry->raw_get(field.first) == field.second;
    });
  };
  for (const TableRef& entry : entries_of(*info)) {
    if (!has_wanted(entry) || !LoadSaveFile(entry_name(entry))) continue;
    LoadEventFile(entry_name(entry));
    return true;
  }
  return false;
}

TableRef GetSaveInfo(std::int64_t slot) {
  const std::filesystem::path path = info_path(slot);
  // No write of the slot's files is cut short by now but one of another running game, which its
  // lock keeps; so every other temporary of theirs is one that a killed write left.
  host().files.remove_abandoned_temporaries(files_of(slot));
  if (!host().files.file_exists(path)) return Table::make();
  std::string failure = "the info file cannot be read";
  const std::optional<std::string> bytes = host().files.read(path);
  const std::optional<std::string> text = bytes ? decompress(*bytes) : std::nullopt;
  if (bytes && !text) failure = "the info file is damaged";
  const std::optional<Value> info = text ? unpersist(*text, {}, &failure) : std::nullopt;
  if (info && is_sound_info(*info, slot)) {
    drop_entries_without_files(*info->as_table());
    return info->as_table();
  }
  if (info) failure = "the info file names files that are not the slot's";
  log({"[GFSave]->", failure, slot});
  return RecoverSaveInfo(slot);
}

TableRef RecoverSaveInfo(std::int64_t slot) {
  std::vector<std::pair<std::uintmax_t, TableRef>> found;
  for (int k = 0; k < generations_per_slot; ++k) {
    const std::string name = generation_name(slot, k);
    std::error_code failed;
    const std::uintmax_t length = std::filesystem::file_size(generation_path(name), failed);
    if (failed) continue;
    const TableRef entry = make_record(
        {{"name", name}, {"verified", true}, {"len", static_cast<std::int64_t>(length)}});
    const auto before =
        std::ranges::find_if(found, [&](const auto& e) { return e.first < length; });
    found.insert(before, {length, entry});
  }
  const TableRef info = Table::make();
  for (std::size_t i = 0; i < found.size(); ++i) info->raw_set(i + 1, found[i].second);
  WriteSaveInfo(slot, info);
  return info;
}

bool WriteSaveInfo(std::int64_t slot, const Value& info) {
  if (!info.is_table()) {
    errorLog({"Error! Attempt to write empty save info file: " + std::to_string(slot)});
    return false;
  }
  if (!host().files.write(info_path(slot), compress(persist(info)))) {
    errorLog({"Error! Cannot write save info file: " + std::to_string(slot)});
    return false;
  }
  return true;
}

void DeleteSaveInfo(std::int64_t slot) { host().files.remove(info_path(slot)); }

std::optional<std::string> GetSaveName(std::int64_t slot, TableRef info) {
  if (!info) info = GetSaveInfo(slot);
  std::string name;
  if (info->raw_length() >= generations_per_slot) {
    name = entry_name(info->raw_get(info->raw_length()).as_table());
    if (!drop_generation(slot, name, info)) return std::nullopt;
  } else {
    // The lowest name not listed: after a deletion in the middle, the count may name a listed one.
    std::set<std::string> listed;
    for (const TableRef& entry : entries_of(*info)) listed.insert(entry_name(entry));
    for (int k = 0; name.empty(); ++k) {
      if (!listed.contains(generation_name(slot, k))) name = generation_name(slot, k);
    }
  }
  if (!remove_unlisted_file(slot, name, info)) return std::nullopt;
  const Table::Fields before = info->fields();
  std::vector<TableRef> entries = entries_of(*info);
  entries.insert(entries.begin(), make_record({{"name", name}, {"verified", false}}));
  set_entries(*info, entries);
  if (!WriteSaveInfo(slot, info)) {
    put_back(*info, before);
    return std::nullopt;
  }
  return name;
}

void DeleteSave(std::int64_t slot, std::string_view name, TableRef info) {
  if (!info) info = GetSaveInfo(slot);
  std::ignore = drop_generation(slot, name, info);
}

void FullDeleteSave(std::int64_t slot) {
  const TableRef info = GetSaveInfo(slot);
  // The info goes first, so that it lists no generation whose file has gone, and at once: an info
  // written again after each generation could fail and keep them all.
  DeleteSaveInfo(slot);
  const std::vector<TableRef> entries = entries_of(*info);
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    host().files.remove(generation_path(entry_name(*entry)));
  }
  if (const TableRef summary = GlobalSaveRecord(GetCurScript(), slot)) summary->clear();
  SaveGlobalInfo();
  trig_event("save_delete", slot);
}

bool WriteSaveFile(std::string_view name) { return write_generation(name, generation_bytes()); }

bool LoadSaveFile(std::string_view name) {
  SetQuitSave(true);
  const std::optional<std::string> bytes = host().files.read(generation_path(name));
  if (!bytes) {
    errorLog({"Error! Attempt to load nonexistent save file: " + std::string(name)});
    return false;
  }
  const bool restored = LoadBuff(*bytes);
  InitSaveInfo();
  ClearEventQueue();
  const Value slot = slots().slot ? Value(*slots().slot) : Value();
  trig_event("loaded", slot);
  trig_event("saved", slot);
  trig_event("extrasaved");
  trig_event("所有动画播放结束");
  trig_event("界面_关闭月度演化");
  return restored;
}

bool LoadBuff(std::string_view bytes) {
  const Permanents reader = permanents();
  const std::string lasting_table = required_static_config()["save_o_listp"].as_text();
  require_program(upgrade);
  if (!act().find(awaiting_animations)) {
    throw ScriptError(fmt::format("there is no action {}", awaiting_animations));
  }

  std::string failure = "the generation is damaged";
  const std::optional<std::string> text = decompress(bytes);
  const std::optional<Value> tuple = text ? unpersist(*text, reader, &failure) : std::nullopt;
  if (tuple && !is_restorable(*tuple, lasting_table)) failure = "the generation is not one";
  if (!tuple || !is_restorable(*tuple, lasting_table)) {
    log({"[GFSave]->", failure});
    return false;
  }

  const Table& elements = *tuple->as_table();
  if (const Value& held = elements.raw_get(projdata); held.is_table()) {
    Runtime::current().projdata = held.as_table();
  }
  if (const Value& held = elements.raw_get(programs); held.is_table()) {
    restore_program_context(held);
  }
  SetQuitSave(elements.raw_get(quit_save).is_true());
  if (const Value& held = elements.raw_get(snapshot); held.is_table()) {
    std::ignore = load_ofile(held);
  }
  load_ofile_single(lasting_table, elements.raw_get(lasting));
  if (const Value& held = elements.raw_get(screens); held.is_table() && save_host().load_ui) {
    save_host().load_ui(held.as_table());
  }
  call(upgrade, elements.raw_get(week));
  return true;
}

void LoadEventFile(std::string_view name) {
  const double began = host().clock.processor_time();
  EventJournal& journal = GF::journal();
  journal.needLoadEventFile = false;
  SetCanSave(false);

  std::vector<ValueList>& events = journal.mainThreadEventList;
  const auto recorded = slots().journal_length_at.find(name);
  const std::size_t start =
      std::min(recorded == slots().journal_length_at.end() ? std::size_t{0} : recorded->second,
               events.size());
  std::size_t cut = start;
  for (std::size_t i = events.size(); i > start; --i) {
    if (events[i - 1].front() == Value(request_before_battle)) {
      cut = i - 1;
      break;
    }
  }
  events.erase(events.begin() + static_cast<std::ptrdiff_t>(cut), events.end());

  double time = 30;
  for (std::size_t i = start; i < events.size(); ++i) {
    const ValueList entry = events[i];
    if (entry.front() == Value(request_before_battle)) continue;
    ValueList arguments;
    for (std::size_t a = 1; a < entry.size(); ++a) {
      const Value record = entry[a].is_number() ? QueryName(entry[a]) : Value();
      arguments.push_back(record.is_nothing() ? entry[a] : record);
    }
    trig_event_with(entry.front().as_text(), arguments);
    main(1);
    while ((!IsEventQueueEmpty() || FindAction(awaiting_animations)) && IsMonoWaitEmpty()) {
      main(time);
      time += 300;
    }
  }

  journal.needLoadEventFile = true;
  SetCanSave(true);
  print({fmt::format("事件读档耗时：{}", host().clock.processor_time() - began)});
}

void NewSave(std::int64_t script_id, std::int64_t slot) {
  misc().set("quit_save", true);
  SetCurScript(script_id);
  slots().slot = slot;
}

void ResetSave() {
  for (auto& [name, table] : state<Store>().tables) {
    if (name.starts_with("o_")) table.forget_module();
  }
}

const std::map<std::string, std::size_t, std::less<>>& EventSaveName() {
  return slots().journal_length_at;
}

void load_ofile_single(std::string_view table, const Value& records) {
  if (records.is_nothing()) return;
  StoredTable& stored = state<Store>().named(table);
  stored.initialise();
  state<Store>().newinst_cache->raw_set(table, records);
  stored.adopt(records.as_table(), nullptr);
}

}  // namespace GF
}  // namespace lanchuan
