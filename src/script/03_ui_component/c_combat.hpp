// The battle screen's components: the screen's own, which turns clicks, keys and the ends of
// animations into the battle's events; the status panel's, which draws two bars; and the control
// panel's, which holds the panel's controls, resets and closes them and shows an art's tooltip.
#pragma once

#include "script/01_data/views/style.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {

class c_combat : public ComponentClass<c_combat> {
 public:
  static constexpr std::string_view name = "c_combat";

  void init() override;
  void click(Node& tar) override;
  void onFrameEnd(Node& tar, int id) override;
  void keyDown(Node& tar, std::string_view info) override;

  NodeRef 战场, 对手状态, 我方状态, 气槽, 武功名称, 操作面板, 伤害数值, 战斗对话, 圆圈, 战斗结果;
  NodeRef 对手, 我方, 对手特效, 我方特效, 对手伤害, 我方伤害;
};

// Opens the screen if need be.
c_combat& combat_screen();

class c_combat_role_status : public ComponentClass<c_combat_role_status> {
 public:
  static constexpr std::string_view name = "c_combat_role_status";

  struct Props {
    std::optional<double> 生命, 生命上限, 内力, 内力上限;
    std::optional<double> 集气比例;
  };
  void write(const Props& props, Unset unset);

  void init() override;

  std::optional<double> 生命() const { return props_.生命; }
  std::optional<double> 生命上限() const { return props_.生命上限; }
  std::optional<double> 内力() const { return props_.内力; }
  std::optional<double> 内力上限() const { return props_.内力上限; }

  // Each redraws its bar and its figures.
  void set_生命(std::optional<double> value);
  void set_生命上限(std::optional<double> value);
  void set_内力(std::optional<double> value);
  void set_内力上限(std::optional<double> value);
  // Nothing reads it.
  double 集气比例 = 0;

  // The current values slide.
  double read_field(std::string_view field) const override;
  void write_field(std::string_view field, double value) override;

  NodeRef 头像, 背景, 生命条, 内力条, 生命数值, 内力数值;

 private:
  void 更新生命条();
  void 更新内力条();

  Props props_;
};

class c_combat_cpanel : public ComponentClass<c_combat_cpanel> {
 public:
  static constexpr std::string_view name = "c_combat_cpanel";

  void init() override;
  void rollOver(Node& tar) override;
  void rollOut(Node& tar) override;

  // Before a battle: an empty gauge, nothing usable, the first tab.
  void 开启();
  // After it: nothing can be chosen, though the tooltips still show.
  void 关闭();
  // The art's level and progress, its costs and its damage, as she would use it now.
  void 显示武功属性(const std::optional<Style>& art);

  NodeRef 气槽, 按钮_查看属性, 按钮_逃跑, 按钮_切换, 按钮_攻击, 切换武功类型, 选择武功, 武功属性;
  std::vector<NodeRef> tabs, slots;
};

// The text of the tooltip, in three lines.
std::string art_tooltip(const Style& art);

}  // namespace lanchuan
