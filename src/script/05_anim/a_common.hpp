// The common actions: the animation presets and their steps, the menus' entrances, floating texts
// and the delayed event.
#pragma once

#include "framework/actions/actions.hpp"
#include "platform/node/node.hpp"
#include "script/01_data/views/preset.hpp"

namespace lanchuan {
namespace action {

// Returns when the steps that are not parallel have ended.
DECLARE_ACTION(通用_播放动画序列, void(std::optional<Preset>, NodeRef), "o_common_actionlist_动画",
               "node");

// The steps. Each takes its duration and then a further wait, both in seconds. A position is a
// record of `x` and `y`, either of which may be left to the node; a transparency of 1 is invisible.
using Pause = std::optional<double>;
DECLARE_ACTION(通用_图片震动, void(NodeRef, double, double, Pause), "node", "int_幅度",
               "number_时间", "number_延迟");
DECLARE_ACTION(通用_图片移动, void(NodeRef, Value, Value, double, Pause), "node", "起点", "终点",
               "number_时间", "number_延迟");
DECLARE_ACTION(通用_图片透明度变化, void(NodeRef, double, double, double, Pause), "node",
               "percent_起始", "percent_结束", "number_时间", "number_延迟");
DECLARE_ACTION(通用_图片颜色变化, void(NodeRef, Color, Color, double, Pause), "node", "color_起始",
               "color_结束", "number_时间", "number_延迟");
DECLARE_ACTION(通用_图片X轴压缩, void(NodeRef, double, double, double, Pause), "node",
               "number_起始", "number_结束", "number_时间", "number_延迟");

// Goes on moving the clouds for as long as the menu shows.
DECLARE_ACTION(通用_开始菜单动画, void(NodeRef), "root");
DECLARE_ACTION(通用_结束菜单动画, void(NodeRef), "root");

// Lets the node rise and fade, and removes it. The delays of these two are in milliseconds.
DECLARE_ACTION(通知系统_显示飘字, void(NodeRef, std::optional<ResourceId>, std::optional<double>),
               "node", "audio_音频", "int_延时");
DECLARE_ACTION(通用_延时触发事件,
               void(std::optional<double>, std::string_view, Value, Value, Value), "number_毫秒",
               "even_事件", "any_参数1", "any_参数2", "any_参数3");

}  // namespace action

void load_presets();
void load_menu_entrances();
void load_floating_text();
void load_delayed_event();

}  // namespace lanchuan
