#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game in one of the temple's halls, with the places it leads to standing in.
struct Temple {
  Temple() { game.stand_in({"剧情_主地图"}); }

  StoryRig game;
};

TEST(ShaolinAbbot, TakesHerInUnlessSheWalksAway) {
  {
    // The inner braces end this game before the second one is built, so the refusal below starts
    // again from a heroine of no sect.
    Temple hall;
    // Temple leaves this hall real because the daily tests enter it; only here is it a place to
    // arrive in.
    hall.game.stand_in({"剧情_少林寺_日常"});
    主角().set(属性::声望, 100);
    hall.game.enter(剧情_少林寺_拜师);
    talk_to(hall.game, "玄慈");
    EXPECT_EQ(主角().门派(), "少林派");
    EXPECT_EQ(主角().称号(), "少林派弟子");
    EXPECT_EQ(主角().声望(), 150);
    EXPECT_EQ(ends_at(hall.game), "剧情_少林寺_日常");
  }
  Temple hall;
  hall.game.enter(剧情_少林寺_拜师).click("离开");
  EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
  EXPECT_EQ(主角().门派(), "无门派");
  EXPECT_EQ(主角().称号(), "江湖小混混");
}

// Whichever line he speaks, a word with him clears her record of killing.
TEST(ShaolinDaily, TheAbbotClearsHerKilling) {
  // Levels 29 and 30 and both values of the flag vary what he may say. The count starts at 19, so
  // the 0 afterwards is his doing.
  for (const auto& [level, cult_fought] : {std::pair{29, 0}, {30, 0}, {30, 1}, {100, 0}}) {
    Temple home;
    主角().set(属性::等级, level);
    主角().set(属性::杀孽, 19);
    set_flag(flag::明教, cult_fought);
    home.game.enter(剧情_少林寺_日常);
    talk_to(home.game, "玄慈");
    EXPECT_EQ(主角().杀孽(), 0) << "level " << level;
    EXPECT_EQ(ends_at(home.game), "剧情_少林寺_日常");
  }
}

