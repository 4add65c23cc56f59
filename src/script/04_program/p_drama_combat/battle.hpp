// The form of a story battle: the row that describes it, and the one course that every row takes.
//
// A figure of a row is a constant, or a constant times one of the battle's factors, which may
// stand in the row halved:
//
//   .生命 = 20000 * 强度 / 2,   .身法 = 随机(1, 100),   .攻击伤害 = {120 - 解毒, 130 - 解毒}
//
// The combat system rounds what it stores, so a figure may be fractional or negative.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "platform/resource/resource_id.hpp"
#include "script/01_data/model_ids.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {

// Where a figure comes from besides its constant.
enum class Source { 常数, 强度, 强度2, 强度3, 功力, 扫地僧, 随机, 减解毒 };

struct Amount {
  constexpr Amount(double constant) : base(constant) {}
  constexpr Amount(double base, Source source) : base(base), source(source) {}

  double base;
  Source source = Source::常数;
  double divisor = 1;
  // Of a draw, whose lower end is the base.
  double upper = 0;
};

struct Scale {
  Source source;
};

// The strength factors of the row; the share of his strength that the caller asks for; and her
// wins over the nameless monk, counted up to 5.
inline constexpr Scale 强度{Source::强度}, 强度2{Source::强度2}, 强度3{Source::强度3},
    功力{Source::功力}, 扫地僧{Source::扫地僧};

constexpr Amount operator*(double base, Scale by) { return {base, by.source}; }
constexpr Amount operator/(Amount product, double divisor) {
  product.divisor *= divisor;
  return product;
}

// Her antidote skill, as the figure is worked out.
struct Antidote {};
inline constexpr Antidote 解毒;
constexpr Amount operator-(double base, Antidote) { return {base, Source::减解毒}; }

// A whole number from one to the other, both included, drawn as the figure is worked out.
constexpr Amount 随机(std::int64_t lower, std::int64_t upper) {
  Amount draw(static_cast<double>(lower), Source::随机);
  draw.upper = static_cast<double>(upper);
  return draw;
}

// floor(等级 / 每) + 加, of her level as the battle begins; a battle that leaves 每 at 0 forms no
// such factor.
struct Strength {
  int 每 = 0;
  int 加 = 0;
};

struct Bounds {
  Amount 下限, 上限;
};

struct Battle {
  std::variant<const Program<战斗结果()>*, const Program<战斗结果(std::optional<double>)>*> program;
  ResourceId 战场;
  ResourceId 头像;
  ModelId 战斗模型;
  // Nothing offers no escape either.
  std::optional<bool> 允许逃跑 = false;
  Strength 强度, 强度2, 强度3;
  Amount 生命, 内力, 身法;
  Bounds 攻击伤害, 绝招伤害;
  Amount 绝招耗内;
  Amount 声望 = 0, 银两 = 0, 经验;
  std::string_view 胜利台词;

  std::string_view name() const {
    return std::visit([](const auto* declaration) { return declaration->name(); }, program);
  }
};

// What a battle reads of the game before anything is shown, so that a level gained in its own
// settlement does not change it.
struct Scaling {
  std::array<double, 3> 强度{1, 1, 1};
  double 功力 = 1;
  double 扫地僧 = 1;
};

Scaling scaling_for(const Battle& battle, std::optional<double> percent);
// Draws a number, or reads her, where the figure says so.
double worth(const Amount& figure, const Scaling& scaling);

战斗结果 fight(const Battle& battle, std::optional<double> percent = {});

}  // namespace lanchuan
