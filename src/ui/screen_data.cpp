/*
 * Keeps a table of screens' tables in the runtime's state. Screens write into the tables that
 * `QueryUIData` hands out, `save_ui` adds visibility, order and texts, and `load_ui` puts other
 * data in its place and opens the screens again.
 */
#include "ui/screen_data.hpp"

#include <map>

#include "framework/engine_access.hpp"
#include "framework/runtime.hpp"
#include "ui/screen_definition.hpp"
#include "ui/screens.hpp"

namespace lanchuan::GF {
namespace {

constexpr std::string_view common_screen = "v_common";

struct ScreenData {
  TableRef by_name = Table::make();
};

TableRef& saved() { return state<ScreenData>().by_name; }

TableRef table_under(Table& owner, const Value& key) {
  if (!owner.holds(key)) owner.set(key, Table::make());
  return owner.get(key).as_table();
}

// Hands the texts to the host and takes `__text` out, which leaves the screens' own entries.
void restore_texts(Table& data) {
  if (const auto texts = data.get("__text").as<TableRef>()) {
    for (const auto& [number, text] : texts->fields()) {
      host().texts.set(number.as_integer(), text.as_text());
    }
  }
  data.set("__text", {});
}

// A multimap, because screens may share an index: those without one all count as 0. The names are
// copied out, so screens that change the data while they open do not disturb the loop in
// `load_ui`.
std::multimap<double, std::string> visible_screens(const Table& data) {
  std::multimap<double, std::string> by_index;
  for (const auto& [name, entry] : data.fields()) {
    if (!entry.is_table() || !entry["__visible"].is_true()) continue;
    by_index.emplace(entry["__index"].as<std::optional<double>>().value_or(0), name.as_text());
  }
  return by_index;
}

void reopen(std::string_view name) { addUI(name)->send_message("setData"); }

}  // namespace

TableRef QueryUIData(std::string_view screen, const Value& key) {
  const TableRef entry = table_under(*saved(), screen);
  return key.is_nothing() ? entry : table_under(*entry, key);
}

void RemoveUIData(std::string_view screen, const Value& key) {
  if (key.is_nothing()) return saved()->set(screen, {});
  // A screen without a table is not given one just to remove a key from it.
  if (const auto entry = saved()->get(screen).as<TableRef>()) entry->set(key, {});
}

TableRef ClearUIData() { return saved() = Table::make(); }

TableRef save_ui() {
  int position = 0;
  for (const NodeRef& root : engine().stage()->children()) {
    ++position;
    const Value entry = saved()->get(root->name());
    // A screen that has no table is left out of the save, and so is not opened again by `load_ui`.
    if (!entry.is_table()) continue;
    entry.set("__visible", root->visible());
    if (root->visible()) entry.set("__index", position);
  }
  const TableRef texts = Table::make();
  for (const auto& [number, text] : host().texts.recorded()) texts->set(number, text);
  saved()->set("__text", texts);
  return saved();
}

void load_ui(TableRef data) {
  // Checked before anything changes, so null data leaves the open screens as they are.
  if (!data) throw ScriptError("there are no saved screens to restore");
  restore_texts(*data);
  close_screens();
  // Must come before the screens are opened, or what they query while opening would be the old
  // data.
  saved() = data;
  if (is_screen_defined(common_screen)) reopen(common_screen);
  for (const auto& [index, name] : visible_screens(*data)) {
    if (name != common_screen) reopen(name);
  }
}

}  // namespace lanchuan::GF
