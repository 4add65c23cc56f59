/*
 * Finds the parts of the notification screen and turns a click into the end event of the tip, the
 * input box or the full-screen caption, whichever the click fits. A tip's end carries the answer
 * and tip_number, and the input's end carries the typed text. While the input box shows, each
 * update also cuts its text to the limit.
 */
#include "script/03_ui_component/c_notification.hpp"

#include "framework/events/raising.hpp"
#include "framework/runtime.hpp"
#include "framework/text/utf8.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_notification.hpp"
#include "ui/components/c_button.hpp"
#include "ui/screens.hpp"

namespace lanchuan {

void c_notification::init() {
  提示框 = node().child("提示框");
  标题 = 提示框->child("标题");
  提示 = 提示框->child("提示");
  等待 = 提示框->child("等待");
  按钮组 = 提示框->child("按钮组");
  按钮模板 = node().child("按钮模板");

  输入框 = node().child("输入框");
  输入框标题 = 输入框->child("标题");
  输入框输入 = 输入框->child("输入");
  输入框确定 = 输入框->child("确定");

  全屏字幕 = node().child("全屏字幕");
  全屏字幕文本 = 全屏字幕->child("文本");
  全屏字幕等待 = 全屏字幕文本->child("等待");

  飘字 = node().child("飘字");
  等级上升 = node().child("等级上升");
  // In the editor the parts keep the visibility they have; elsewhere the screen and its boxes
  // start hidden.
  if (GF::host().in_editor) return;
  for (const NodeRef& part : {obj(), 提示框, 输入框, 全屏字幕, 飘字, 等级上升})
    part->set_visible(false);
}

void c_notification::update() {
  if (输入框->visible()) cutString();
}

void c_notification::cutString() { keep_within(*输入框输入, 输入框字数限制); }

void c_notification::click(Node& tar) {
  // Checked first: while the tip shows its waiting mark, a click on whatever node ends it, with an
  // empty answer instead of a button's text.
  if (提示框->visible() && 等待->visible()) {
    end_tip({});
  } else if (tar.parent() == 按钮组.get()) {
    end_tip(tar.component<c_button>()->text());
  } else if (&tar == 输入框确定.get()) {
    // What was typed in this very frame has not been cut yet.
    cutString();
    // Blank input is refused: the box stays open and no event is raised.
    if (blank(输入框输入->text())) return;
    GF::trig_event(event::通知系统_显示输入框_结束, typed_text(*输入框输入));
    输入框->set_visible(false);
  } else if (全屏字幕->visible() && 全屏字幕等待->visible()) {
    GF::trig_event(event::通知系统_显示全屏字幕_结束);
    全屏字幕->set_visible(false);
  }
}

void c_notification::end_tip(const Value& answer) {
  GF::trig_event(event::通知系统_显示系统提示_结束, answer, tip_number);
  提示框->set_visible(false);
}

void c_notification::withdraw_tip() {
  if (提示框->visible()) end_tip("取消");
}

c_notification& notification_screen() { return GF::screen<c_notification>("v_notification"); }

}  // namespace lanchuan
