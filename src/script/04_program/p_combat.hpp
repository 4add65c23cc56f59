// The battle: one fight of the heroine against one opponent, with a charge gauge for each side.
//
// A story battle prepares the opponent and shows the screen, then waits for the end:
//
//   战斗系统_初始化(battlefield::郊野, portrait::老虎, FightModel(model::老虎), true);
//   战斗系统_设置对手属性(对手属性::生命, 300);  ... one call for each of the eight
//   战斗系统_设置胜利奖励(0, 0, 75);
//   战斗系统_开始战斗();
//   战斗系统_显示();
//   const 战斗结果 result = 战斗系统_等待战斗结束();
//   战斗系统_隐藏();
//
// Between the start and the end the listener, the control panel's loop, the two gauges and the two
// action programs run in coroutines of their own, and meet only through events. Each is stopped by
// removing it by name, which unwinds nothing: the one who removes it puts the screen in order.
#pragma once

#include <array>

#include "framework/calls/program.hpp"
#include "platform/node/node.hpp"
#include "script/01_data/enumerations.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/style.hpp"

namespace lanchuan {

// --- The course of a battle.

// Each may be left out, and then the last battle's stays. Without an escape flag there is no
// escape.
DECLARE_PROGRAM(战斗系统_初始化,
                void(std::optional<ResourceId>, std::optional<ResourceId>,
                     std::optional<FightModel>, std::optional<bool>),
                "image_战场", "image_头像", "o_fight_model_战斗模型", "boolean_允许逃跑");
// Stores a whole number: the lower bounds and the cost of the ultimate rounded down, the rest up.
// Life and inner force set their maxima too. No value, no change.
DECLARE_PROGRAM(战斗系统_设置对手属性, void(对手属性, std::optional<double>), "estr_对手属性_属性",
                "int_数值");
// All eight at once, times the share of the opponent's strength (1 when left out).
DECLARE_PROGRAM(战斗系统_设置对手属性1,
                void(double, double, double, double, double, double, double, double,
                     std::optional<double>),
                "int_生命", "int_内力", "int_身法", "int_攻击伤害下限", "int_攻击伤害上限",
                "int_绝招伤害下限", "int_绝招伤害上限", "int_绝招耗内", "percent_功力");
// A handler only: shows the opponent's figures, and an empty gauge.
DECLARE_PROGRAM(战斗系统_设置对手属性ui, void(Opponent), "o_combat_enemy_对手");
DECLARE_PROGRAM(战斗系统_设置胜利奖励, void(double, double, double), "int_声望", "int_银两",
                "int_经验");
// Queues the listener, the panel's loop and both gauges, and returns at once.
DECLARE_PROGRAM(战斗系统_开始战斗, void());
// Fades the screen in from black, in 500 ms.
DECLARE_PROGRAM(战斗系统_显示, void());
// Settles the battle, shows its result, waits for a click and answers the result.
DECLARE_PROGRAM(战斗系统_等待战斗结束, 战斗结果());
// Closes the main panel's pages and fades the screen out, in 500 ms.
DECLARE_PROGRAM(战斗系统_隐藏, void());
DECLARE_PROGRAM(战斗系统_显示战斗结果, void(战斗结果), "enum_战斗结果_战斗结果");
// The rewards of a victory, and the levels that they bring.
DECLARE_PROGRAM(战斗系统_战后结算, void());
DECLARE_PROGRAM(战斗系统_战斗事件监听, void());

// --- The charge gauges.

DECLARE_PROGRAM(战斗系统_对手集气, void());
DECLARE_PROGRAM(战斗系统_我方集气, void());
// Each holds its bar where it stands. The heroine's sets her `集气` to 0.
DECLARE_PROGRAM(战斗系统_停止对手集气, void());
DECLARE_PROGRAM(战斗系统_停止我方集气, void());
// Handlers only: empty the bar and fill it over that many milliseconds.
DECLARE_PROGRAM(战斗系统_对手集气ui, void(double), "int_需时间");
DECLARE_PROGRAM(战斗系统_我方集气ui, void(double), "int_需时间");

// --- The control panel.

// The arts of a tab in their seven places: the attack button's, then the six slots'. A place
// stays empty where she lacks the art or its item.
struct ArtList {
  static constexpr std::size_t size = 7;
  std::array<std::optional<Style>, size> places;

  const std::optional<Style>& operator[](std::size_t place) const { return places.at(place); }

