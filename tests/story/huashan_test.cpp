#include "script/01_data/views/item.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_scene.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// The six places that the router can choose. One left out here would be played for real when a
// test hands over to it.
constexpr std::string_view huashan_places[] = {
    "剧情_华山派_拜师", "剧情_华山派_日常", "剧情_华山派_思过",
    "剧情_华山派_无人", "剧情_华山派_考验", "剧情_华山派_终",
};

// A fresh game on the mountain. Every place it leads to stands in, unless it is the one under
// test.
struct Mountain {
  explicit Mountain(std::string_view playing = {}) {
    game.stand_in({"剧情_主地图", "剧情_五岳并派"});
    for (const std::string_view place : huashan_places) {
      if (place != playing) game.stand_in({place});
    }
  }
  bool over() { return game.run_until_shown("重新开始").shows("重新开始"); }
  // The hub still answers: a rest refills her life.
  bool still_waits() {
    // Life is cut to 1 first, since a rest at full life would prove nothing.
    主角().set(属性::生命, 1);
    game.click("休息").run_for(1500);
    return 主角().生命() == 主角().生命上限();
  }

  StoryRig game;
};

// Gives her the sect, title and manual that the apprenticeship would have given, without its
// chivalry, fame and silver, so that later places can be entered directly.
void become_a_disciple() {
  主角().set_门派("华山派");
  主角().set_称号("华山派弟子");
  give(item::华山心法);
}

TEST(HuashanRouter, SendsHerWhereHerStoryStands) {
  struct Case {
    int stage;
    const char* sect;
    std::int64_t level;
    const char* place;
  };
  // At stage 0 the sect decides and the level does not: 明教 at level 30 is still sent to 拜师. At
  // stage 1 the level decides, with 14 going to 无人 and 15 to 考验, even for one without a sect.
  // Stage 2 leads to 终 for both sects and levels tried.
  for (const Case& c : {Case{0, "无门派", 1, "剧情_华山派_拜师"},
                        {0, "明教", 30, "剧情_华山派_拜师"},
                        {0, "华山派", 1, "剧情_华山派_日常"},
                        {0, "华山派", 30, "剧情_华山派_日常"},
                        {1, "华山派", 14, "剧情_华山派_无人"},
                        {1, "华山派", 15, "剧情_华山派_考验"},
                        {1, "无门派", 15, "剧情_华山派_考验"},
                        {2, "华山派", 1, "剧情_华山派_终"},
                        {2, "无门派", 30, "剧情_华山派_终"}}) {
    Mountain gate;
    set_flag(flag::华山派, c.stage);
    主角().set_门派(c.sect);
    主角().set(属性::等级, c.level);
    gate.game.run([] { go_to(剧情_华山派); });
    EXPECT_EQ(ends_at(gate.game), c.place)
        << "stage " << c.stage << ", " << c.sect << ", level " << c.level;
  }
}

TEST(HuashanApprenticeship, TakesHerInFromFiftyChivalry) {
  struct Case {
    std::int64_t chivalry;
    const char* title;
    std::int64_t manuals;
    bool taken_in;
  };
  // 49 is one short of being taken in, and 50 is enough. The third row comes back as 华山叛徒 with the
  // manual still held, and the count of 1 must not become 2.
  for (const Case& c :
       {Case{49, "江湖小混混", 0, false}, {50, "江湖小混混", 0, true}, {80, "华山叛徒", 1, true}}) {
    Mountain hall("剧情_华山派_拜师");
    主角().set(属性::侠义, c.chivalry);
    主角().set(属性::声望, 100);
    主角().set(属性::银两, 10);
    主角().set_称号(c.title);
    Item(item::华山心法).set_数量(c.manuals);
    hall.game.enter(剧情_华山派_拜师);
    talk_to(hall.game, "岳不群");
    if (!c.taken_in) {
      EXPECT_EQ(ends_at(hall.game), "剧情_华山派_拜师");
      EXPECT_EQ(主角().门派(), "无门派");
      EXPECT_EQ(主角().侠义(), c.chivalry);
      EXPECT_EQ(Item(item::华山心法).数量(), 0);
      hall.game.click("离开");
      EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
      continue;
    }
    EXPECT_EQ(ends_at(hall.game), "剧情_华山派_日常") << "chivalry " << c.chivalry;
    EXPECT_EQ(主角().门派(), "华山派");
    EXPECT_EQ(主角().称号(), "华山派弟子");
    // Being taken in adds 5 chivalry, 50 fame and 30 silver: fame goes from 100 to 150 and silver
    // from 10 to 40.
    EXPECT_EQ(主角().侠义(), c.chivalry + 5);
    EXPECT_EQ(主角().声望(), 150);
    EXPECT_EQ(主角().银两(), 40);
    EXPECT_EQ(Item(item::华山心法).数量(), 1);
    EXPECT_EQ(value_of(flag::华山派), 0) << "taking her in writes no stage";
  }
}

