/*
 * Plays the Wudang storyline through the story rig, one fresh game per case. A test puts the
 * heroine's attributes and the stage flag in place, enters either the router or one of the halls,
 * clicks and picks her way on, then checks where she stands and what changed. The stage flag ties
 * the tests together: 0 asks for admission, 1 is daily life, 2 and 3 the expedition, 4 the rescue
 * and 5 the headship. Battles and rolls are fixed beforehand so that each outcome can be forced,
 * and the last test walks the stages in a single game.
 */
#include "script/01_data/events.hpp"
#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_scene.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game on 武当山, with the places it leads to standing in.
struct Mountain {
  Mountain() { game.stand_in({"剧情_主地图"}); }
  // Lets 3000 of game time pass before looking for the restart text, so calling it moves the game
  // on; checks made after it see the later state.
  bool is_over() { return game.run_for(3000).shows("重新开始"); }

  StoryRig game;
};

// Writes sect, title and stage together, the same three values the apprenticeship test expects
// once she is taken in. It pays no joining gift, so fame, silver and chivalry keep their starting
// values. The tests call it after building the Mountain and before entering a scene.
void make_her_a_disciple() {
  主角().set_门派("武当派");
  主角().set_称号("武当派弟子");
  set_flag(flag::武当派, 1);
}

TEST(WudangRouter, RoutesByTheStageAlone) {
  // cult_fought is written to the 明教 flag, and stage_after is what the router itself leaves in the
  // 武当派 flag.
  struct Case {
    int stage, level, cult_fought;
    const char* sect;
    const char* to;
    int stage_after;
  };
  // Only stage 1 looks at level and cult flag: levels 30 to 100 with the flag at 0 move her to
  // stage 2, while 29, 101 or a flag of 1 keep her in daily life. From stage 2 on the level no
  // longer counts, so {2, 1, 0} still reaches the expedition, and at stage 4 two different sects
  // share one destination.
  for (const Case& c : {Case{0, 1, 0, "无门派", "剧情_武当派_拜师", 0},
                        {1, 29, 0, "武当派", "剧情_武当派_日常", 1},
                        {1, 30, 0, "武当派", "剧情_武当派_远征", 2},
                        {1, 100, 0, "武当派", "剧情_武当派_远征", 2},
                        {1, 101, 0, "武当派", "剧情_武当派_日常", 1},
                        {1, 30, 1, "武当派", "剧情_武当派_日常", 1},
                        {1, 60, 1, "武当派", "剧情_武当派_日常", 1},
                        {2, 1, 0, "武当派", "剧情_武当派_远征", 2},
                        {3, 50, 1, "武当派", "剧情_武当派_远征", 3},
                        {4, 50, 1, "明教", "剧情_武当派_救难", 4},
                        {4, 50, 1, "无门派", "剧情_武当派_救难", 4},
                        {5, 50, 1, "武当派", "剧情_武当派_掌门", 5}}) {
    StoryRig game;
    // All five destinations stand in, so a wrong turn shows up as a wrong name from arrived_at
    // instead of playing a real hall.
    for (const char* place : {"剧情_武当派_拜师", "剧情_武当派_日常", "剧情_武当派_远征",
                              "剧情_武当派_救难", "剧情_武当派_掌门"}) {
      game.stand_in({place});
    }
    主角().set_门派(c.sect);
    主角().set(属性::等级, c.level);
    set_flag(flag::武当派, c.stage);
    set_flag(flag::明教, c.cult_fought);
    game.enter(剧情_武当派).run_for(100);
    EXPECT_EQ(game.arrived_at(), c.to) << "stage " << c.stage << " level " << c.level;
    EXPECT_EQ(value_of(flag::武当派), c.stage_after) << "stage " << c.stage;
  }
}

