// The frame of every battle: setting the opponent up, starting and showing the fight, the listener
// that hands the turns between the gauges and the actions, and the end with its settlement.
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/resources/moves.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/sequence.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

void play_heroine(const Move& move) {
  战斗系统_播放动作序列(Sequence{step::animate(move.action)}.to_list(), true);
}

void play_opponent(战斗动作 which) {
  战斗系统_播放动作序列(对手().战斗模型().sequence(which), false);
}

void prepare(std::optional<ResourceId>, std::optional<ResourceId> portrait,
             std::optional<FightModel> model, std::optional<bool> escape) {
  const Opponent opponent = 对手();
  if (portrait) opponent.set_头像(*portrait);
  // Set without a test, unlike the portrait and the model: a flag left out overwrites the last
  // battle's with nothing, so permission to escape does not carry over.
  opponent.to_value().as_table()->set("允许逃跑", escape ? Value(*escape) : Value());
  // Comes before her panel is filled, so that the panel shows the recomputed figures and not those
  // the last battle left behind.
  通用_更新人物装备属性();
  战斗系统_更新我方属性(主角());
  通用_变更人物属性(属性::集气, 方式::设为, 0);
  if (model) {
    opponent.set_战斗模型(*model);
    play_opponent(战斗动作::待机动作);
  }
  play_heroine(move::idle);
}

// The lower bounds and the ultimate's cost are rounded down, all else up.
bool rounds_down(对手属性 attribute) {
  using enum 对手属性;
  return attribute == 攻击伤害下限 || attribute == 绝招伤害下限 || attribute == 绝招耗内;
}

void store(对手属性 attribute, double value) {
  const Opponent opponent = 对手();
  // A value of 12.5 is stored as 12 for a lower bound and as 13 for an upper one.
  const std::int64_t whole = rounds_down(attribute) ? 运算_向下取整(value) : 运算_向上取整(value);
  opponent.set(attribute, whole);
  // The maximum follows the value because later changes in battle are clamped to it. With an old
  // maximum of 100, a new life of 300 would drop to 100 at the first blow.
  if (attribute == 对手属性::生命) opponent.set(对手属性::生命上限, whole);
  if (attribute == 对手属性::内力) opponent.set(对手属性::内力上限, whole);
}

void set_attribute(对手属性 attribute, std::optional<double> value) {
  if (!value) return;
  store(attribute, *value);
  // Only these two redraw the opponent's panel here; the other attributes are stored silently.
  if (attribute == 对手属性::生命 || attribute == 对手属性::内力) 战斗系统_设置对手属性ui(对手());
}

void set_all(double life, double force, double agility, double attack_low, double attack_high,
             double ultimate_low, double ultimate_high, double ultimate_cost,
             std::optional<double> strength) {
  const double share = strength.value_or(1);
  using enum 对手属性;
  for (const auto& [attribute, value] : {std::pair{生命, life},
                                         {内力, force},
                                         {身法, agility},
                                         {攻击伤害下限, attack_low},
                                         {攻击伤害上限, attack_high},
                                         {绝招伤害下限, ultimate_low},
                                         {绝招伤害上限, ultimate_high},
                                         {绝招耗内, ultimate_cost}}) {
    // With a share of 0.5, a life of 300 becomes 150 and an attack from 25 to 35 becomes one from
    // 12 to 18. The panel is redrawn once, after the last of them is stored.
    store(attribute, value * share);
  }
  战斗系统_设置对手属性ui(对手());
}

void set_reward(double reputation, double silver, double experience) {
  const Opponent opponent = 对手();
  // Rewards are rounded down, so a fraction below 1 gives nothing.
  opponent.set(对手属性::奖励声望, 运算_向下取整(reputation));
  opponent.set(对手属性::奖励银两, 运算_向下取整(silver));
  opponent.set(对手属性::奖励经验, 运算_向下取整(experience));
}

void start() {
  // The listener and the panel's loop are queued ahead of the gauges, because they wait for the
  // events that the gauges raise when full.
  GF::start_program(战斗系统_战斗事件监听);
  战斗系统_操作面板_开启();
  GF::start_program(战斗系统_对手集气);
  GF::start_program(战斗系统_我方集气);
  通用_播放音效(sound::开战);
}

// Runs until wait_for_the_end removes it. The heroine's full gauge is not among its cases: the
// panel's loop answers that one, since her turn waits for the player's choice, while the opponent
// acts at once.
[[noreturn]] void listen() {
  enum Case { enemy_charged = 1, enemy_done, heroine_done, started };
  for (;;) {
    GF::case_(enemy_charged, {.name = std::string(event::战斗_对手集气完成)});
    GF::case_(enemy_done, {.name = std::string(event::战斗_对手行动完毕)});
    GF::case_(heroine_done, {.name = std::string(event::战斗_我方行动完毕)});
    GF::case_(started, {.name = std::string(event::战斗开始)});
    switch (GF::wait_case()) {
      case enemy_charged:
        // An earlier run that has not ended is dropped first, so that two actions of the opponent
        // never overlap.
        GF::remove_program(战斗系统_对手行动);
        GF::start_program(战斗系统_对手行动);
        break;
      case enemy_done:
        play_opponent(战斗动作::待机动作);
        // A side's gauge starts again only when its action reports that it is done, which closes
        // the circle of charge, action and charge.
        GF::start_program(战斗系统_对手集气);
        break;
      case heroine_done:
        play_heroine(move::idle);
        GF::start_program(战斗系统_我方集气);
        break;
      default: break;
    }
  }
}