// The daily hall, with her a disciple.
struct Home : Mountain {
  // Level 5 keeps her below the 10 at which the master sends her away, so his menu opens unless a
  // test raises it.
  Home() : Mountain("剧情_华山派_日常") {
    become_a_disciple();
    主角().set(属性::等级, 5);
  }
  StoryRig& enter() { return game.enter(剧情_华山派_日常); }
};

TEST(HuashanDaily, TheMasterSendsHerToTheCliffOnlyWhenReady) {
  // Five layers and level 10 are needed together; each of the first two pairs misses one of them
  // by a single step.
  for (const auto& [layers, level] : {std::pair{5, 9}, {4, 10}, {5, 10}}) {
    Home home;
    Item(item::华山心法).set_修炼层数(layers);
    主角().set(属性::等级, level);
    talk_to(home.enter(), "岳不群");
    if (layers == 5 && level == 10) {
      EXPECT_FALSE(asks_to_choose(home.game)) << "no menu once she is ready";
      EXPECT_EQ(ends_at(home.game), "剧情_华山派_思过");
      EXPECT_EQ(value_of(flag::华山派), 1);
      continue;
    }
    ASSERT_TRUE(asks_to_choose(home.game)) << layers << " layers, level " << level;
    home.game.pick(3);
    play_on(home.game);
    EXPECT_EQ(value_of(flag::华山派), 0);
    EXPECT_TRUE(home.still_waits());
  }
}

// His lesson is one of seven lines, then a roll of seven for his favour; his lore changes nothing.
TEST(HuashanDaily, ALessonWinsHisFavourOnThreeChancesInSeven) {
  struct Case {
    int option;
    std::initializer_list<std::int64_t> draws;
    int favour_after;
  };
  // The first draw picks the line and the second rolls for favour: up to 3 adds one, from 4 on
  // nothing. So {7, 3} lifts 7 to 8 and {4, 4} leaves it at 7. Option 2 is given one draw and
  // option 3 none, and neither moves his favour.
  for (const Case& c : {Case{1, {1, 1}, 8},
                        {1, {7, 3}, 8},
                        {1, {4, 4}, 7},
                        {1, {2, 7}, 7},
                        {2, {5}, 7},
                        {3, {}, 7}}) {
    Home home;
    set_flag(flag::岳不群, 7);
    talk_to(home.enter(), "岳不群");
    // The draws are queued once the menu is open, so that nothing on the way there uses them up.
    home.game.fix_draws(c.draws);
    home.game.pick(c.option);
    play_on(home.game);
    EXPECT_EQ(value_of(flag::岳不群), c.favour_after) << "option " << c.option;
    EXPECT_TRUE(home.still_waits());
  }
}

