#include "script/01_data/save_slots.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <set>

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "framework/log/log.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/save/snapshot.hpp"
#include "framework/store/copies.hpp"
#include "framework/store/lazy_reference.hpp"
#include "framework/store/store_state.hpp"
#include "platform/host/compression.hpp"
#include "platform/value/persist.hpp"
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
// Names and dates run to a few characters, and a page lays out every one of them at each frame.
constexpr std::size_t longest_text = 256;
// A page or a scene shows what these name, or plays it.
constexpr std::string_view resource_fields[] = {"图标", "头像", "当前背景音乐"};

// A game that has made every record of every table saves under 200 tables and 1000 fields, nested
// 5 deep. These bound what a forged file can cost to read, well before its bytes' bound does.
constexpr PersistBounds slot_bounds{.fields = 40'000, .tables = 8'000, .depth = 32};

bool is_among(const auto& names, const Value& key) {
  return key.is_text() && std::ranges::count(names, key.as_text()) > 0;
}

template <std::integral T>
bool is_whole(const Value& value) {
  const std::optional<std::int64_t> whole = value.exact_integer();
  return whole && std::in_range<T>(*whole);
}

template <class Enumeration>
bool is_member(const Value& value) {
  return value.is_text() && member_named<Enumeration>(value.as_text());
}

// Far beyond what any game reaches, and small enough that a sum or a product of two such numbers
// stays well within 64 bits.
constexpr std::int64_t vast = 1'000'000'000;

struct Range {
  std::int64_t least = -vast;
  std::int64_t most = vast;
};

bool is_within(const Value& value, Range range) {
  const std::optional<std::int64_t> whole = value.exact_integer();
  return whole && *whole >= range.least && *whole <= range.most;
}

// A count may fall below 0 where a scene takes more than she has; a scripture has its layers, and
// no item, bought or forged, adds more than a few hundred.
Range range_of(const Value& key) {
  if (key == "修炼层数") return {0, scripture_layers};
  if (key == "装备加力道" || key == "装备加护体") return {0, 1000};
  return {};
}

bool has_sound_types(const Table& record) {
  return std::ranges::all_of(record.fields(), [](const auto& field) {
    const auto& [key, value] = field;
    if (is_among(whole_fields, key) || is_among(names_of(属性{}), key))
      return is_within(value, range_of(key));
    if (is_among(resource_fields, key)) return is_whole<std::uint32_t>(value);
    if (key == "当前音效通道") return is_whole<int>(value);
    if (is_among(text_fields, key))
      return value.is_text() && value.as_text().size() <= longest_text;
    if (key == "允许剧本事件") return value.is_boolean();
    // The pages sort items and styles by these.
    if (key == "类型") return is_member<物品类型>(value);
    if (key == "效果类型") return is_member<效果类型>(value);
    return !key.is_text() || !key.as_text().starts_with(GF::esc);
  });
}

// What a field must hold for whoever reads it as the row's: a nested record wherever the row
// holds a table or refers to a record, and elsewhere a value of the row's kind.
enum class Kind { any, table, boolean, whole, number, text };

Kind kind_in(const Table& row, const Value& key) {
  const Value& held = row.raw_get(key);
  if (held.is_nothing()) return row.raw_get(GF::escaped(key)).is_number() ? Kind::table : Kind::any;
  if (held.is_table()) return Kind::table;
  if (held.is_boolean()) return Kind::boolean;
  if (held.is_integer()) return Kind::whole;
  if (held.is_number()) return Kind::number;
  return held.is_text() ? Kind::text : Kind::any;
}

bool is_of(const Value& value, Kind kind) {
  switch (kind) {
    case Kind::any: return true;
    case Kind::table: return value.is_table();
    case Kind::boolean: return value.is_boolean();
    case Kind::whole: return value.exact_integer().has_value();
    case Kind::number: return value.is_number();
    case Kind::text: return value.is_text();
  }
  return false;
}

