/*
 * Fills the slot rows from what read_slot returns and turns a click on a row into a save or a
 * load, depending on isSave. Opening the page rewrites the rows before it is shown. A cancel or a
 * successful load hides the page and then raises 存档_操作结束. A successful save raises the same event
 * but leaves the page showing, while a failed one raises nothing and marks the row instead.
 */
#include "script/03_ui_component/c_mainpanel_save.hpp"

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "framework/save/snapshot.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/03_ui_component/c_mainpanel.hpp"

namespace lanchuan {
namespace {

constexpr std::string_view slot_names[] = {"记录一", "记录二", "记录三"};

std::string summary_of(const SaveSlot& slot) {
  switch (slot.state) {
    case SaveSlot::State::empty: return "未使用[br]";
    case SaveSlot::State::damaged: return "已损坏[br]";
    default: return fmt::format("{:2}级 {}[br]{}", slot.lv, slot.force, slot.date);
  }
}

}  // namespace

void c_mainpanel_save::init() {
  标题 = node().child("标题");
  取消 = node().child("取消");
  存档 = {node().child("存档一"), node().child("存档二"), node().child("存档三")};
}

void c_mainpanel_save::获取存档信息() {
  for (int index = 0; const NodeRef& slot : 存档) {
    slot->child("信息")->set_text(
        fmt::format("{}  {}", slot_names[index], summary_of(read_slot(index + 1))));
    ++index;
  }
}

bool c_mainpanel_save::saveFile(int id) { return write_slot(id); }

bool c_mainpanel_save::loadFile(int id) { return GF::load_ofile(read_slot(id).savedata); }

void c_mainpanel_save::open(bool to_save) {
  获取存档信息();
  标题->set_text(to_save ? "保存记录" : "读取记录");
  isSave = to_save;
  show_with_shade(node(), true);
}

void c_mainpanel_save::close_with(std::string_view result) {
  show_with_shade(node(), false);
  GF::trig_event(event::存档_操作结束, result);
}

void c_mainpanel_save::cancel() {
  if (node().visible()) close_with("取消");
}

void c_mainpanel_save::save_into(int id) {
  const bool saved = saveFile(id);
  获取存档信息();
  if (saved) return GF::trig_event(event::存档_操作结束, "存档");
  // Ids count from 1 and the array from 0, so id 3 is the row at index 2.
  Node& summary = *存档.at(id - 1)->child("信息");
  // The rows were rewritten just above, so repeated failures do not pile up marks. The text of an
  // unused or damaged slot ends in "[br]" and the mark takes the second line; otherwise the date
  // stands there and two spaces part them.
  summary.set_text(summary.text() + (summary.text().ends_with("[br]") ? "" : "  ") +
                   "[03]保存失败");
}

void c_mainpanel_save::click(Node& tar) {
  const std::optional<int> id = slot_number(tar);
  if (&tar == 取消.get()) {
    cancel();
  } else if (id && isSave) {
    save_into(*id);
  } else if (id && loadFile(*id)) {
    close_with("读档");
  }
}

std::optional<int> c_mainpanel_save::slot_number(const Node& node) const {
  for (int id = 1; id <= std::ssize(存档); ++id) {
    // Compares identity, so a row's own child, such as its text, does not count as the row.
    if (存档[id - 1].get() == &node) return id;
  }
  return std::nullopt;
}

void c_mainpanel_save::light(Node& tar, bool lit) const {
  if (slot_number(tar)) tar.child("背景")->set_visible(lit);
}

}  // namespace lanchuan
