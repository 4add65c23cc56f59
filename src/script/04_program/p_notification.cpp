/*
 * Turns screens that report their closing by an event into programs that wait and answer. Each
 * helper first has the screen shown and then waits for its closing event; the three tip programs
 * share one helper and differ in title, buttons and what they make of the answer.
 */
#include "script/04_program/p_notification.hpp"

#include "script/03_ui_component/c_notification.hpp"
#include "script/04_program/p_common/waiting.hpp"

namespace lanchuan {
namespace {

using Title = std::optional<std::string>;

// Answers the label of the button that closed it.
Value show_tip(const Title& title, const std::string& message,
               const std::vector<std::string>& buttons) {
  通知系统_显示系统提示ui(title, message, buttons);
  // Read before the wait, because a later tip changes the number on the screen.
  const int mine = notification_screen().tip_number;
  for (;;) {
    const Value answer = 通用_等待事件(event::通知系统_显示系统提示_结束);
    const Value ended_tip = 通用_获取事件详细信息()[3];
    // All tips end with the same event, so its number tells them apart: the program that showed
    // tip 8 passes over the end of tip 7 and waits on. An end that carries no number is accepted
    // as its own.
    if (ended_tip.is_nothing() || ended_tip == mine) return answer;
  }
}

std::string ask_for_text(const Title& title, std::optional<int> limit) {
  通知系统_显示输入框(title, limit);
  return 通用_等待事件(event::通知系统_显示输入框_结束).as_text();
}

void show_caption(const std::string& caption, std::optional<double> milliseconds) {
  通知系统_显示全屏字幕ui(caption, milliseconds);
  通用_等待事件(event::通知系统_显示全屏字幕_结束);
}

}  // namespace

void load_p_notification() {
  GF::define(通知系统_显示系统提示, [](const std::string& message, const Title& title) {
    show_tip(title.value_or("提示！！"), message, {});
  });
  GF::define(通知系统_显示系统提示并等待确定, [](const std::string& message, const Title& title) {
    show_tip(title, message, {"确定"});
  });
  GF::define(通知系统_显示系统提示并等待选择, [](const std::string& message) {
    // Any answer other than this label counts as a refusal, so the text must match the button's
    // exactly.
    return show_tip({}, message, {"确定", "取消"}) == "确定";
  });
  GF::define(通知系统_显示输入框并等待, ask_for_text);
  GF::define(通知系统_显示全屏字幕, show_caption);
  GF::define_empty(通知系统_显示飘字, 通知系统_显示等级上升);
}

}  // namespace lanchuan