TEST(HuashanDaily, LeavingTheSectTakesBeatingHerMaster) {
  for (const auto result : {战斗结果::胜利, 战斗结果::失败}) {
    Home home;
    home.game.fix_battle(战斗_叛教_岳不群, result);
    // Three different values, so that a reset or a mix-up of the favour flags would show after the
    // win.
    for (const auto& [id, value] :
         {std::pair{flag::岳不群, 4}, {flag::令狐冲, 3}, {flag::岳灵珊, 12}}) {
      set_flag(id, value);
    }
    talk_to(home.enter(), "岳不群");
    home.game.pick(4);
    play_on(home.game);
    EXPECT_EQ(home.game.fought["战斗_叛教_岳不群"], 1);
    if (result == 战斗结果::失败) {
      // A loss ends the game before her sect is changed, so there is no arrival or reward left to
      // check.
      EXPECT_TRUE(home.over());
      EXPECT_EQ(主角().门派(), "华山派");
      continue;
    }
    EXPECT_EQ(ends_at(home.game), "剧情_主地图");
    EXPECT_EQ(主角().门派(), "无门派");
    EXPECT_EQ(主角().称号(), "华山叛徒");
    // With stage 0 and no sect the router sends her to 拜师 again, which is how she can come back.
    EXPECT_EQ(value_of(flag::华山派), 0);
    EXPECT_EQ(Item(item::紫霞秘籍).数量(), 1) << "even without the retreat";
    EXPECT_EQ(value_of(flag::岳不群), 4);
    EXPECT_EQ(value_of(flag::令狐冲), 3);
    EXPECT_EQ(value_of(flag::岳灵珊), 12);
  }
}

// Each click takes only the item of its step, and moves the chain on by one.
TEST(HuashanDaily, TheWineChainTakesOnlyTheGiftOfItsStep) {
  // Both lists name items of which she has one each; a gift that is not listed must end at 0.
  struct Case {
    int step;
    std::vector<ItemId> held;
    int step_after;
    std::vector<ItemId> held_after;
  };
  const std::vector<ItemId> all = {item::关外白酒, item::犀角杯, item::葡萄酒, item::夜光杯};
  // Steps 0 and 1 take nothing: 关外白酒 is kept when 1 turns to 2, and only the next talk takes it.
  // Steps 2, 3 and 4 take 关外白酒, 犀角杯 and 葡萄酒 in that order. Without its own gift a step waits, as 2
  // does for one who holds only 夜光杯. At 6 all four gifts stay with her.
  const std::vector<Case> cases = {
      {0, {}, 1, {}},
      {1, {item::关外白酒}, 2, {item::关外白酒}},
      {2, {item::夜光杯}, 2, {item::夜光杯}},
      {2, {item::关外白酒, item::夜光杯}, 3, {item::夜光杯}},
      {3, {item::关外白酒}, 3, {item::关外白酒}},
      {3, {item::犀角杯}, 4, {}},
      {4, {item::葡萄酒, item::犀角杯}, 5, {item::犀角杯}},
      {6, all, 6, all},
  };
  for (const Case& c : cases) {
    Home home;
    set_flag(flag::令狐冲, c.step);
    for (const ItemId held : c.held) give(held);
    talk_to(home.enter(), "令狐冲");
    EXPECT_EQ(value_of(flag::令狐冲), c.step_after) << "from step " << c.step;
    // Going through all four gifts, and not just those held, also catches one taken out of turn or
    // handed out.
    for (const ItemId item : all) {
      const bool kept = std::ranges::find(c.held_after, item) != c.held_after.end();
      EXPECT_EQ(Item(item).数量(), kept ? 1 : 0) << "from step " << c.step;
    }
  }
}

