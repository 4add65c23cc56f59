// The fight models: how each opponent moves, and how often and with what it surpasses itself.
// The battles give the figures.
#pragma once

#include "script/01_data/enumerations.hpp"
#include "script/01_data/model_ids.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/sequence.hpp"

namespace lanchuan {

// The model in row r has the fighters' actions from 100 × (r − 1) on, in the order of `战斗动作`.
constexpr int action_of(ModelId model, 战斗动作 which) {
  return (static_cast<int>(static_cast<std::uint32_t>(model) & 0xffff) - 1) * 100 +
         static_cast<int>(which);
}

struct FightModelRow {
  ModelId id;
  Sequence 攻击动作, 绝招动作;
  double 绝招使用率 = 0;
  std::optional<lanchuan::绝招类型> 绝招类型;
  Sequence 待机动作{step::animate(action_of(id, 战斗动作::待机动作))};
  Sequence 失败动作{step::animate(action_of(id, 战斗动作::失败动作))};
};

struct Blow {
  int strikes_at;
  ResourceId sound;
  std::optional<Effect> effect;
};

constexpr FightModelRow fighter(ModelId id, Blow attack, std::optional<Blow> ultimate = {},
                                double rate = 0, std::optional<绝招类型> kind = {}) {
  const auto sequence = [id](战斗动作 which, const Blow& blow) {
    return strike({action_of(id, which), blow.strikes_at}, blow.sound, blow.effect);
  };
  return {id, sequence(战斗动作::攻击动作, attack),
          ultimate ? sequence(战斗动作::绝招动作, *ultimate) : Sequence(), rate, kind};
}

// clang-format off
inline constexpr FightModelRow fight_model_rows[] = {
    // No battle uses it: her moves are those of her styles.
    {.id = model::主角,
     .攻击动作 = {step::animate(move::punch.action), step::sound(0, {}), step::damage(0)},
     .绝招动作 = {step::animate(move::leaping_strike.action), step::sound(0, {}),
                  step::effect(0, Effect::impact), step::damage(0)},
     .失败动作 = {step::animate(move::struck_down.action)}},
    // A girl in purple. She slaps, or opens a censer and blows its smoke across.
    {.id = model::阿紫,
     .攻击动作 = {step::animate(101), step::sound(167, sound::攻击), step::damage(500)},
     .绝招动作 = {step::animate(102), step::effect(583, Effect::foe_poison),
                  step::sound(1000, sound::刀剑), step::damage(1417)},
     .绝招使用率 = 0.3},
    // Long-armed. It swipes.
    {.id = model::白猿,
     .攻击动作 = {step::animate(201), step::sound(83, sound::猿啼), step::damage(333)}},
    // A quack or an inn's bruiser: paunchy, in cap and apron. He cuffs, or swings a bench.
    fighter(model::市井汉, {417, sound::攻击},
            Blow{667, sound::棍棒, Effect::foe_impact}, 0.2),
    // A tall ancient in a saffron robe with trailing sleeves. One sleeve strikes; both raise a gale.
    fighter(model::侠客岛主, {500, sound::掌风, Effect::foe_palm_wave},
            Blow{917, sound::龙吟, Effect::foe_gale}, 0.25),
    // Crouches and pounces.
    fighter(model::老虎, {500, sound::虎啸, Effect::foe_claws}),
    // Slender, in flowing red. Flicks a needle, or spins and looses a storm of them on their threads.
    fighter(model::东方不败, {333, sound::暗器, Effect::foe_needles},
            Blow{667, sound::剑气, Effect::foe_needles}, 0.3),
    // Gaunt, in a blue gown, hung between two iron crutches. Jabs with one, or aims his force along it.
    fighter(model::段延庆, {500, sound::棍棒, Effect::foe_impact},
            Blow{750, sound::指力, Effect::foe_finger_beam}, 0.35),
    // A lean, bearded swordsman in grey, for four of them. A cut, or a flurry of thrusts.
    fighter(model::剑派高手, {417, sound::刀剑, Effect::foe_sword_arc},
            Blow{750, sound::剑气, Effect::foe_rain_of_swords}, 0.3),
    // Rears from its coils and darts. It fights only with its fangs.
    fighter(model::蟒蛇, {417, sound::蛇嘶},
            Blow{583, sound::蛇嘶, Effect::foe_claws}, 1),
    // A young monk with a bare shoulder and a staff. A sweep, or a vaulting blow from above.
    fighter(model::武僧, {417, sound::棍棒, Effect::foe_impact},
            Blow{750, sound::棍棒, Effect::foe_heavy_impact}, 0.2),
    // An abbot or a false one, in a patched red cassock with beads. A palm, or a blade of fire.
    fighter(model::老僧, {500, sound::掌风, Effect::foe_palm_wave},
            Blow{833, sound::烈焰, Effect::foe_flame}, 0.3),
    // Taller than a man. Springs with its talons, and beats with a wing.
    fighter(model::巨雕, {583, sound::雕鸣, Effect::foe_claws}),
    // In an apricot Taoist robe. Lashes with her whisk, or scatters poisoned needles.
    fighter(model::李莫愁, {417, sound::扑击, Effect::foe_impact},
            Blow{750, sound::毒雾, Effect::foe_needles}, 0.3),
    // Veiled, in white, with long ribbons. A curving palm, or she draws the force out of her foe.
    fighter(model::李秋水, {500, sound::掌风, Effect::foe_palm_wave},
            Blow{833, sound::吸取, Effect::foe_drain}, 0.2, 绝招类型::北冥神功),
    // A great scarlet toad with golden eyes. It swells and breathes burning poison.
    fighter(model::朱蛤, {417, sound::蛙鸣},
            Blow{667, sound::蛙鸣, Effect::foe_flame}, 1),
    // A disciple in short blue with a topknot, for four of them. A lunge, or a leaping cut.
    fighter(model::少年剑客, {333, sound::突刺},
            Blow{667, sound::刀剑, Effect::foe_sword_arc}, 0.25),
    // A tall nun in a dark robe and cap, with a long sword. A stern cut, or a wheel of them.
    fighter(model::师太, {417, sound::刀剑, Effect::foe_sword_arc},
            Blow{833, sound::剑气, Effect::foe_rain_of_swords}, 0.35),
    // Squat and huge-headed, in yellow, with toothed shears. He snaps them, or charges.
    fighter(model::南海鳄神, {500, sound::刀剑, Effect::foe_claws},
            Blow{833, sound::重击, Effect::foe_heavy_impact}, 0.3),
    // Stooped and ragged, with a headscarf and a dagger.
    fighter(model::毛贼, {417, sound::突刺}),
    // Masked, in black, with a hooked sabre.
    fighter(model::恶贼, {417, sound::刀剑}),
    // A bare-bellied giant with a spiked club.
    fighter(model::恶霸, {667, sound::重击, Effect::foe_heavy_impact}),
    // Broad, in a worn brown coat and cloak. One palm, or a circle of both that looses a dragon.
    fighter(model::乔峰, {500, sound::掌风, Effect::foe_palm_wave},
            Blow{1000, sound::龙吟, Effect::foe_dragon}, 0.25),
    // Wild-haired, in black, with broken chains on his wrists. A blow, or a claw that drains.
    fighter(model::任我行, {500, sound::重击, Effect::foe_heavy_impact},
            Blow{833, sound::吸取, Effect::foe_drain}, 0.25, 绝招类型::北冥神功),
    // A small old scholar in a straw hat, with a brush as long as himself. A dab, or a splash of ink.
    fighter(model::墨叟, {500, sound::扑击, Effect::foe_impact},
            Blow{917, sound::掌风, Effect::foe_ink_splash}, 0.2),
    // A calm Taoist in a blue robe and a small crown. A soft push, or a full slow circle.
    fighter(model::宋远桥, {500, sound::掌风, Effect::foe_palm_wave},
            Blow{917, sound::运功, Effect::foe_taiji}, 0.3),
    // A wiry, stooping elder in ochre. A jab, or a stamping fist with all that he has.
    fighter(model::唐文亮, {417, sound::拳, Effect::foe_impact},
            Blow{750, sound::重击, Effect::foe_heavy_impact}, 0.4),
    // Child-sized, with white hair and a crimson cape. A hopping palm, or a flung sliver of ice.
    fighter(model::天山童姥, {417, sound::烈焰, Effect::foe_palm_wave},
            Blow{667, sound::寒冰, Effect::foe_frost}, 0.2, 绝招类型::寒冰真气),
    // 田伯光 and hired killers: rakish, in dark green, with a sabre. A quick cut, or a whirl of them.
    fighter(model::刀客, {333, sound::刀剑},
            Blow{750, sound::刀剑, Effect::foe_sword_arc}, 0.3),
    // A bent old monk with a broom. Its sweep is deadlier than his blessing, and mercifully rarer.
    fighter(model::无名僧, {917, sound::扑击, Effect::foe_gale},
            Blow{1000, sound::运功, Effect::foe_golden_palm}, 0.85),
    // A brawny boxer in a sleeveless jacket, for five of them. A straight punch, or a flying kick.
    fighter(model::拳师, {417, sound::拳, Effect::foe_impact},
            Blow{750, sound::重击, Effect::foe_heavy_impact}, 0.3),
    // In a tasselled helmet and a red coat, with a spear. A thrust, or a running one.
    fighter(model::官兵, {500, sound::突刺},
            Blow{750, sound::突刺, Effect::foe_impact}, 0.25),
    // In grey, with an empty sleeve and a black, blunt greatsword. A cleave, or a sorrowful palm.
    fighter(model::杨过, {583, sound::重击, Effect::foe_sword_arc},
            Blow{917, sound::掌风, Effect::foe_gale}, 0.3),
    // 岳不群 and 左冷禅: stately, in purple and a scholar's cap. An elegant thrust, or a leap and nine.
    fighter(model::五岳掌门, {417, sound::刀剑, Effect::foe_sword_arc},
            Blow{833, sound::剑气, Effect::foe_rain_of_swords}, 0.35),
    // A sturdy youth in white with a hem of flames. Both palms, or he stands and heals himself.
    fighter(model::张无忌, {500, sound::烈焰, Effect::foe_flame},
            Blow{750, sound::疗伤, Effect::foe_healing}, 0.25, 绝招类型::吐纳术),
    // A capering old man with a shock of white hair. A fist, or each fist for itself.
    fighter(model::周伯通, {417, sound::拳, Effect::foe_impact},
            Blow{667, sound::拳, Effect::foe_twin_fists}, 0.45, 绝招类型::左右互搏),
    // A girl in pale green with two buns and a slim sword. A light thrust, or a twirling cut.
    fighter(model::岳灵珊, {333, sound::突刺},
            Blow{667, sound::剑气, Effect::foe_sword_arc}, 0.3),
};
// clang-format on

}  // namespace lanchuan