// Rejoining after leaving asks for the same and pays the joining gift again.
TEST(WudangApprenticeship, TakesHerInOnlyWithChivalryAndInsight) {
  struct Case {
    std::int64_t chivalry, insight;
    const char* title;
    bool taken;
  };
  // Both bounds are inclusive and both must hold: 49/60 fails on chivalry alone, 50/59 on insight
  // alone, and 50/60 just passes. The traitor's title neither helps nor hinders.
  for (const Case& c : {Case{49, 60, "江湖小混混", false},
                        {50, 59, "江湖小混混", false},
                        {50, 60, "江湖小混混", true},
                        {80, 90, "武当叛徒", true},
                        {49, 90, "武当叛徒", false}}) {
    Mountain hall;
    hall.game.stand_in({"剧情_武当派_日常"});
    主角().set_称号(c.title);
    主角().set(属性::侠义, c.chivalry);
    主角().set(属性::悟性, c.insight);
    主角().set(属性::声望, 100);
    主角().set(属性::银两, 10);
    // The stage flag is still 0, so the router leads to the admission hall. That hall does not
    // stand in, which is why its real scene plays here.
    hall.game.enter(剧情_武当派);
    // A refusal leaves her free to ask again, as often as she likes.
    talk_to(hall.game, "张三丰");
    if (!c.taken) talk_to(hall.game, "张三丰");
    const auto why = testing::Message() << c.chivalry << "/" << c.insight;
    if (c.taken) {
      EXPECT_EQ(ends_at(hall.game), "剧情_武当派_日常") << why;
      EXPECT_EQ(主角().门派(), "武当派") << why;
      EXPECT_EQ(主角().称号(), "武当派弟子") << why;
      EXPECT_EQ(value_of(flag::武当派), 1) << why;
      // The joining gift is 50 fame, 30 silver and 6 chivalry: 100 becomes 150, 10 becomes 40, and
      // a chivalry of 50 becomes 56.
      EXPECT_EQ(主角().声望(), 150) << why;
      EXPECT_EQ(主角().银两(), 40) << why;
      EXPECT_EQ(主角()[属性::侠义], c.chivalry + 6) << why;
    } else {
      EXPECT_EQ(ends_at(hall.game), "剧情_武当派_拜师") << why;
      EXPECT_EQ(主角().门派(), "无门派") << why;
      EXPECT_EQ(主角().称号(), c.title) << why;
      EXPECT_EQ(value_of(flag::武当派), 0) << why;
      EXPECT_EQ(主角().声望(), 100) << why;
      EXPECT_EQ(主角()[属性::侠义], c.chivalry) << why;
      // The other masters only talk. Having heard them all after a refusal, she must still be able
      // to leave for the map.
      for (const char* master : {"宋远桥", "俞岱岩", "宋青书", "张翠山"})
        talk_to(hall.game, master);
      hall.game.click("离开");
      EXPECT_EQ(ends_at(hall.game), "剧情_主地图") << why;
    }
  }
}

