/*
 * Builds the compound scene programs out of simpler ones. Hiding and showing are both a change of
 * tint, to black and to white, so what was composed need not be placed again. The waiting programs
 * block on an event, while hiding, showing and resting do not wait for one here.
 */
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

void cut_out() {
  通用_关闭所有界面();
  场景系统_变色(0x000000);
}

// It never waits, so the Tab key can call it.
void rest() {
  场景系统_隐藏();
  通用_播放音效(sound::休息);
  通用_变更人物属性(属性::生命, 方式::增减, 99999);
  通用_变更人物属性(属性::内力, 方式::增减, 99999);
  场景系统_显示();
}

std::string wait_for_click() {
  // The pattern gives only the event's name, so a click on anything in the scene ends the wait.
  // The identifier is the event's first argument.
  GF::wait1(Pattern{.name = std::string(event::场景_场景交互)});
  return GF::event_argument(0).as_text();
}

void play_animation(SceneEffect effect, double x, double y) {
  // The handler only starts the animation; the wait for its end event is what holds the caller
  // back.
  场景系统_播放序列帧动画ui(effect, x, y);
  GF::wait1(event::场景系统_播放序列帧动画_结束);
}

}  // namespace

void load_scene_programs() {
  GF::define(场景系统_隐藏, cut_out);
  GF::define(场景系统_显示, [] { 场景系统_变色(0xFFFFFF); });
  GF::define(场景系统_显示主界面, [](bool) { 场景系统_更新主界面(主角()); });
  GF::define(场景系统_休息, rest);
  GF::define(场景系统_等待场景交互, wait_for_click);
  GF::define(场景系统_播放序列帧动画, play_animation);

  GF::define_empty(场景系统_初始化, 场景系统_变色, 场景系统_更新主界面, 场景系统_清空,
                   场景系统_设置背景图片, 场景系统_显示主地图地点, 场景系统_添加跳转按钮,
                   场景系统_显示指令按钮, 场景系统_添加静态人物, 场景系统_添加交互人物,
                   场景系统_添加交互隐藏按钮, 场景系统_添加战斗模型, 场景系统_播放战斗动作,
                   场景系统_播放通用动画, 场景系统_移除人物);
}

}  // namespace lanchuan