// A record, its own copies of the row's nested tables and the tables in those that the row has
// too, to the last leaf. Each table is looked at once, however the copies refer to each other.
bool is_like_its_row(const Table& record, const Table& row, std::set<const Table*>& seen) {
  std::vector<std::pair<const Table*, const Table*>> waiting{{&record, &row}};
  while (!waiting.empty()) {
    const auto [copy, its_row] = waiting.back();
    waiting.pop_back();
    if (!seen.insert(copy).second) continue;
    for (const auto& [key, value] : copy->fields()) {
      if (!is_of(value, kind_in(*its_row, key))) return false;
      const Value& row_value = its_row->raw_get(key);
      if (value.is_table() && row_value.is_table()) {
        waiting.emplace_back(value.as_table().get(), row_value.as_table().get());
      }
    }
  }
  return true;
}

// Loading runs it, so it must name a scenario of this build and no other program.
bool is_scenario(const Value& spec) {
  if (!spec.is_table() || !has_sound_types(*spec.as_table())) return false;
  const Value& program = spec.as_table()->raw_get(1);
  return spec.as_table()->raw_get("n") == 0 && program.is_text() &&
         program.as_text().starts_with("剧情_") && GF::api().find(program.as_text());
}

TableRef new_heroine() { return GF::QueryStaticByName(GameRecord::id)["主角"].as_table(); }

// No change takes an attribute below 0 or past its limit, and those without one grow by a step at a
// time. Her life and inner force may stand above their maxima, never above the maxima's limits.
Range range_of_attribute(std::string_view name) {
  const Value limit = GF::QueryStaticByName(GameRecord::id).as_table()->raw_get("属性上限")[name];
  return {0, limit.exact_integer().value_or(vast)};
}

bool has_reachable_attributes(const Table& heroine) {
  return std::ranges::all_of(heroine.fields(), [](const auto& field) {
    const auto& [key, value] = field;
    return !is_among(names_of(属性{}), key) || is_within(value, range_of_attribute(key.as_text()));
  });
}

// What she wears is among the game's own items, and her portrait is one that she could choose.
// She may lack fields, as in a save of an earlier build.
bool is_heroine(const Value& value, const Value& items) {
  if (!value.is_table() || !has_sound_types(*value.as_table())) return false;
  const Table& heroine = *value.as_table();
  if (!has_reachable_attributes(heroine)) return false;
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
  std::set<const Table*> seen;
  for (const auto& [table, records] : tables.fields()) {
    StoredTable& stored = *GF::state<Store>().find(table.as_text());
    for (const auto& [id, record] : records.as_table()->fields()) {
      const Table& fields = *record.as_table();
      if (!has_sound_types(fields)) return false;
      // Each has its row but an extra instance, which the snapshot's check lets stand alone.
      const TableRef row = stored.find_row(fields.raw_get("root").exact_integer().value_or(0));
      if (row && !is_like_its_row(fields, *row, seen)) return false;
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
  const std::optional<std::string> plain = decompress(bytes, max_slot_size);
  const Value value =
      plain ? unpersist(*plain, GF::snapshot_permanents(), nullptr, slot_bounds).value_or(Value())
            : Value();
  if (!value.is_table() || !has_sound_types(*value.as_table())) return damaged;

  const Table& record = *value.as_table();
  SaveSlot slot{.state = SaveSlot::State::read, .savedata = record.raw_get("savedata")};
  if (record.holds("savedata") && !is_playable(slot.savedata)) return damaged;
  if (record.holds("lv")) {
    if (!is_within(record.raw_get("lv"), range_of_attribute(name_of(属性::等级)))) return damaged;
    slot.lv = *record.raw_get("lv").exact_integer();
  }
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
  return slot_from(GF::host().files.read(path, max_slot_file_size).value_or(""));
}

bool write_slot(int slot) try {
  const Heroine heroine = 主角();
  const Value record = make_record({{"name", heroine.姓名()},
                                    {"lv", heroine.等级()},
                                    {"force", heroine.门派()},
                                    {"date", local_date()},
                                    {"savedata", GF::save_ofile()}});
  const std::string plain = persist(record, GF::snapshot_permanents(), slot_bounds);
  if (plain.size() > max_slot_size) throw ScriptError("the game is too large for a slot");
  const std::string bytes = compress(plain);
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