TEST(HuashanDaily, TheLastCupBringsTheNineSwordsOrTheirInsights) {
  // The style needs insight 60 and sword skill 28 together. One point less in either gives 20 to
  // each of four skills instead, so that a sword skill of 27 becomes 47.
  for (const auto& [insight, sword] : {std::pair{60, 28}, {60, 27}, {59, 28}}) {
    Home home;
    set_flag(flag::令狐冲, 5);
    give(item::夜光杯);
    主角().set(属性::悟性, insight);
    for (const 属性 skill : {属性::身法, 属性::拳掌, 属性::暗器}) 主角().set(skill, 10);
    主角().set(属性::御剑, sword);
    talk_to(home.enter(), "令狐冲");
    EXPECT_EQ(value_of(flag::令狐冲), 6);
    EXPECT_EQ(Item(item::夜光杯).数量(), 0);
    const bool taught = insight == 60 && sword == 28;
    EXPECT_EQ(knows(style::独孤九剑), taught) << insight << ", " << sword;
    const std::int64_t gain = taught ? 0 : 20;
    EXPECT_EQ(主角().身法(), 10 + gain);
    EXPECT_EQ(主角().拳掌(), 10 + gain);
    EXPECT_EQ(主角().暗器(), 10 + gain);
    EXPECT_EQ(主角().御剑(), sword + gain);
    // The chain is over: another click gives and takes nothing.
    give(item::夜光杯);
    talk_to(home.game, "令狐冲");
    EXPECT_EQ(Item(item::夜光杯).数量(), 1);
    EXPECT_EQ(主角().身法(), 10 + gain);
  }
}

// What she has ended herself, before she joined or since, her master tells as done.
TEST(HuashanDaily, HisNewsOfTheWorldKnowsWhatSheHasDone) {
  struct Case {
    FlagId deed;
    int value;
    std::int64_t draw;
    const char* news;
  };
  // The draw picks the piece of news and the flag picks its wording: the same draw of 6 gives
  // different words with 林平之 at 3 and at 4.
  for (const Case& c : {Case{flag::明教, 0, 7, "正商议着要一同围剿"},
                        {flag::明教, 1, 7, "光明顶一战"},
                        {flag::黑木崖, 0, 4, "东方不败武功深不可测"},
                        {flag::黑木崖, 6, 4, "东方不败死在你手里"},
                        {flag::林平之, 3, 6, "什么事都做得出来"},
                        {flag::林平之, 4, 6, "把自己的性命也搭了进去"}}) {
    Home home;
    set_flag(c.deed, c.value);
    talk_to(home.enter(), "岳不群");
    home.game.fix_draws({c.draw});
    home.game.pick(2);
    EXPECT_NE(heard_through(home.game).find(c.news), std::string::npos) << c.news;
  }
}

// One who fought her way out and comes back is spoken to as his disciple of before, whether he
// takes her in again or not.
TEST(HuashanApprenticeship, HerOldMasterKnowsHerWhenSheComesBack) {
  struct Case {
    const char* title;
    std::int64_t chivalry;
    const char *she_asks, *he_answers;
  };
  // Her own words follow the title alone, while his answer follows title and chivalry together, so
  // the four rows expect two openings and four answers.
  for (const Case& c : {Case{"华山叛徒", 80, "弟子又回来了", "你既肯回头"},
                        {"华山叛徒", 49, "弟子又回来了", "你离山之后"},
                        {"江湖小混混", 80, "弟子久仰华山剑法", "看你眉目清正"},
                        {"江湖小混混", 49, "弟子久仰华山剑法", "姑娘在江湖上的所作所为"}}) {
    Mountain hall("剧情_华山派_拜师");
    主角().set_称号(c.title);
    主角().set(属性::侠义, c.chivalry);
    hall.game.enter(剧情_华山派_拜师).click("岳不群");
    const std::string heard = heard_through(hall.game);
    EXPECT_NE(heard.find(c.she_asks), std::string::npos) << c.title << " " << c.chivalry;
    EXPECT_NE(heard.find(c.he_answers), std::string::npos) << c.title << " " << c.chivalry;
  }
}

