// The value sets of parameters, record fields and event arguments.
//
// One with a `names_of` is stored and passed as its member's text, any other as its position. One
// with a `member_for_other_words` takes every word that it does not know as that member.
#pragma once

#include <array>
#include <string_view>

namespace lanchuan {

enum class 左右 { 左, 右 };
enum class 物品页 { 装备, 丹药, 剧情, 秘籍 };
enum class 战斗结果 { 失败, 胜利, 逃跑 };

template <class... Names>
constexpr auto words(Names... names) {
  return std::array{std::string_view(names)...};
}

// clang-format off

// Every field of the heroine that is a number.
enum class 属性 {
  生命, 生命上限, 内力, 内力上限, 力道, 护体, 身法, 拳掌, 御剑, 暗器, 医疗, 用毒,
  解毒, 福缘, 声望, 悟性, 侠义, 等级, 经验, 经验上限, 学点, 银两, 集气, 杀孽,
  翻页, 页码, 野球拳, 洗髓经, 越女剑, 大力金刚指, 冰蚕毒掌, 扫地僧, 力道1, 护体1, 身法1,
};
constexpr auto names_of(属性) {
  return words("生命", "生命上限", "内力", "内力上限", "力道", "护体", "身法", "拳掌", "御剑",
               "暗器", "医疗", "用毒", "解毒", "福缘", "声望", "悟性", "侠义", "等级", "经验",
               "经验上限", "学点", "银两", "集气", "杀孽", "翻页", "页码", "野球拳", "洗髓经",
               "越女剑", "大力金刚指", "冰蚕毒掌", "扫地僧", "力道1", "护体1", "身法1");
}

enum class 方式 { 增减, 乘以, 设为, 扣除, 除以, 不变 };
constexpr auto names_of(方式) { return words("增减", "乘以", "设为", "扣除", "除以", "不变"); }
constexpr 方式 member_for_other_words(方式) { return 方式::不变; }

enum class 对手属性 {
  生命, 内力, 身法, 攻击伤害下限, 攻击伤害上限, 绝招伤害下限, 绝招伤害上限, 绝招耗内,
  生命上限, 内力上限, 奖励声望, 奖励银两, 奖励经验,
};
constexpr auto names_of(对手属性) {
  return words("生命", "内力", "身法", "攻击伤害下限", "攻击伤害上限", "绝招伤害下限",
               "绝招伤害上限", "绝招耗内", "生命上限", "内力上限", "奖励声望", "奖励银两", "奖励经验");
}

enum class 效果类型 {
  通常, 通常_大随机, 通常_小随机, 通常_内功, 吐纳术, 寒冰真气, 北冥神功, 太玄神功, 绝招, 吃药,
  飞镖, 生死符, 洗髓,
};
constexpr auto names_of(效果类型) {
  return words("通常", "通常(大随机)", "通常(小随机)", "通常(内功)", "吐纳术", "寒冰真气",
               "北冥神功", "太玄神功", "绝招", "吃药", "飞镖", "生死符", "洗髓");
}
constexpr 效果类型 member_for_other_words(效果类型) { return 效果类型::通常; }

enum class 物品类型 { 武器, 防具, 暗器, 丹药, 秘籍, 事件 };
constexpr auto names_of(物品类型) { return words("武器", "防具", "暗器", "丹药", "秘籍", "事件"); }

enum class 绝招类型 { 通常, 左右互搏, 吐纳术, 寒冰真气, 北冥神功 };
constexpr auto names_of(绝招类型) { return words("通常", "左右互搏", "吐纳术", "寒冰真气", "北冥神功"); }
constexpr 绝招类型 member_for_other_words(绝招类型) { return 绝招类型::通常; }

enum class 战斗动作 { 待机动作, 攻击动作, 绝招动作, 失败动作 };
constexpr auto names_of(战斗动作) { return words("待机动作", "攻击动作", "绝招动作", "失败动作"); }

enum class 战斗角色 { 我方, 对手 };
constexpr auto names_of(战斗角色) { return words("我方", "对手"); }

enum class 战斗属性 { 生命, 内力, 身法, 集气, 生命上限, 内力上限 };
constexpr auto names_of(战斗属性) { return words("生命", "内力", "身法", "集气", "生命上限", "内力上限"); }

enum class 通知飘字位置 { 右下, 右上, 左上, 左下 };
constexpr auto names_of(通知飘字位置) { return words("右下", "右上", "左上", "左下"); }
constexpr 通知飘字位置 member_for_other_words(通知飘字位置) { return 通知飘字位置::右下; }

// clang-format on

}  // namespace lanchuan