TEST(ShaolinDaily, TheBrotherSparsForNothingAndTheHallStays) {
  for (const auto& [answer, result] :
       {std::pair{1, 战斗结果::胜利}, {1, 战斗结果::失败}, {2, 战斗结果::胜利}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    game.fix_battle(战斗_少林_僧人, result);
    // With life at 1, the rest further down has something to restore.
    主角().set(属性::生命, 1);
    game.enter(剧情_少林寺_日常).click("僧人");
    game.read_on().pick(answer);
    game.read_on();
    // Indexing a battle that was never fought adds it with a count of 0, so the refusal can be
    // compared in the same way.
    EXPECT_EQ(game.fought["战斗_少林_僧人"], answer == 1 ? 1 : 0);
    EXPECT_FALSE(game.shows("重新开始"));
    game.click("休息").run_for(100);
    EXPECT_EQ(主角().生命(), 主角().生命上限()) << "the hub still answers";
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
  }
}

// Every click tries the rungs from the bottom, so arts found elsewhere do not skip any.
TEST(ShaolinDaily, HerMasterTeachesTheLadderOneRungAtATime) {
  struct Case {
    std::vector<std::pair<StyleId, std::int64_t>> known;
    std::int64_t knack;
    std::vector<StyleId> taught;  // in the order of her clicks
    std::int64_t knack_after;
  };
  // An art opens the next rung at level 6: 罗汉拳 at 5 brings nothing, at 6 it brings 混元掌. With 拈花指
  // at 10 alone, the first click still teaches 罗汉拳, and the second passes on to the last rung,
  // raising the knack from 1 to 2. At 拈花指 9, or with the knack already at 2, nothing comes.
  const std::vector<Case> cases = {
      {{}, 1, {style::罗汉拳}, 1},
      {{{style::罗汉拳, 5}}, 1, {}, 1},
      {{{style::罗汉拳, 6}}, 1, {style::混元掌}, 1},
      {{{style::罗汉拳, 6}, {style::混元掌, 6}}, 1, {style::参合指}, 1},
      {{{style::罗汉拳, 6}, {style::混元掌, 6}, {style::参合指, 6}}, 1, {style::拈花指}, 1},
      {{{style::拈花指, 10}}, 1, {style::罗汉拳, style::大力金刚指}, 2},
      {{{style::罗汉拳, 1}, {style::拈花指, 9}}, 1, {}, 1},
      {{{style::罗汉拳, 1}, {style::拈花指, 10}}, 2, {}, 2},
  };
  constexpr StyleId ladder[] = {style::罗汉拳, style::混元掌, style::参合指, style::拈花指};
  for (const Case& c : cases) {
    Temple home;
    for (const auto& [style, level] : c.known) Style(style).set_等级(level);
    主角().set(属性::大力金刚指, c.knack);
    home.game.enter(剧情_少林寺_日常);
    for (const StyleId expected : c.taught) {
      const std::int64_t knack_before = 主角()[属性::大力金刚指];
      talk_to(home.game, "玄苦");
      // The last rung shows as one step up in the attribute, the others as a style at level 1.
      if (expected == style::大力金刚指) {
        EXPECT_EQ(主角()[属性::大力金刚指], knack_before + 1);
      } else {
        EXPECT_EQ(Style(expected).等级(), 1);
      }
    }
    // One more click, and nothing more is taught.
    std::vector<std::int64_t> levels;
    // The levels are taken before the extra click, so the comparison shows what that click alone
    // changed.
    for (const StyleId style : ladder) levels.push_back(Style(style).等级());
    talk_to(home.game, "玄苦");
    for (std::size_t rung = 0; rung < std::size(ladder); ++rung) {
      EXPECT_EQ(Style(ladder[rung]).等级(), levels[rung]) << "rung " << rung + 1;
    }
    EXPECT_EQ(主角()[属性::大力金刚指], c.knack_after);
  }
}

// The kitchen under 缘根: a demand obeyed counts, a curse or a bout means a fight with him.
struct Penance {
  // Sect, title, killing and fame get known values before she enters, since the tests compare them
  // at the end. The closing read_on clears any opening lines, so that 缘根 can be clicked.
  Penance() {
    game.stand_in({"剧情_主地图", "剧情_少林寺_日常"});
    主角().set_门派("少林派");
    主角().set_称号("少林派弟子");
    主角().set(属性::杀孽, 25);
    主角().set(属性::声望, 200);
    game.enter(剧情_少林寺_思过);
    game.read_on();
  }
  // Clicks him with the demand fixed and answers it.
  void answer(std::int64_t demand, int answer) {
    // Queued just before the click, so that the demand is the draw that takes it.
    game.fix_draws({demand});
    game.click("缘根");
    game.read_on().pick(answer);
    game.read_on();
  }
  bool still_in_the_kitchen() {
    game.run_for(100);
    return game.arrived_at() == "剧情_少林寺_思过";
  }

  StoryRig game;
};

TEST(ShaolinPenance, ObeyingCostsWhatTheDemandCosts) {
  struct Case {
    std::int64_t demand, life, force, life_after, force_after;
  };
  // Demand 3 takes a tenth of what she has, not of the maximum: 55 becomes 49.5 and is cut to 49,
  // where a tenth of 100 would leave 45. Neither value falls below 1. Demand 4 leaves her life at
  // 1 whatever it was.
  for (const Case& c : {Case{1, 100, 50, 100, 50},
                        {2, 100, 50, 100, 50},
                        {3, 100, 55, 90, 49},
                        {3, 1, 1, 1, 1},
                        {4, 100, 50, 1, 50}}) {
    Penance kitchen;
    主角().set(属性::生命上限, 100);
    主角().set(属性::内力上限, 100);
    主角().set(属性::生命, c.life);
    主角().set(属性::内力, c.force);
    kitchen.answer(c.demand, 1);
    EXPECT_EQ(主角().生命(), c.life_after) << "demand " << c.demand;
    EXPECT_EQ(主角().内力(), c.force_after) << "demand " << c.demand;
    EXPECT_EQ(kitchen.game.fought["战斗_少林_僧人2"], 0);
    EXPECT_TRUE(kitchen.still_in_the_kitchen());
  }
}

// Lost fights in between change nothing: the fifth obedient answer ends the sentence.
TEST(ShaolinPenance, FiveDemandsObeyedServeTheSentence) {
  Penance kitchen;
  kitchen.game.fix_battle(战斗_少林_僧人2, 战斗结果::失败);
  // Obeyed are demands 1, 3, 4 and 1, which makes four. Fought are 2, 5 and 5, since demand 5
  // leads to a bout with either answer. The obedient answer after the loop is the fifth.
  for (const auto& [demand, answer] :
       {std::pair{1, 1}, {2, 2}, {5, 1}, {3, 1}, {4, 1}, {5, 2}, {1, 1}}) {
    kitchen.answer(demand, answer);
    EXPECT_TRUE(kitchen.still_in_the_kitchen());
  }
  EXPECT_EQ(kitchen.game.fought["战斗_少林_僧人2"], 3);
  EXPECT_FALSE(kitchen.game.shows("重新开始"));
  kitchen.answer(2, 1);
  EXPECT_EQ(kitchen.game.arrived_at(), "剧情_少林寺_日常");
  EXPECT_EQ(主角().杀孽(), 0);
  EXPECT_EQ(主角().门派(), "少林派");
  EXPECT_EQ(value_of(flag::少林弃徒), 0);
}

// One demand is obeyed first, so the expulsion is shown to override a sentence partly served. A
// single win costs 50 fame, 200 to 150, and takes her sect.
TEST(ShaolinPenance, BeatingHimOnceGetsHerExpelled) {
  for (const auto& [demand, answer] : {std::pair{1, 2}, {4, 2}, {5, 1}, {5, 2}}) {
    Penance kitchen;
    kitchen.game.fix_battle(战斗_少林_僧人2, 战斗结果::胜利);
    kitchen.answer(3, 1);
    kitchen.answer(demand, answer);
    kitchen.game.run_for(100);
    EXPECT_EQ(kitchen.game.arrived_at(), "剧情_主地图") << demand << " answered " << answer;
    EXPECT_EQ(value_of(flag::少林弃徒), 1);
    EXPECT_EQ(主角().声望(), 150);
    EXPECT_EQ(主角().门派(), "无门派");
    EXPECT_EQ(主角().称号(), "少林弃徒");
    EXPECT_EQ(主角().杀孽(), 25) << "the killing is not forgiven";
  }
}

}  // namespace
}  // namespace lanchuan
