/*
 * Runs the form in which a portrait and a name are chosen. `init` looks up the nodes and builds
 * the portrait list from a pattern entry; `click` then opens the list, reports a chosen portrait,
 * or reports the two names. The names are cut on each frame and once more before they are
 * reported.
 */
#include "script/03_ui_component/c_game_start.hpp"

#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"

namespace lanchuan {
namespace {

constexpr std::uint32_t portraits = portrait::choosable, portraits_a_row = 6;
constexpr int longest_name = 2;

constexpr ResourceId portrait_numbered(std::uint32_t number) { return portrait::numbered(number); }

}  // namespace

void c_game_start::init() {
  背景 = node().child("背景");
  标题 = node().child("标题");
  副标题 = node().child("副标题");
  目录 = node().child("目录");
  云左 = node().child("云左");
  云右 = node().child("云右");
  菜单 = node().child("菜单");
  调整属性 = node().child("调整属性");
  // In the editor the nodes below stay unset and the pattern entry is left in place.
  if (GF::host().in_editor) return;

  node().set_visible(false);
  姓名_姓 = 调整属性->child("姓名_姓");
  姓名_名 = 调整属性->child("姓名_名");
  头像 = 调整属性->child("头像");
  属性 = 调整属性->child("属性");
  头像列表 = 调整属性->child("头像列表");
  头像列表content = 头像列表->child("列表")->child("content");
  选择头像 = 调整属性->child("选择头像");
  随机属性 = 调整属性->child("随机属性");
  确定属性 = 调整属性->child("确定属性");
  list_portraits();
}

void c_game_start::list_portraits() {
  // The pattern has to be fetched before the list is emptied, for every entry is cloned from it.
  const NodeRef pattern = 头像列表content->child(0);
  头像列表content->remove_all_children();
  for (std::uint32_t number = 1; number <= portraits; ++number) {
    const NodeRef entry = pattern->clone();
    // The name carries the portrait's number, which `click` parses back.
    entry->set_name(std::to_string(number));
    entry->child("头像")->set_img(portrait_numbered(number));
    头像列表content->add_child(entry);
    // `light` ignores a node outside the list, so the entry must have been added first.
    light(*entry, false);
  }
  // Rounds up so that a part-filled row counts: 13 portraits at 6 a row give 18 / 6 = 3 rows.
  constexpr int rows = (portraits + portraits_a_row - 1) / portraits_a_row;
  // Each row takes 85, less 1 at the end: 3 rows make 254.
  头像列表content->set_height(85 * rows - 1);
  头像列表content->set_y(0);
}

void c_game_start::light(Node& entry, bool lit) const {
  // Pointer events from nodes that are not entries of the list end here, before their children are
  // looked up.
  if (entry.parent() != 头像列表content.get()) return;
  entry.child("背景")->set_visible(lit);
  entry.child("头像")->set_color(lit ? no_tint : 0x808080);
}

void c_game_start::update() {
  // `init` leaves the name fields unset in the editor, so cutting there would dereference null.
  if (!GF::host().in_editor) cutString();
}

void c_game_start::cutString() {
  for (const NodeRef& field : {姓名_姓, 姓名_名}) keep_within(*field, longest_name);
}

void c_game_start::click(Node& tar) {
  if (tar.parent() == 头像列表content.get()) {
    头像列表->set_visible(false);
    // The list closes on a click in any case, but an entry whose name is no number changes nothing
    // else.
    if (const auto number = parse_number(tar.name()).as<std::optional<std::uint32_t>>()) {
      头像->set_img(portrait_numbered(*number));
      GF::trig_event(event::通用_UI交互, "更改头像", portrait_numbered(*number));
    }
  } else if (&tar == 选择头像.get()) {
    头像列表->set_visible(true);
  } else if (&tar == 确定属性.get()) {
    // What was typed in this very frame has not been cut yet.
    cutString();
    GF::trig_event(event::通用_UI交互, "确定属性", typed_text(*姓名_姓), typed_text(*姓名_名));
  }
}

void c_game_start::显示调整属性界面(const Heroine& heroine) {
  调整属性->set_visible(true);
  // The list scrolls back to the top only when the portrait differs, so showing the same one again
  // keeps its place.
  if (头像->img() != heroine.头像()) {
    头像->set_img(heroine.头像());
    头像列表content->set_y(0);
  }
  // Each label is named after the field that it shows.
  for (const NodeRef& label : 属性->children())
    label->set_text(heroine.to_value()[label->name()].to_text());
}

}  // namespace lanchuan