// 宋远桥 opens the way out on a roll of 8 or 9; it costs a fight, and losing it ends the game.
TEST(WudangDaily, LeavingTheSectTakesTheEldestBrothersOfferAndAWonFight) {
  enum Outcome { stays, leaves, game_over };
  struct Case {
    std::int64_t draw;
    // 1 accepts the offer and so brings on the fight, 2 declines it.
    int answer;  // 0: no choice is put to her
    战斗结果 result;
    Outcome outcome;
  };
  for (const Case& c : {Case{1, 0, 战斗结果::胜利, stays},
                        {7, 0, 战斗结果::胜利, stays},
                        {8, 2, 战斗结果::胜利, stays},
                        {8, 1, 战斗结果::胜利, leaves},
                        {9, 1, 战斗结果::胜利, leaves},
                        {9, 1, 战斗结果::失败, game_over}}) {
    Mountain home;
    make_her_a_disciple();
    // The result is fixed even in rows where no fight is due; the fight count checked below is
    // what shows that none took place.
    home.game.fix_battle(战斗_叛教_宋远桥, c.result);
    home.game.enter(剧情_武当派_日常);
    // Two draws are queued and the rows vary the second, which decides whether the offer is made:
    // 7 leaves her without a choice, 8 and 9 put one to her.
    home.game.fix_draws({1, c.draw});
    talk_to(home.game, "宋远桥");
    const auto why = testing::Message() << "roll " << c.draw << " answer " << c.answer;
    EXPECT_EQ(asks_to_choose(home.game), c.answer != 0) << why;
    if (c.answer != 0) home.game.pick(c.answer).read_on();
    EXPECT_EQ(home.game.fought["战斗_叛教_宋远桥"], c.outcome == stays ? 0 : 1) << why;
    EXPECT_EQ(home.is_over(), c.outcome == game_over) << why;
    // After a lost fight the game is over and she stands in no hall, so the checks on place, sect
    // and title apply to the other outcomes only.
    if (c.outcome == game_over) continue;
    EXPECT_EQ(ends_at(home.game), c.outcome == leaves ? "剧情_主地图" : "剧情_武当派_日常") << why;
    EXPECT_EQ(value_of(flag::武当派), c.outcome == leaves ? 0 : 1) << why;
    EXPECT_EQ(主角().门派(), c.outcome == leaves ? "无门派" : "武当派") << why;
    EXPECT_EQ(主角().称号(), c.outcome == leaves ? "武当叛徒" : "武当派弟子") << why;
  }
}

TEST(WudangDaily, TheGreatShiftAtItsFifthLayerRevealsTaiChiToATraitor) {
  struct Case {
    std::int64_t layers, fist_known, fist_after, sword_after;
  };
  // The fifth layer is the threshold, and both styles hang on the fist being unknown. {5, 0} gives
  // fist and sword at level 1, while {5, 3} leaves the fist at 3 and the sword at 0, so knowing
  // the fist withholds the sword as well.
  for (const Case& c : {Case{0, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 1, 1}, {5, 3, 3, 0}}) {
    Mountain home;
    make_her_a_disciple();
    // With 0 layers she does not own the manual at all, which covers the lookup for an item she
    // lacks.
    if (c.layers > 0) {
      give(item::乾坤大挪移心法);
      Item(item::乾坤大挪移心法).set_修炼层数(c.layers);
    }
    Style(style::太极拳).set_等级(c.fist_known);
    home.game.fix_battle(战斗_叛教_宋远桥, 战斗结果::胜利);
    home.game.enter(剧情_武当派_日常);
    home.game.fix_draws({1, 9});
    talk_to(home.game, "宋远桥").pick(1).read_on();
    EXPECT_EQ(ends_at(home.game), "剧情_主地图") << c.layers << " layers";
    EXPECT_EQ(Style(style::太极拳).等级(), c.fist_after) << c.layers << " layers";
    EXPECT_EQ(Style(style::太极剑).等级(), c.sword_after) << c.layers << " layers";
  }
}

