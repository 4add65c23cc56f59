// The declared events that the game raises or awaits; o_event.cpp gives their arguments. An event
// that only one screen and its programs share is named beside those programs.
#pragma once

#include <string_view>

namespace lanchuan::event {

inline constexpr std::string_view 存档_操作结束 = "存档_操作结束";
inline constexpr std::string_view 通用_UI交互 = "通用_UI交互";
inline constexpr std::string_view 场景_场景交互 = "场景_场景交互";
inline constexpr std::string_view 战斗系统_任意点击继续 = "战斗系统_任意点击继续";
inline constexpr std::string_view 战斗系统_显示战斗结果完毕 = "战斗系统_显示战斗结果完毕";
inline constexpr std::string_view 战斗_对手伤害结算 = "战斗_对手伤害结算";
inline constexpr std::string_view 切换剧本 = "切换剧本";
inline constexpr std::string_view 战斗_我方伤害结算 = "战斗_我方伤害结算";
inline constexpr std::string_view 战斗_操作面板_查看属性 = "战斗_操作面板_查看属性";
inline constexpr std::string_view 战斗_操作面板_逃跑 = "战斗_操作面板_逃跑";
inline constexpr std::string_view 战斗_操作面板_选择武功 = "战斗_操作面板_选择武功";
inline constexpr std::string_view 战斗_操作面板_切换武功类型 = "战斗_操作面板_切换武功类型";
inline constexpr std::string_view 战斗开始 = "战斗开始";
inline constexpr std::string_view 战斗_我方行动完毕 = "战斗_我方行动完毕";
inline constexpr std::string_view 战斗_对手行动完毕 = "战斗_对手行动完毕";
inline constexpr std::string_view 战斗_我方集气完成 = "战斗_我方集气完成";
inline constexpr std::string_view 战斗_对手集气完成 = "战斗_对手集气完成";
inline constexpr std::string_view 战斗结束 = "战斗结束";

}  // namespace lanchuan::event
