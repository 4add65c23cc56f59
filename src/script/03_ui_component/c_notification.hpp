// The notification screen's component. It decides what a click means and keeps the input within
// its limit.
#pragma once

#include <map>

#include "ui/component_class.hpp"

namespace lanchuan {

class c_notification : public ComponentClass<c_notification> {
 public:
  static constexpr std::string_view name = "c_notification";
  static constexpr int default_input_limit = 5;

  void init() override;
  void update() override;
  void click(Node& tar) override;

  void cutString();

  // Hides the tip box and raises its end, with the answer and the tip's number.
  void end_tip(const Value& answer);
  // Ends the tip that shows, if any, as cancelled.
  void withdraw_tip();

  NodeRef 提示框, 标题, 提示, 等待, 按钮组, 按钮模板;
  NodeRef 输入框, 输入框标题, 输入框输入, 输入框确定;
  NodeRef 全屏字幕, 全屏字幕文本, 全屏字幕等待;
  NodeRef 飘字, 等级上升;
  int 输入框字数限制 = default_input_limit;

  // Counts the tips. Several programs may wait for a tip's end, and each must know its own.
  int tip_number = 0;
  // For each corner, the game time from which a floating text may show there without covering the
  // last one, which has by then risen its own height.
  std::map<std::string, double, std::less<>> corner_clear_at;
};

// Opens the screen if need be.
c_notification& notification_screen();

}  // namespace lanchuan
