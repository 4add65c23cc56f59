// The scene: running the story one place at a time, and composing each place on the scene screen.
//
// A scenario hides the scene, clears it, sets a backdrop, places people and buttons under
// identifiers of its own choosing, shows the scene and waits for clicks. Positions count from the
// screen's centre, with y upwards.
#pragma once

#include "framework/calls/program.hpp"
#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/preset.hpp"

namespace lanchuan {

// The call spec of a scenario.
class Scenario {
 public:
  Scenario(const Program<void()>& program) : spec_(program.spec()) {}
  explicit Scenario(TableRef spec) : spec_(std::move(spec)) {}

  static Scenario from_value(const Value& value) { return Scenario(value.as<TableRef>()); }
  Value to_value() const { return spec_; }
  const TableRef& spec() const { return spec_; }

 private:
  TableRef spec_;
};

// --- The scenario manager. A scenario never calls the next: it names it and returns.

// Starts the manager. One that is running is abandoned, and with it its scenario, wherever it
// waits.
DECLARE_PROGRAM(场景系统_初始化剧本, void());
DECLARE_PROGRAM(场景系统_管理剧本, void());
DECLARE_PROGRAM(场景系统_切换剧本, void(Scenario), "fargo_drama_剧本");
// False in the scenario that a load has restarted, which must not replay its entry events.
DECLARE_PROGRAM(场景系统_检查能否触发事件, bool());

// --- Showing and hiding. Both are instant cuts.

DECLARE_PROGRAM(场景系统_初始化, void());
// Closes the main panel's pages too.
DECLARE_PROGRAM(场景系统_隐藏, void());
DECLARE_PROGRAM(场景系统_显示, void());
// Fades a shown scene to the colour, by default black, and returns at once.
DECLARE_PROGRAM(场景系统_变色, void(std::optional<Color>), "color_颜色");
// The status bar.
DECLARE_PROGRAM(场景系统_显示主界面, void(bool), "boolean_显示");
DECLARE_PROGRAM(场景系统_更新主界面, void(Heroine), "o_role_主角");
DECLARE_PROGRAM(场景系统_休息, void());

// --- Composing a place. An identifier that names nothing is passed over.

// Hides the status bar too.
DECLARE_PROGRAM(场景系统_清空, void());
// Without a picture, the people who stand on it are hidden as well.
DECLARE_PROGRAM(场景系统_设置背景图片, void(std::optional<ResourceId>), "image_背景图片");
DECLARE_PROGRAM(场景系统_显示主地图地点, void(bool), "boolean_显示");
DECLARE_PROGRAM(场景系统_添加跳转按钮, void(std::string, std::optional<ResourceId>),
                "string_场景名", "image_图片");
// In place of those shown before.
DECLARE_PROGRAM(场景系统_显示指令按钮, void(std::vector<std::string>), "_string_指令名");

// Waits for the preset.
DECLARE_PROGRAM(场景系统_添加静态人物,
                void(ResourceId, double, double, std::string, std::optional<Preset>), "image_头像",
                "int_坐标X", "int_坐标Y", "string_标识名称", "o_common_actionlist_动画");
DECLARE_PROGRAM(场景系统_添加交互人物, void(ResourceId, double, double, std::string), "image_头像",
                "int_坐标X", "int_坐标Y", "string_标识名称");
DECLARE_PROGRAM(场景系统_添加交互隐藏按钮, void(double, double, std::string), "int_坐标X",
                "int_坐标Y", "string_标识名称");
DECLARE_PROGRAM(场景系统_添加战斗模型, void(double, double, std::string, int, bool), "int_坐标X",
                "int_坐标Y", "string_标识名称", "int_动作编号", "boolean_循环播放");
DECLARE_PROGRAM(场景系统_播放战斗动作, void(std::string, int, bool), "string_标识名称",
                "int_动作编号", "boolean_循环播放");
DECLARE_PROGRAM(场景系统_播放通用动画,
                void(std::string, std::optional<Preset>, std::optional<bool>), "string_标识名称",
                "o_common_actionlist_动画", "boolean_并行播放");
DECLARE_PROGRAM(场景系统_移除人物, void(std::string), "string_标识名称");

// Answers the identifier of what was clicked.
DECLARE_PROGRAM(场景系统_等待场景交互, std::string());

// Waits for the animation's end.
DECLARE_PROGRAM(场景系统_播放序列帧动画, void(SceneEffect, double, double), "int_动画编号",
                "int_坐标X", "int_坐标Y");
DECLARE_PROGRAM(场景系统_播放序列帧动画ui, void(SceneEffect, double, double), "int_动画编号",
                "int_坐标X", "int_坐标Y");
DECLARE_PROGRAM(场景系统_播放序列帧动画_结束end, void());

namespace event {
inline constexpr std::string_view 场景系统_播放序列帧动画_结束 = "场景系统_播放序列帧动画_结束";
}

void load_scenario_manager();
void load_scene_programs();

}  // namespace lanchuan
