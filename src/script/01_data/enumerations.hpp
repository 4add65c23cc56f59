// The value sets of parameters, record fields and event arguments.
//
// One with a `names_of` is stored and passed as its member's text, any other as its position. One
// with a `member_for_other_words` takes every word that it does not know as that member.
#pragma once

#include <array>
#include <string_view>

// An enumeration whose members are spelt as their texts, and its `names_of`.
#define ENUM_OF_WORDS(Name, ...)                                            \
  enum class Name { __VA_ARGS__ };                                          \
  constexpr auto names_of(Name) {                                           \
    using enum Name;                                                        \
    constexpr auto count = std::initializer_list<Name>{__VA_ARGS__}.size(); \
    constexpr auto names = detail::split_at_commas<count>(#__VA_ARGS__);    \
    return names;                                                           \
  }

namespace lanchuan {
namespace detail {

template <std::size_t count>
constexpr auto split_at_commas(std::string_view list) {
  std::array<std::string_view, count> words;
  for (std::string_view& word : words) {
    list.remove_prefix(list.find_first_not_of(", "));
    word = list.substr(0, list.find(','));
    list.remove_prefix(word.size());
  }
  return words;
}

}  // namespace detail

enum class 左右 { 左, 右 };
enum class 物品页 { 装备, 丹药, 剧情, 秘籍 };
enum class 战斗结果 { 失败, 胜利, 逃跑 };

// clang-format off

// Every field of the heroine that is a number.
ENUM_OF_WORDS(属性,
    生命, 生命上限, 内力, 内力上限, 力道, 护体, 身法, 拳掌, 御剑, 暗器, 医疗, 用毒,
    解毒, 福缘, 声望, 悟性, 侠义, 等级, 经验, 经验上限, 学点, 银两, 集气, 杀孽,
    翻页, 页码, 野球拳, 洗髓经, 越女剑, 大力金刚指, 冰蚕毒掌, 扫地僧, 力道1, 护体1, 身法1)

ENUM_OF_WORDS(方式, 增减, 乘以, 设为, 扣除, 除以, 不变)
constexpr 方式 member_for_other_words(方式) { return 方式::不变; }

ENUM_OF_WORDS(对手属性,
    生命, 内力, 身法, 攻击伤害下限, 攻击伤害上限, 绝招伤害下限, 绝招伤害上限, 绝招耗内,
    生命上限, 内力上限, 奖励声望, 奖励银两, 奖励经验)

// Spelt out, since three of its words are no identifiers.
enum class 效果类型 {
  通常, 通常_大随机, 通常_小随机, 通常_内功, 吐纳术, 寒冰真气, 北冥神功, 太玄神功, 绝招, 吃药,
  飞镖, 生死符, 洗髓,
};
constexpr auto names_of(效果类型) {
  return std::to_array<std::string_view>({
      "通常", "通常(大随机)", "通常(小随机)", "通常(内功)", "吐纳术", "寒冰真气", "北冥神功",
      "太玄神功", "绝招", "吃药", "飞镖", "生死符", "洗髓"});
}
constexpr 效果类型 member_for_other_words(效果类型) { return 效果类型::通常; }

ENUM_OF_WORDS(物品类型, 武器, 防具, 暗器, 丹药, 秘籍, 事件)

ENUM_OF_WORDS(绝招类型, 通常, 左右互搏, 吐纳术, 寒冰真气, 北冥神功)
constexpr 绝招类型 member_for_other_words(绝招类型) { return 绝招类型::通常; }

ENUM_OF_WORDS(战斗动作, 待机动作, 攻击动作, 绝招动作, 失败动作)

ENUM_OF_WORDS(战斗角色, 我方, 对手)

ENUM_OF_WORDS(战斗属性, 生命, 内力, 身法, 集气, 生命上限, 内力上限)

ENUM_OF_WORDS(通知飘字位置, 右下, 右上, 左上, 左下)
constexpr 通知飘字位置 member_for_other_words(通知飘字位置) { return 通知飘字位置::右下; }

// clang-format on

}  // namespace lanchuan