TEST(WudangDaily, TheTeacherGivesOneGiftAClickAsSheGrows) {
  struct Case {
    bool owns_the_manual;
    std::int64_t layers, level;
    bool knows_the_palm;
    std::vector<const char*> gifts;  // in the order of her clicks
  };
  // The gifts have an order and a condition each: the manual if she has none, 梯云纵 from layer 5,
  // then 绵掌 from level 10 if she does not know it. In {true, 5, 10, false} the first click gives
  // 梯云纵 and the second, with that settled, moves on to 绵掌. {true, 4, 9, false} misses both bounds
  // and gets nothing.
  const std::vector<Case> cases = {
      {false, 0, 1, false, {"心法"}},
      {false, 0, 10, false, {"心法", "绵掌"}},
      {true, 4, 10, false, {"绵掌"}},
      {true, 5, 9, false, {"梯云纵"}},
      {true, 5, 10, false, {"梯云纵", "绵掌"}},
      {true, 5, 10, true, {"梯云纵"}},
      {true, 4, 9, false, {}},
  };
  for (const Case& c : cases) {
    Mountain home;
    make_her_a_disciple();
    if (c.owns_the_manual) {
      give(item::武当心法);
      Item(item::武当心法).set_修炼层数(c.layers);
    }
    主角().set(属性::等级, c.level);
    if (c.knows_the_palm) Style(style::绵掌).set_等级(2);
    home.game.enter(剧情_武当派_日常);
    // Takes the three things he can give as one tuple, so a click is judged by the whole
    // difference: the expected gift must arrive and the other two must stay put.
    const auto counts = [] {
      return std::tuple{Item(item::武当心法).数量(), Item(item::梯云纵).数量(),
                        Style(style::绵掌).等级()};
    };
    for (const std::string gift : c.gifts) {
      auto [manual, lightness, palm] = counts();
      talk_to(home.game, "俞岱岩");
      const auto [manual_after, lightness_after, palm_after] = counts();
      EXPECT_EQ(manual_after, manual + (gift == "心法" ? 1 : 0)) << gift;
      EXPECT_EQ(lightness_after, lightness + (gift == "梯云纵" ? 1 : 0)) << gift;
      // A palm just taught starts at level 1; one she already knew keeps its level, 2 in the row
      // that sets it.
      EXPECT_EQ(palm_after, gift == "绵掌" ? 1 : palm) << gift;
    }
    // One more click, and nothing more is given.
    const auto before = counts();
    talk_to(home.game, "俞岱岩");
    EXPECT_EQ(counts(), before) << "after " << c.gifts.size() << " gifts";
    EXPECT_EQ(ends_at(home.game), "剧情_武当派_日常");
  }
}

TEST(WudangDaily, SparringWithTheYoungMasterEndsNothing) {
  for (const auto& [answer, result] :
       {std::pair{1, 战斗结果::胜利}, {1, 战斗结果::失败}, {2, 战斗结果::胜利}}) {
    Mountain home;
    make_her_a_disciple();
    home.game.fix_battle(战斗_武当_宋青书, result);
    // Life starts at 1 so that the rest further down has something to restore and the comparison
    // with the maximum proves that it worked.
    主角().set(属性::生命, 1);
    home.game.enter(剧情_武当派_日常);
    talk_to(home.game, "宋青书").pick(answer).read_on();
    EXPECT_EQ(home.game.fought["战斗_武当_宋青书"], answer == 1 ? 1 : 0);
    EXPECT_FALSE(home.is_over());
    EXPECT_TRUE(home.game.shows("v_scene"));
    for (const char* master : {"张三丰", "张翠山"}) talk_to(home.game, master);
    home.game.click("休息").run_for(100);
    EXPECT_EQ(主角().生命(), 主角().生命上限()) << "the hub still answers";
    home.game.click("离开");
    EXPECT_EQ(ends_at(home.game), "剧情_主地图");
    EXPECT_EQ(value_of(flag::武当派), 1);
  }
}

// The stage is read as the hall opens: asking twice in one visit gives the order twice.
TEST(WudangExpedition, TheOrderIsGivenWhileTheStageReadAtTheOpeningIsTwo) {
  struct Case {
    int stage, clicks, stage_after;
  };
  // {2, 0, 2} shows that entering the hall does not advance the stage, only the click does. In {2,
  // 2, 3} the second click writes 3 again and does not go on to 4.
  for (const Case& c : {Case{2, 0, 2}, {2, 1, 3}, {2, 2, 3}, {3, 1, 3}}) {
    Mountain hall;
    make_her_a_disciple();
    set_flag(flag::武当派, c.stage);
    hall.game.enter(剧情_武当派_远征);
    for (int click = 0; click < c.clicks; ++click) {
      hall.game.click("张三丰");
      EXPECT_TRUE(hall.game.run_until_shown("v_dialogue").shows("v_dialogue"));
      hall.game.read_on();
    }
    EXPECT_EQ(value_of(flag::武当派), c.stage_after) << c.stage << " clicked " << c.clicks;
    hall.game.click("离开");
    EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
  }
}