// One roll in five she forces a match: losing it wins her favour, winning it costs five, and
// whatever is then left below ten is lost too.
TEST(HuashanDaily, HerDaughtersFavourMovesWithTheMatchesSheForces) {
  struct Case {
    std::int64_t roll;
    int favour;
    战斗结果 result;
    int favour_after;
  };
  // A win takes 5 and then drops whatever is left below 10 to 0: 14 becomes 9 and so 0, while 15
  // becomes 10 and stays. A loss adds 1. The rolls of 2 and 5 bring no match and leave 11 alone.
  for (const Case& c : {Case{1, 14, 战斗结果::胜利, 0},
                        {1, 15, 战斗结果::胜利, 10},
                        {1, 3, 战斗结果::胜利, 0},
                        {1, 0, 战斗结果::失败, 1},
                        {1, 11, 战斗结果::失败, 12},
                        {2, 11, 战斗结果::胜利, 11},
                        {5, 11, 战斗结果::胜利, 11}}) {
    Home home;
    home.game.fix_battle(战斗_华山_岳灵珊, c.result);
    set_flag(flag::岳灵珊, c.favour);
    home.enter();
    // Queued after the entry, so that the roll is the one that her click uses.
    home.game.fix_draws({c.roll});
    talk_to(home.game, "岳灵珊");
    EXPECT_EQ(home.game.fought["战斗_华山_岳灵珊"], c.roll == 1 ? 1 : 0);
    EXPECT_EQ(value_of(flag::岳灵珊), c.favour_after) << c.favour << " after roll " << c.roll;
    EXPECT_TRUE(home.still_waits()) << "a lost match never ends the game";
  }
}

TEST(HuashanDaily, SparringWithHerBrothersNeverEndsTheGame) {
  for (const auto& [answer, result] :
       {std::pair{1, 战斗结果::失败}, {1, 战斗结果::胜利}, {2, 战斗结果::胜利}}) {
    Home home;
    home.game.fix_battle(战斗_华山_梁发, result);
    talk_to(home.enter(), "梁发");
    home.game.pick(answer);
    play_on(home.game);
    EXPECT_EQ(home.game.fought["战斗_华山_梁发"], answer == 1 ? 1 : 0);
    // A further talk, after the bout or its refusal, shows that the hall still answers to others.
    talk_to(home.game, "陆大有");
    EXPECT_TRUE(home.still_waits());
    home.game.click("离开");
    EXPECT_EQ(ends_at(home.game), "剧情_主地图");
  }
}

// The cliff, with the days passed by her rests.
struct Cliff : Mountain {
  // Insight 50 stays under the 71 of the wall and fortune 50 under the 80 of the hermit, so
  // neither teaches her unless a test raises them. Stage 1 is the one that the master sets when he
  // sends her here.
  Cliff() : Mountain("剧情_华山派_思过") {
    become_a_disciple();
    set_flag(flag::华山派, 1);
    主角().set(属性::悟性, 50);
    主角().set(属性::福缘, 50);
  }
  Cliff& enter() {
    game.enter(剧情_华山派_思过);
    play_on(game);
    return *this;
  }
  Cliff& rest(int times = 1) {
    for (int day = 0; day < times; ++day) {
      game.click("休息");
      // What a day brings is played out before the next rest is clicked, so that each click passes
      // one day.
      play_on(game);
    }
    return *this;
  }
};

TEST(HuashanCliff, TheWallTeachesAnInsightOfSeventyOneOrMore) {
  // 70 is one short and 71 is enough. The lesson comes at the third rest and adds 3 to her sword
  // skill, 20 to 23.
  for (const std::int64_t insight : {70, 71, 100}) {
    Cliff cliff;
    主角().set(属性::悟性, insight);
    主角().set(属性::御剑, 20);
    cliff.enter().rest(2);
    EXPECT_FALSE(knows(style::五岳剑法)) << "not before the third rest";
    cliff.rest();
    const bool learned = insight >= 71;
    EXPECT_EQ(knows(style::五岳剑法), learned) << "insight " << insight;
    EXPECT_EQ(主角().御剑(), learned ? 23 : 20);
    EXPECT_FALSE(cliff.game.shows("主界面"));
  }
}

// The rest key refills her, but only the command passes a day of the retreat.
TEST(HuashanCliff, OnlyTheRestCommandPassesTheDays) {
  Cliff cliff;
  主角().set(属性::悟性, 80);
  cliff.enter().rest(2);
  // Two days have passed and an insight of 80 is enough for the wall, so a key press that counted
  // as a day would teach the style too early.
  for (int key = 0; key < 3; ++key) {
    主角().set(属性::生命, 1);
    cliff.game.press_key('\t');
    play_on(cliff.game);
    EXPECT_EQ(主角().生命(), 主角().生命上限());
  }
  EXPECT_FALSE(knows(style::五岳剑法));
  cliff.rest();
  EXPECT_TRUE(knows(style::五岳剑法));
}