战斗结果 wait_for_the_end() {
  // The event carries the result as an integer. It is raised when a fighter's life reaches 0 or
  // when an escape succeeds.
  const auto result = static_cast<战斗结果>(通用_等待事件(event::战斗结束).as_integer());
  // The listener goes first. If it still ran, an action that finished during the steps below could
  // start a gauge again after the battle was decided.
  GF::remove_program(战斗系统_战斗事件监听);
  战斗系统_操作面板_关闭();
  战斗系统_停止对手集气();
  战斗系统_停止我方集气();
  GF::remove_program(战斗系统_对手行动);
  GF::remove_program(战斗系统_我方行动);
  战斗系统_显示我方武功名("");

  switch (result) {
    case 战斗结果::胜利:
      play_opponent(战斗动作::失败动作);
      play_heroine(move::victory);
      通用_播放音效(sound::胜利);
      // Settled before the result is shown, so the rewards and new levels are already in the
      // records by then.
      战斗系统_战后结算();
      break;
    case 战斗结果::失败:
      play_opponent(战斗动作::待机动作);
      play_heroine(move::struck_down);
      通用_播放音效(sound::落败);
      break;
    default:
      play_opponent(战斗动作::待机动作);
      战斗系统_播放动作序列(
          Sequence{step::animate(move::escape.action), step::sound(333, sound::离去)}.to_list(),
          true);
      // Escaping costs a tenth of her reputation: 200 becomes 180.
      通用_变更人物属性(属性::声望, 方式::乘以, 0.9);
      break;
  }

  战斗系统_显示战斗结果(result);
  GF::wait1(event::战斗系统_显示战斗结果完毕);
  // The click is awaited only after the result has finished showing.
  GF::wait1(event::战斗系统_任意点击继续);
  // She never leaves a battle for dead.
  if (主角().生命() < 1) 主角().set(属性::生命, 1);
  return result;
}

// The new level's growth of her life's maximum.
std::int64_t life_growth(std::int64_t level) {
  // The bounds are exclusive: reaching level 10 still gives 20, and reaching 11 gives 50.
  if (level > 40) return 300;
  if (level > 30) return 200;
  if (level > 20) return 100;
  if (level > 10) return 50;
  return 20;
}

void settle() {
  const Opponent opponent = 对手();
  通用_变更人物属性(属性::银两, 方式::增减, opponent.奖励银两());
  通用_变更人物属性(属性::声望, 方式::增减, opponent.奖励声望());
  通用_变更人物属性(属性::经验, 方式::增减, opponent.奖励经验());

  bool rose = false;
  auto need = 游戏数据().升级需经验(主角().等级());
  // One pass for each level gained. With 250 experience and needs of 100 and then 200, the first
  // pass leaves 150, which is less than 200, and the loop ends. It also ends when a level has no
  // further need on record.
  while (need && *need <= 主角().经验()) {
    rose = true;
    通用_变更人物属性(属性::等级, 方式::增减, 1);
    // Has to use the need of the level just left, so it comes before need is read again for the
    // new one.
    通用_变更人物属性(属性::经验, 方式::增减, -*need);
    need = 游戏数据().升级需经验(主角().等级());
    if (need) 通用_变更人物属性(属性::经验上限, 方式::设为, *need);
    通用_变更人物属性(属性::学点, 方式::增减, 1);
    通用_变更人物属性(属性::生命上限, 方式::增减, life_growth(主角().等级()));
    // Life is filled after its maximum has grown, so each new level also heals her completely.
    通用_变更人物属性(属性::生命, 方式::设为, 主角().生命上限());
    for (const 属性 attribute : {属性::力道, 属性::身法, 属性::护体})
      通用_变更人物属性(attribute, 方式::增减, random_between(0, 1));
  }
  // One notice, however many levels were gained.
  if (rose) 通知系统_显示等级上升(sound::获得, 0);
}

}  // namespace

Value ArtList::to_value() const {
  const TableRef list = make_list();
  for (std::size_t place = 0; place < size; ++place) {
    // Keys count from 1, so place 3 is stored under key 4. An empty place leaves its key out
    // instead of moving the later arts up, and from_value relies on that to restore the positions.
    if (places[place]) list->set(static_cast<std::int64_t>(place + 1), places[place]->to_value());
  }
  return list;
}

ArtList ArtList::from_value(const Value& value) {
  ArtList arts;
  // No list at all gives seven empty places.
  if (value.is_nothing()) return arts;
  const TableRef list = value.as_table();
  for (std::size_t place = 0; place < size; ++place)
    arts.places[place] = list->get(static_cast<std::int64_t>(place + 1)).as<std::optional<Style>>();
  return arts;
}

void load_battle_flow() {
  GF::define(战斗系统_初始化, prepare);
  GF::define(战斗系统_设置对手属性, set_attribute);
  GF::define(战斗系统_设置对手属性1, set_all);
  GF::define(战斗系统_设置胜利奖励, set_reward);
  GF::define(战斗系统_开始战斗, start);
  GF::define(战斗系统_等待战斗结束, wait_for_the_end);
  GF::define(战斗系统_隐藏, [] { 通用_关闭所有界面(); });
  GF::define(战斗系统_战后结算, settle);
  GF::define(战斗系统_战斗事件监听, listen);
  GF::define_empty(战斗系统_显示, 战斗系统_显示战斗结果);
}

}  // namespace lanchuan
