#include "framework/actions/node_motion.hpp"
#include "framework/actions/timers.hpp"
#include "framework/engine_access.hpp"
#include "platform/input/input.hpp"
#include "script/03_ui_component/c_notification.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/05_anim/a_common.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/components/c_button.hpp"

namespace lanchuan {
namespace {

using Title = std::optional<std::string>;

constexpr double title_y = 27, crowded_title_y = 47, crowded_message_y = -6;

std::size_t rows_of(std::string_view message) {
  std::size_t rows = 1;
  for (std::size_t at = message.find("[br]"); at != std::string_view::npos;
       at = message.find("[br]", at + 4)) {
    ++rows;
  }
  return rows;
}

c_notification& shown_screen() {
  c_notification& screen = notification_screen();
  screen.obj()->set_visible(true);
  return screen;
}

void show_tip(const Title& title, const std::string& message,
              const std::vector<std::string>& labels) {
  c_notification& screen = shown_screen();
  // Else the click that answers this tip would answer the one that it replaces too.
  screen.withdraw_tip();
  ++screen.tip_number;

  screen.标题->set_text(title.value_or(""));
  screen.标题->set_visible(!screen.标题->text().empty());
  screen.提示->set_text(message);
  // A title stands just above the middle of the box, where a message of more than one line would
  // reach: then both move apart, the title towards the box's top edge.
  const bool crowded = screen.标题->visible() && rows_of(message) >= 2;
  screen.标题->set_y(crowded ? crowded_title_y : title_y);
  screen.提示->set_y(crowded ? crowded_message_y : 0);
  screen.按钮组->remove_all_children();
  for (const std::string& label : labels) {
    const NodeRef button = screen.按钮模板->clone();
    button->set_name(label);
    button->component<c_button>()->set_text(label);
    button->set_visible(true);
    screen.按钮组->add_child(button);
  }
  screen.按钮组->set_visible(!labels.empty());
  screen.等待->set_visible(labels.empty());
  screen.提示框->set_visible(true);
}

void show_input_box(const Title& title, std::optional<int> limit) {
  c_notification& screen = shown_screen();
  screen.输入框标题->set_text(title.value_or(""));
  screen.输入框输入->set_text("");
  screen.输入框字数限制 = limit.value_or(c_notification::default_input_limit);
  screen.输入框->set_visible(true);
  GF::engine().input().focus(screen.输入框输入);
}

void scroll_caption(const std::string& caption, std::optional<double> milliseconds) {
  const c_notification& screen = shown_screen();
  const double time = milliseconds > 0 ? *milliseconds : 10000;
  const NodeRef arrow = screen.全屏字幕等待;
  arrow->set_visible(false);
  screen.全屏字幕文本->set_y(-240);
  screen.全屏字幕文本->set_text(caption);
  screen.全屏字幕->set_visible(true);
  GF::Tween(Property::y, time, screen.全屏字幕文本, 200);
  GF::wait_time(time);
  arrow->set_visible(true);
}

// A text shows, waits 250 ms and rises 80 px in 1200 ms; by then it has cleared the line of 26 px
// where the next one shows.
constexpr double clearing_ms = 250 + 1200 * 26.0 / 80;

// One that would show under the last at its corner before that has risen clear waits until it
// has, so that texts raised in quick succession read one above the other.
void float_up(const NodeRef& node, 通知飘字位置 corner, std::optional<ResourceId> sound,
              std::optional<double> delay) {
  c_notification& screen = shown_screen();
  screen.obj()->child(name_of(corner))->add_child(node);
  const double now = GF::engine().time(), asked = now + std::max(delay.value_or(0), 0.0);
  double& clear_at = screen.corner_clear_at[std::string(name_of(corner))];
  const double shows_at = std::max(asked, clear_at);
  clear_at = shows_at + clearing_ms;
  if (shows_at > asked) delay = shows_at - now;
  action::通知系统_显示飘字.run(node, sound, delay);
}

void float_text(const std::string& text, std::optional<ResourceId> sound,
                std::optional<Color> color, std::optional<通知飘字位置> corner,
                std::optional<double> delay) {
  const NodeRef node = notification_screen().飘字->clone();
  node->set_text(text);
  if (color) node->set_color(*color);
  float_up(node, corner.value_or(通知飘字位置::右下), sound, delay);
}

void float_badge(std::optional<ResourceId> sound, std::optional<double> delay) {
  float_up(notification_screen().等级上升->clone(), 通知飘字位置::右上, sound, delay);
}

}  // namespace

void load_n_notification() {
  GF::define_handler(通知系统_显示系统提示ui, show_tip);
  GF::define_handler(通知系统_显示输入框, show_input_box);
  GF::define_handler(通知系统_显示全屏字幕ui, scroll_caption);
  GF::define_handler(通知系统_显示飘字, float_text);
  GF::define_handler(通知系统_显示等级上升, float_badge);
}

}  // namespace lanchuan