// The rescue from stage 4: the two fights, what comes between them, and the headship after.
struct Rescue : Mountain {
  // The parameters are named after the opponents, not the order of play: third is the result
  // against 阿三, who is fought first, and first the result against 阿大, who comes second. The
  // battles are replaced by routines of its own, because fixing a result would not record her
  // state as each fight begins. Those routines hold a pointer to this object, so it must stay
  // where it is while the game plays.
  explicit Rescue(战斗结果 third = 战斗结果::胜利, 战斗结果 first = 战斗结果::胜利) {
    game.stand_in({"剧情_武当派_掌门"});
    GF::api().add(战斗_武当_阿三.name(), [this, third](Args) -> Value {
      life_at_the_first_fight = 主角().生命();
      force_at_the_first_fight = 主角().内力();
      // Leaves a mark of 7 for the second fight to read; any healing between the two would change
      // it.
      主角().set(属性::生命, 7);
      return static_cast<std::int64_t>(third);
    });
    GF::api().add(战斗_武当_阿大.name(), [this, first](Args) -> Value {
      life_at_the_second_fight = 主角().生命();
      balms_at_the_second_fight = Item(item::黑玉断续膏).数量();
      return static_cast<std::int64_t>(first);
    });
    set_flag(flag::武当派, 4);
    set_flag(flag::明教, 1);
    // Life and inner force start at 1 so that reading the maximum at the first fight proves she
    // was restored before it.
    主角().set(属性::生命, 1);
    主角().set(属性::内力, 1);
    主角().set(属性::声望, 300);
  }
  void plays() {
    game.enter(剧情_武当派);
    play_on(game);
  }

  // -1 is no value the game would give here, so it remains as the sign of a fight that never
  // began.
  std::int64_t life_at_the_first_fight = -1, force_at_the_first_fight = -1;
  std::int64_t life_at_the_second_fight = -1, balms_at_the_second_fight = -1;
};

TEST(WudangRescue, BothFightsWonMakeHerHeadOfTheSect) {
  for (const char* sect : {"武当派", "明教"}) {
    Rescue mountain;
    主角().set_门派(sect);
    mountain.plays();
    EXPECT_EQ(ends_at(mountain.game), "剧情_武当派_掌门") << sect;
    EXPECT_EQ(mountain.life_at_the_first_fight, 主角().生命上限());
    EXPECT_EQ(mountain.force_at_the_first_fight, 主角().内力上限());
    EXPECT_EQ(mountain.life_at_the_second_fight, 7) << "nothing is restored between the fights";
    EXPECT_EQ(mountain.balms_at_the_second_fight, 3);
    EXPECT_EQ(Style(style::太极拳).等级(), 1);
    EXPECT_EQ(Style(style::太极剑).等级(), 1);
    EXPECT_EQ(Item(item::真武剑).数量(), 1);
    EXPECT_EQ(value_of(flag::武当派), 5);
    EXPECT_EQ(主角().称号(), "武当掌门");
    EXPECT_EQ(主角().门派(), sect) << "the sect she claims stays as it was";
    // The headship adds 150 to the 300 set by the fixture.
    EXPECT_EQ(主角().声望(), 450);
  }
}