// Only a sworn brother comes; the hermit only to a heroine of great insight and fortune who does
// not have his art yet.
TEST(HuashanCliff, HerSwornBrotherComesAndTheHermitForTheRareFew) {
  struct Case {
    int bond;
    std::int64_t insight, fortune;
    bool knows_the_nine_swords, visited, taught;
  };
  // The visit takes a bond of 5, and the hermit an insight of 90 and a fortune of 80 besides. 89
  // or 79 fails by one, and a bond of 4 shuts out both visitors even at 95 and 95. The last row
  // knows the style already, so she is visited but not taught.
  for (const Case& c : {Case{4, 95, 95, false, false, false},
                        {5, 60, 60, false, true, false},
                        {9, 90, 80, false, true, true},
                        {5, 89, 80, false, true, false},
                        {5, 90, 79, false, true, false},
                        {5, 95, 95, true, true, false}}) {
    Cliff cliff;
    cliff.game.fix_battle(战斗_华山_田伯光, 战斗结果::胜利);
    set_flag(flag::田伯光, c.bond);
    主角().set(属性::悟性, c.insight);
    主角().set(属性::福缘, c.fortune);
    // Both skills start at 30, so that their rise tells the two teachers apart: the wall adds 3 to
    // 御剑 only, the hermit 5 to 御剑 and 10 to 身法. At insight 90 and fortune 80 she ends at 30 + 3 +
    // 5 = 38 and at 40.
    主角().set(属性::御剑, 30);
    主角().set(属性::身法, 30);
    if (c.knows_the_nine_swords) learn(style::独孤九剑);
    cliff.enter().rest(3);
    EXPECT_EQ(cliff.game.fought["战斗_华山_田伯光"], c.visited ? 1 : 0) << "bond " << c.bond;
    EXPECT_EQ(knows(style::独孤九剑), c.taught || c.knows_the_nine_swords);
    // The wall's three come first, for an insight above seventy.
    const std::int64_t wall = c.insight > 70 ? 3 : 0;
    EXPECT_EQ(主角().御剑(), 30 + wall + (c.taught ? 5 : 0)) << c.insight << ", " << c.fortune;
    EXPECT_EQ(主角().身法(), 30 + (c.taught ? 10 : 0));
    // Two more rests make five, and leaving must still work then. The stage stays at 1, from which
    // the router picks 无人 or 考验 by her level.
    cliff.rest(2);
    cliff.game.click("离开");
    EXPECT_EQ(ends_at(cliff.game), "剧情_主地图");
    EXPECT_EQ(value_of(flag::华山派), 1);
  }
}

TEST(HuashanCliff, LosingToHerSwornBrotherEndsTheGame) {
  Cliff cliff;
  // The visit falls on the third rest, where this loss takes effect. Unlike a lost match with 岳灵珊
  // or 梁发, it ends the game.
  cliff.game.fix_battle(战斗_华山_田伯光, 战斗结果::失败);
  set_flag(flag::田伯光, 5);
  cliff.enter().rest(3);
  EXPECT_TRUE(cliff.over());
}

TEST(HuashanCliff, TheManualComesOnlyFromAFavourAboveTen) {
  // Either favour is enough, but it must be above 10: {10, 11} passes by the daughter's and {10,
  // 10} fails on both. The two are not added together, or {10, 10} would pass as well.
  for (const auto& [master, daughter] :
       {std::pair{11, 0}, {11, 11}, {10, 11}, {0, 20}, {10, 10}, {3, 0}}) {
    Cliff cliff;
    set_flag(flag::岳不群, master);
    set_flag(flag::岳灵珊, daughter);
    cliff.enter().rest(4);
    EXPECT_EQ(Item(item::紫霞秘籍).数量(), 0) << "not before the fifth rest";
    cliff.rest();
    EXPECT_EQ(Item(item::紫霞秘籍).数量(), master > 10 || daughter > 10 ? 1 : 0)
        << master << " and " << daughter;
    EXPECT_TRUE(cliff.still_waits());
    EXPECT_FALSE(cliff.game.shows("主界面"));
    cliff.game.click("离开");
    EXPECT_EQ(ends_at(cliff.game), "剧情_主地图");
  }
}

