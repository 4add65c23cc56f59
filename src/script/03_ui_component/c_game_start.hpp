// The start screen's component: the portrait chooser, the name fields and the rolled values. What
// follows from a click is for the interaction loop to decide.
#pragma once

#include "script/01_data/views/heroine.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {

class c_game_start : public ComponentClass<c_game_start> {
 public:
  static constexpr std::string_view name = "c_game_start";

  void init() override;
  void update() override;
  void rollOver(Node& tar) override { light(tar, true); }
  void rollOut(Node& tar) override { light(tar, false); }
  void click(Node& tar) override;

  // The name fields keep what was typed last.
  void 显示调整属性界面(const Heroine& heroine);
  void cutString();

  NodeRef 背景, 标题, 副标题, 目录, 云左, 云右, 菜单, 调整属性;
  NodeRef 姓名_姓, 姓名_名, 头像, 属性, 头像列表, 头像列表content, 选择头像, 随机属性, 确定属性;

 private:
  void list_portraits();
  void light(Node& entry, bool lit) const;
};

}  // namespace lanchuan