// Stage 4 is written for whoever fought on the sects' side, so a heroine of no sect may come to
// the rescue too: the old master and she then speak as host and guest.
TEST(WudangRescue, OnlyHisOwnDiscipleIsSpokenToAsOne) {
  struct Words {
    const char* to_a_disciple;
    const char* to_a_guest;
  };
  // Each pair holds fragments of the same passage in its two wordings. For either sect one must be
  // heard and the other must not, so a line that ignores her sect fails one of the two checks.
  constexpr Words what_is_said[] = {{"武当后继有人了", "武当若得你这般人物"},
                                    {"你师父和师伯师叔们", "老道的徒儿们"},
                                    {"武当弟子只知行侠仗义", "武当乃名门正派"},
                                    {"太师父的功夫", "张真人的功夫"},
                                    {"不负太师父所托", "不负真人所托"}};
  for (const char* sect : {"武当派", "无门派"}) {
    Rescue mountain;
    主角().set_门派(sect);
    mountain.game.enter(剧情_武当派);
    const std::string heard = heard_through(mountain.game);
    EXPECT_EQ(ends_at(mountain.game), "剧情_武当派_掌门") << sect;
    const bool disciple = std::string_view(sect) == "武当派";
    for (const Words& w : what_is_said) {
      EXPECT_NE(heard.find(disciple ? w.to_a_disciple : w.to_a_guest), std::string::npos) << sect;
      EXPECT_EQ(heard.find(disciple ? w.to_a_guest : w.to_a_disciple), std::string::npos) << sect;
    }
  }
}

// A heroine who fought her way out of the sect and comes back is no stranger to the hall.
TEST(WudangApprenticeship, ADeserterWhoComesBackIsKnownThere) {
  struct Words {
    const char* to_a_newcomer;
    const char* to_a_deserter;
  };
  constexpr Words what_is_said[] = {{"晚辈仰慕武当已久", "弟子当日离山而去"},
                                    {"不看家世", "迷途知返"},
                                    {"忝为家师座下大弟子", "总算还念着武当"},
                                    {"俞某排行第三", "你这孩子"},
                                    {"家父便是", "你又回来了"},
                                    {"张某行五", "回来就好"},
                                    {"是块学道的料子", "老道当日没有看错你"},
                                    {"你拜在我三弟子岱岩门下", "你仍回岱岩门下"}};
  for (const char* title : {"江湖小混混", "武当叛徒"}) {
    Mountain hall;
    hall.game.stand_in({"剧情_武当派_日常"});
    主角().set_称号(title);
    主角().set(属性::侠义, 50);
    主角().set(属性::悟性, 60);
    hall.game.enter(剧情_武当派);
    std::string heard;
    // 张三丰 comes last because speaking to him takes her in and moves her to the daily hall, where
    // the greetings of the other four could no longer be collected.
    for (const char* master : {"宋远桥", "俞岱岩", "宋青书", "张翠山", "张三丰"}) {
      hall.game.click(master);
      heard += heard_through(hall.game);
    }
    EXPECT_EQ(ends_at(hall.game), "剧情_武当派_日常") << title;
    const bool deserter = std::string_view(title) == "武当叛徒";
    for (const Words& w : what_is_said) {
      EXPECT_NE(heard.find(deserter ? w.to_a_deserter : w.to_a_newcomer), std::string::npos)
          << title;
      EXPECT_EQ(heard.find(deserter ? w.to_a_newcomer : w.to_a_deserter), std::string::npos)
          << title;
    }
  }
}

TEST(WudangRescue, WhatSheAlreadyHasStaysAsItWas) {
  Rescue mountain;
  Style(style::太极拳).set_等级(4);
  give(item::真武剑);
  mountain.plays();
  EXPECT_EQ(Style(style::太极拳).等级(), 4);
  // Here the sword is taught although she already knows the fist, unlike the traitor's reward,
  // which depends on the fist for both.
  EXPECT_EQ(Style(style::太极剑).等级(), 1);
  EXPECT_EQ(Item(item::真武剑).数量(), 1);
  EXPECT_EQ(value_of(flag::武当派), 5);
}

TEST(WudangRescue, EitherFightLostEndsTheGameAndKeepsTheStage) {
  struct Case {
    战斗结果 third, first;
    std::int64_t balms;
  };
  for (const Case& c :
       {Case{战斗结果::失败, 战斗结果::胜利, 0}, {战斗结果::胜利, 战斗结果::失败, 3}}) {
    Rescue mountain(c.third, c.first);
    mountain.plays();
    EXPECT_TRUE(mountain.is_over()) << c.balms;
    EXPECT_EQ(Item(item::黑玉断续膏).数量(), c.balms);
    EXPECT_EQ(value_of(flag::武当派), 4);
    EXPECT_NE(主角().称号(), "武当掌门");
  }
}