  Value to_value() const;
  static ArtList from_value(const Value& value);
};

DECLARE_PROGRAM(战斗系统_操作面板_开启, void());
DECLARE_PROGRAM(战斗系统_操作面板_关闭, void());
DECLARE_PROGRAM(战斗系统_操作面板响应, void());
DECLARE_PROGRAM(战斗系统_获取可用武功, ArtList(std::string), "string_武功类型");
DECLARE_PROGRAM(战斗系统_检查能否逃跑, bool());
DECLARE_PROGRAM(战斗系统_操作面板_更新武功类型, void(std::string), "string_武功类型");
DECLARE_PROGRAM(战斗系统_操作面板_更新武功状态, void(std::optional<GameRecord>, ArtList),
                "o_base_游戏数据", "_o_kungfu_可用武功");

// --- The two sides' actions.

DECLARE_PROGRAM(战斗系统_对手行动, void());
DECLARE_PROGRAM(战斗系统_我方行动, void(Style), "o_kungfu_武功");

// --- Attribute changes, damage numbers and the experience of the arts.

// By the side's name, "我方" or "对手", and the attribute's. Raises "战斗结束" when a fighter's
// life reaches 0. It does not redraw the panels.
DECLARE_PROGRAM(战斗系统_变更人物属性, void(std::string, std::string, double), "estr_战斗角色_角色",
                "estr_战斗属性_属性", "number_数值");
inline void change_in_battle(战斗角色 side, 战斗属性 attribute, double amount,
                             CallSite from = std::source_location::current()) {
  战斗系统_变更人物属性(std::string(name_of(side)), std::string(name_of(attribute)), amount, from);
}
DECLARE_PROGRAM(战斗系统_提升武功经验, void(Style), "o_kungfu_武功");
// True shows the number over the opponent, false over the heroine.
DECLARE_PROGRAM(战斗系统_显示伤害数值, void(bool, double, Color, std::optional<double>),
                "boolean_我方行动", "int_数值", "color_颜色", "int_延时");
// No name, or an empty one, hides the banner.
DECLARE_PROGRAM(战斗系统_显示我方武功名, void(std::optional<std::string>), "string_武功名");
// Slides both status panels to the records. Nobody passes the three arguments.
DECLARE_PROGRAM(战斗系统_更新状态栏, void(Value, Value, Value), "estr_战斗角色_角色", "int_生命",
                "int_内力");
// A handler only: fills her panel at once.
DECLARE_PROGRAM(战斗系统_更新我方属性, void(Heroine), "o_role_主角");

// --- Action sequences. True plays them on her side, false on the opponent's.

// Starts the sequence beside the caller and returns.
// What is not a list plays nothing.
DECLARE_PROGRAM(战斗系统_播放动作序列, void(Value, Value), "_o_fight_model_action_动作序列",
                "boolean_我方行动");
// The kinds of step. The data names them; only their handlers run.
DECLARE_PROGRAM(战斗系统_播放人物动作, void(Value, Value), "int_延时", "int_动作编号");
DECLARE_PROGRAM(战斗系统_播放光影, void(Value, Value), "int_延时", "int_光影编号");
DECLARE_PROGRAM(战斗系统_播放音效, void(Value, Value), "int_延时", "audio_音效");
DECLARE_PROGRAM(战斗系统_显示伤害, void(Value, Value), "int_延时", "any_参数");
DECLARE_PROGRAM(战斗系统_播放人物动作ui, void(Value, Value), "boolean_我方行动", "int_动作编号");
DECLARE_PROGRAM(战斗系统_播放光影ui, void(Value, Value), "boolean_我方行动", "int_光影编号");
DECLARE_PROGRAM(战斗系统_播放音效ui, void(Value, Value), "boolean_我方行动", "audio_音效");
DECLARE_PROGRAM(战斗系统_显示伤害ui, void(Value, Value), "boolean_我方行动", "any_参数");

// --- What the prologue's tour of the screen shows. None of it starts a battle.

// Centred on that point, which counts from the screen's centre with y upwards.
DECLARE_PROGRAM(战斗系统_显示圆圈, void(double, double, double, double, std::optional<Color>),
                "int_坐标X", "int_坐标Y", "int_宽", "int_高", "color_颜色");
DECLARE_PROGRAM(战斗系统_隐藏圆圈, void());
// Returns at the player's next click.
DECLARE_PROGRAM(战斗系统_显示战斗对话, void(std::string), "string_对话");
DECLARE_PROGRAM(战斗系统_显示战斗对话ui, void(std::string), "string_对话");

namespace event {
inline constexpr std::string_view 战斗系统_显示战斗对话_结束 = "战斗系统_显示战斗对话_结束";
inline constexpr std::string_view 战斗_操作面板_翻页 = "战斗_操作面板_翻页";
}  // namespace event

void load_battle_flow();
void load_gauges();
void load_control_panel();
void load_enemy_action();
void load_player_action();
void load_battle_changes();
void load_sequence_steps();
void load_tour_aids();

}  // namespace lanchuan
