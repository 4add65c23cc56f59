#include "script/01_data/save_slots.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "framework/log/log.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/save/snapshot.hpp"
#include "framework/store/copies.hpp"
#include "platform/host/compression.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/views/game_record.hpp"

namespace lanchuan {
namespace {

// A file may be forged, so all of this reads only held fields: a behaviour could run a program.

// The fields that play writes, in whichever record they stand. The attributes are whole too.
constexpr std::string_view whole_fields[] = {
    "数量", "修炼层数", "装备加力道", "装备加护体", "需集气", "需内力", "值", "商店", "lv"};
constexpr std::string_view text_fields[] = {
    "名称", "姓名", "姓", "名", "门派", "称号", "主角门派", "当前选择武功类型", "force", "date"};
// A page or a scene shows what these name, or plays it.
constexpr std::string_view resource_fields[] = {"图标", "头像", "当前背景音乐"};

bool is_among(const auto& names, const Value& key) {
  return key.is_text() && std::ranges::count(names, key.as_text()) > 0;
}

template <std::integral T>
bool is_whole(const Value& value) {
  const std::optional<std::int64_t> whole = value.exact_integer();
  return whole && std::in_range<T>(*whole);
}

bool has_sound_types(const Table& record) {
  return std::ranges::all_of(record.fields(), [](const auto& field) {
    const auto& [key, value] = field;
    if (is_among(whole_fields, key) || is_among(names_of(属性{}), key))
      return is_whole<std::int64_t>(value);
    if (is_among(resource_fields, key)) return is_whole<std::uint32_t>(value);
    if (key == "当前音效通道") return is_whole<int>(value);
    if (is_among(text_fields, key)) return value.is_text();
    if (key == "允许剧本事件") return value.is_boolean();
    return !key.is_text() || !key.as_text().starts_with(GF::esc);
  });
}

// Loading runs it, so it must name a scenario of this build and no other program.
bool is_scenario(const Value& spec) {
  if (!spec.is_table() || !has_sound_types(*spec.as_table())) return false;
  const Value& program = spec.as_table()->raw_get(1);
  return spec.as_table()->raw_get("n") == 0 && program.is_text() &&
         program.as_text().starts_with("剧情_") && GF::api().find(program.as_text());
}

TableRef new_heroine() { return GF::QueryStaticByName(GameRecord::id)["主角"].as_table(); }

// What she wears is among the game's own items, and her portrait is one that she could choose.
// She may lack fields, as in a save of an earlier build.
bool is_heroine(const Value& value, const Value& items) {
  if (!value.is_table() || !has_sound_types(*value.as_table())) return false;
  const Table& heroine = *value.as_table();
  const auto is_worn_item = [&](const Value& worn) {
    return worn.is_nothing() ||
           (worn.is_table() && items.is_table() &&
            items.as_table()->raw_get(worn.as_table()->raw_get("name")) == worn);
  };
  const Value& portrait = heroine.raw_get("头像");
  return is_worn_item(heroine.raw_get("武器")) && is_worn_item(heroine.raw_get("防具")) &&
         (portrait.is_nothing() ||
          portrait::is_choosable(ResourceId{static_cast<std::uint32_t>(portrait.as_integer())}));
}

// She reads what she lacks from a new heroine, as a per-game record reads it from its row.
void complete(Table& heroine) {
  for (const auto& [key, value] : new_heroine()->fields()) {
    if (heroine.holds(key)) continue;
    if (!value.is_table()) {
      heroine.raw_set(key, value);
      continue;
    }
    const TableRef copy = Table::make();
    GF::deepCopyInst(value.as_table(), copy);
    heroine.raw_set(key, copy);
  }
}

// Whether a load may adopt the snapshot: all that the load and the first pages follow leads
// somewhere. A snapshot that may has its heroine completed.
bool is_playable(const Value& snapshot) {
  if (!GF::is_usable_snapshot(snapshot)) return false;
  const Table& tables = *snapshot.as_table()->raw_get(1).as_table();
  for (const auto& [table, records] : tables.fields()) {
    for (const auto& [id, record] : records.as_table()->fields()) {
      if (!has_sound_types(*record.as_table())) return false;
    }
  }

  const Value& base = tables.raw_get("o_base");
  if (!base.is_table() || !base.as_table()->holds(GameRecord::id)) return false;
  const Table& game = *base.as_table()->raw_get(GameRecord::id).as_table();
  for (const char* field : {"当前剧本", "下个剧本"}) {
    if (game.holds(field) && !is_scenario(game.raw_get(field))) return false;
  }
  if (!is_heroine(game.raw_get("主角"), tables.raw_get("o_item"))) return false;
  complete(*game.raw_get("主角").as_table());
  return true;
}

SaveSlot slot_from(const std::string& bytes) {
  const SaveSlot damaged{.state = SaveSlot::State::damaged};
  const std::optional<std::string> plain = decompress(bytes);
  const Value value =
      plain ? unpersist(*plain, GF::snapshot_permanents()).value_or(Value()) : Value();
  if (!value.is_table() || !has_sound_types(*value.as_table())) return damaged;

  const Table& record = *value.as_table();
  SaveSlot slot{.state = SaveSlot::State::read, .savedata = record.raw_get("savedata")};
  if (record.holds("savedata") && !is_playable(slot.savedata)) return damaged;
  if (record.holds("lv")) slot.lv = *record.raw_get("lv").exact_integer();
  if (record.holds("force")) slot.force = record.raw_get("force").as_text();
  if (record.holds("date")) slot.date = record.raw_get("date").as_text();
  return slot;
}

std::string local_date() {
  const std::time_t now = GF::host().clock.calendar_time();
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  return {text, std::strftime(text, sizeof text, "%Y.%m.%d  %H:%M:%S", &local)};
}

}  // namespace

std::filesystem::path slot_path(int slot) {
  return GF::GetSavePath(fmt::format("R_QV_{}.sav", slot));
}

SaveSlot read_slot(int slot) {
  const std::filesystem::path path = slot_path(slot);
  // No write of this slot is cut short by now but one of another running game, which its lock
  // keeps; so every other temporary file is one that a killed game left.
  GF::host().files.remove_abandoned_temporaries(path);
  if (!GF::host().files.file_exists(path)) return {};
  // No file larger than any save is read: it shows as damaged.
  return slot_from(GF::host().files.read(path, max_compressed_size).value_or(""));
}

bool write_slot(int slot) try {
  const Heroine heroine = 主角();
  const Value record = make_record({{"name", heroine.姓名()},
                                    {"lv", heroine.等级()},
                                    {"force", heroine.门派()},
                                    {"date", local_date()},
                                    {"savedata", GF::save_ofile()}});
  const std::string bytes = compress(persist(record, GF::snapshot_permanents()));
  // Better to say so now than to replace a good file with one that would not load.
  if (slot_from(bytes).savedata.is_nothing()) throw ScriptError("the game's records are unsound");
  const std::filesystem::path path = slot_path(slot);
  errno = 0;
  if (!GF::host().files.write(path, bytes)) {
    const int failure = errno;
    // The folder says most, since the failing step may have been a later one's.
    const std::string reason =
        GF::host()
            .files.why_not_writable(path.parent_path())
            .value_or(failure ? std::strerror(failure) : "the write did not complete");
    throw ScriptError(fmt::format("{} cannot be written: {}", path.string(), reason));
  }
  return true;
} catch (const ScriptError& error) {
  GF::Log(LogType::ERROR, {fmt::format("slot {} was not saved: {}", slot, error.what())});
  return false;
}

std::optional<UnwritableSlots> unwritable_slots() {
  const std::filesystem::path folder = slot_path(1).parent_path();
  std::optional<std::string> reason = GF::host().files.why_not_writable(folder);
  if (!reason) return std::nullopt;
  return UnwritableSlots{folder, std::move(*reason)};
}

}  // namespace lanchuan