TEST(WudangHead, TheMastersGreetTheirHead) {
  Mountain hall;
  // Only the stage is set, no sect or title: the flag alone is enough to bring her to the head's
  // hall.
  set_flag(flag::武当派, 5);
  hall.game.enter(剧情_武当派);
  for (const char* master : {"张三丰", "宋远桥", "俞岱岩", "宋青书", "张翠山"}) {
    hall.game.click(master);
    EXPECT_TRUE(hall.game.run_until_shown("v_dialogue").shows("v_dialogue")) << master;
    hall.game.read_on();
  }
  EXPECT_EQ(ends_at(hall.game), "剧情_武当派_掌门");
  hall.game.click("离开");
  EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
  EXPECT_EQ(value_of(flag::武当派), 5);
}

// From the gate to the head of the sect, each visit up the mountain through the router. The map
// takes her back up the mountain on a click; Bright Peak is fought in between.
TEST(WudangCareer, FromDiscipleToHeadOfTheSect) {
  StoryRig game;
  int visits = 0;
  GF::api().add("剧情_主地图", [&visits](Args) -> Value {
    ++visits;
    while (场景系统_等待场景交互() != "武当派") {
    }
    场景系统_切换剧本(Scenario(剧情_武当派));
    return {};
  });
  const auto back_up = [&game] {
    game.run([] { 通用_延时触发事件(1, event::场景_场景交互, "武当派", {}, {}); }).run_for(300);
  };
  game.fix_battle(战斗_武当_阿三, 战斗结果::胜利);
  game.fix_battle(战斗_武当_阿大, 战斗结果::胜利);
  主角().set(属性::侠义, 50);
  主角().set(属性::悟性, 60);
  // Level 12 is enough for the palm, which needs 10, but below the 30 that would send her on the
  // expedition at once. Her two clicks on 俞岱岩 therefore yield the manual and then the palm.
  主角().set(属性::等级, 12);

  game.enter(剧情_武当派);
  game.click("张三丰");
  game.read_on().run_for(300);
  ASSERT_EQ(game.arrived_at(), "剧情_武当派_日常");
  for (int gift = 0; gift < 2; ++gift) {
    game.click("俞岱岩");
    game.read_on();
  }
  EXPECT_TRUE(has(item::武当心法));
  EXPECT_TRUE(knows(style::绵掌));
  game.click("离开").run_for(300);

  主角().set(属性::等级, 30);
  back_up();
  ASSERT_EQ(game.arrived_at(), "剧情_武当派_远征");
  EXPECT_EQ(value_of(flag::武当派), 2);
  game.click("张三丰");
  game.read_on();
  EXPECT_EQ(value_of(flag::武当派), 3);
  game.click("离开").run_for(300);

  // Bright Peak, on the orthodox side.
  set_flag(flag::明教, 1);
  // Nothing on the mountain leads from stage 3 to 4 in this test, so the result of the battle
  // elsewhere is written by hand before she returns.
  set_flag(flag::武当派, 4);
  back_up();
  play_on(game).run_for(300);
  EXPECT_EQ(game.arrived_at(), "剧情_武当派_掌门");
  EXPECT_EQ(主角().称号(), "武当掌门");
  EXPECT_EQ(value_of(flag::武当派), 5);
  game.click("离开").run_for(300);

  back_up();
  EXPECT_EQ(game.arrived_at(), "剧情_武当派_掌门");
  // She leaves for the map three times, from the daily hall, the expedition hall and the head's
  // hall. The rescue passes straight into the headship without a visit.
  EXPECT_EQ(visits, 3);
}

}  // namespace
}  // namespace lanchuan