TEST(HuashanDeserted, SheRemarksOnTheEmptyHallUnlessASaveWasJustLoaded) {
  // 允许剧本事件 is false for a save just loaded. The remark is then left out, but resting and leaving
  // must work the same.
  for (const bool loaded : {false, true}) {
    Mountain hall("剧情_华山派_无人");
    set_flag(flag::华山派, 1);
    游戏数据().set_允许剧本事件(!loaded);
    hall.game.enter(剧情_华山派_无人).run_for(500);
    EXPECT_EQ(hall.game.shows("v_dialogue"), !loaded);
    hall.game.read_on();
    EXPECT_TRUE(hall.still_waits());
    hall.game.click("离开");
    EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
  }
}

// The stage moves from 1 to 2 at the announcement, before any fight. A loss leaves her in the same
// place to try again, and the win passes her on to 剧情_五岳并派 with the stage still at 2.
TEST(HuashanTest, TheMasterAnnouncesHisTestThenFightsUntilBeaten) {
  Mountain hall("剧情_华山派_考验");
  set_flag(flag::华山派, 1);
  主角().set(属性::等级, 15);
  hall.game.enter(剧情_华山派_考验);
  talk_to(hall.game, "岳不群");
  EXPECT_EQ(value_of(flag::华山派), 2);
  EXPECT_EQ(hall.game.fought["战斗_华山_岳不群"], 0) << "the first click only announces it";

  // The result is fixed afresh before each try, as the same fight is first lost and then won.
  hall.game.fix_battle(战斗_华山_岳不群, 战斗结果::失败);
  talk_to(hall.game, "岳不群");
  EXPECT_EQ(hall.game.fought["战斗_华山_岳不群"], 1);
  EXPECT_EQ(ends_at(hall.game), "剧情_华山派_考验");
  EXPECT_TRUE(hall.still_waits()) << "a lost test does not end the game";

  hall.game.fix_battle(战斗_华山_岳不群, 战斗结果::胜利);
  // Drained on purpose, so that full life and 内力 after the win can only have been restored along
  // the way.
  主角().set(属性::生命, 1);
  主角().set(属性::内力, 0);
  talk_to(hall.game, "岳不群");
  EXPECT_EQ(ends_at(hall.game), "剧情_五岳并派");
  EXPECT_EQ(主角().生命(), 主角().生命上限());
  EXPECT_EQ(主角().内力(), 主角().内力上限());
  EXPECT_EQ(value_of(flag::华山派), 2);
}

TEST(HuashanEnd, TheMastersHallStaysOpenWhoeverHeadsTheSect) {
  // 1 is what the won contest sets in the last test. With either value a talk to the master starts
  // no fight and the hall stays usable.
  for (const int head : {0, 1}) {
    Mountain hall("剧情_华山派_终");
    set_flag(flag::华山派, 2);
    set_flag(flag::五岳掌门, head);
    hall.game.enter(剧情_华山派_终);
    talk_to(hall.game, "岳不群");
    EXPECT_EQ(hall.game.fought["战斗_华山_岳不群"], 0);
    EXPECT_TRUE(hall.still_waits());
    hall.game.click("离开");
    EXPECT_EQ(ends_at(hall.game), "剧情_主地图");
  }
}

