/*
 * Leads the player through pages of speech and lists of options. A click is read by what is
 * showing: options come first, then a page still being typed, then a finished page. Picking an
 * option or ending a page raises an event and hides the screen, while completing a page keeps it
 * open.
 */
#include "script/03_ui_component/c_dialogue.hpp"

#include "framework/events/raising.hpp"
#include "framework/runtime.hpp"
#include "platform/text/node_text.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

constexpr double milliseconds_a_character = 50;

}  // namespace

void c_dialogue::init() {
  背景 = node().child("背景");
  姓名 = node().child("姓名");
  对白 = node().child("对白");
  头像 = 背景->child("头像");
  选项组 = 背景->child("选项组");
  选项模板 = 背景->child("选项模板");
  选项组content = 选项组->child("content");
  等待 = 对白->child("等待");
  if (GF::host().in_editor) return;
  node().set_visible(false);
  对白->typesetting().set_dlgspeed(milliseconds_a_character);
}

void c_dialogue::update() {
  // A `dlgword` of 0 means that no typing is in progress, so the waiting mark appears only then,
  // and not beside options.
  if (对白->typesetting().dlgword() == 0 && !选项组->visible()) 等待->set_visible(true);
}

void c_dialogue::click(Node& tar) {
  if (选项组->visible()) {
    const std::optional<int> position = option_position(tar);
    // While options are showing, a click elsewhere is ignored and the list stays open.
    if (!position) return;
    GF::trig_event(event::对话系统_显示选项_结束, *position);
    选项组->set_visible(false);
    node().set_visible(false);
  } else if (对白->visible() && 对白->typesetting().dlgword() != 0) {
    对白->typesetting().set_dlgword(0);
  } else if (对白->visible()) {
    GF::trig_event(event::对话系统_显示对话_结束);
    node().set_visible(false);
  }
}

void c_dialogue::highlight(Node& row, double alpha) const {
  // The position check comes first because other nodes need not have a child 0 to tint.
  if (选项组->visible() && option_position(row)) row.child(0)->set_alpha(alpha);
}

c_dialogue& dialogue_screen() { return GF::screen<c_dialogue>("v_dialogue"); }

}  // namespace lanchuan