// From the gate to the master's hall after the contest, over the real map each time.
TEST(HuashanCareer, FromTheGateToTheHeadshipOfTheFiveMountains) {
  // The places of the mountain play for real here. Only 剧情_墨叟劫道 stands in, and the contest is
  // replaced by a short program that sets the headship and goes back to the map.
  StoryRig game;
  game.stand_in({"剧情_墨叟劫道"});
  // The contest, as she wins it.
  GF::api().add("剧情_五岳并派", [](Args) -> Value {
    set_flag(flag::五岳掌门, 1);
    go_to(剧情_主地图);
    return {};
  });
  for (const auto& [fight, result] :
       {std::pair{"战斗_华山_田伯光", 战斗结果::胜利}, {"战斗_华山_岳不群", 战斗结果::胜利}}) {
    game.fix_battle(fight, result);
  }
  // Each climb starts on the map, and whatever the map itself has to say is read before the
  // mountain is clicked. The clock runs on at the end so that the hand-over is complete when
  // arrived_at is asked.
  const auto climbs = [&game] {
    game.run_for(500);
    read_through(game);
    game.click("华山派");
    play_on(game);
    game.run_for(100);
  };
  // A chivalry of 60 is enough to be taken in, level 8 is still short of the cliff, and the bond
  // of 5 will bring the sworn brother there.
  主角().set(属性::侠义, 60);
  主角().set(属性::等级, 8);
  set_flag(flag::田伯光, 5);
  game.enter(剧情_主地图);
  climbs();
  game.pick(1);  // she asks 梁发 to take her in
  play_on(game);
  game.run_for(100);
  ASSERT_EQ(game.arrived_at(), "剧情_华山派_拜师");
  game.click("岳不群");
  play_on(game).run_for(100);
  ASSERT_EQ(game.arrived_at(), "剧情_华山派_日常");
  EXPECT_EQ(主角().门派(), "华山派");

  // Lessons before she is ready; then the manual trained and the level reached.
  for (int lesson = 0; lesson < 11; ++lesson) {
    // With the draws {1, 1} each lesson wins one point of favour, so eleven of them lift it from 0
    // to 11, the first value above the 10 that the manual on the cliff asks for.
    game.click("岳不群");
    play_on(game);
    game.fix_draws({1, 1});
    game.pick(1);
    play_on(game);
  }
  EXPECT_EQ(value_of(flag::岳不群), 11);
  // Five layers and level 10 are set by hand, and her next talk with the master sends her to the
  // cliff.
  Item(item::华山心法).set_修炼层数(5);
  主角().set(属性::等级, 10);
  game.click("岳不群");
  play_on(game).run_for(100);
  ASSERT_EQ(game.arrived_at(), "剧情_华山派_思过");

  // Five rests are needed: the third brings the brother's visit and the fifth the manual.
  for (int day = 0; day < 5; ++day) {
    game.click("休息");
    play_on(game);
  }
  EXPECT_EQ(game.fought["战斗_华山_田伯光"], 1);
  EXPECT_EQ(Item(item::紫霞秘籍).数量(), 1);
  game.click("离开");
  // Stage 1 at level 10 is below the 15 of the test, so this climb ends in the deserted hall.
  climbs();
  ASSERT_EQ(game.arrived_at(), "剧情_华山派_无人");
  game.click("离开");
  // Raised before she climbs, because the router reads the level on the way; the same stage now
  // leads to the test.
  主角().set(属性::等级, 15);
  climbs();
  ASSERT_EQ(game.arrived_at(), "剧情_华山派_考验");
  // The first talk announces the test and sets stage 2, and the second fights it. The win leads
  // into the contest, which puts her back on the map with the headship.
  game.click("岳不群");
  play_on(game);
  game.click("岳不群");
  play_on(game).run_for(100);
  EXPECT_EQ(value_of(flag::五岳掌门), 1);
  ASSERT_EQ(game.arrived_at(), "剧情_主地图");
  // The stage has stayed at 2 through the contest, so this last climb ends in 终.
  climbs();
  EXPECT_EQ(game.arrived_at(), "剧情_华山派_终");
  EXPECT_EQ(value_of(flag::华山派), 2);
}

}  // namespace
}  // namespace lanchuan
