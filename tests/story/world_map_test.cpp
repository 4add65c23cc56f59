/*
 * Drives the world map as a player would, by clicking places, reading dialogue and picking
 * answers, and checks which scenario she reaches or that she stays. Map is the shared fixture; its
 * constructor builds a fresh game, so a test sets attributes, flags and items after it and before
 * enter(), since the map's events fire on entry. After a click, the tests read on until nothing
 * more is said, answer if asked, and then look at the arrival. Checking that the map still waits
 * takes her to a city, so it comes last or is followed by a way back.
 */
#include "framework/events/raising.hpp"
#include "framework/store/records.hpp"
#include "platform/text/node_text.hpp"
#include "script/01_data/events.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game for the map. The old master's encounter and the sects' routers stand in, so that a
// test sees where the map itself sends her.
struct Map {
  Map() {
    // A sect's router hands over at once: the map's choice is seen where it leads first.
    game.stand_in({"剧情_墨叟劫道", "剧情_武当派", "剧情_华山派"});
  }
  // Reads away whatever the entry itself brings, so the caller starts from a quiet map or from an
  // open question.
  StoryRig& enter() {
    game.enter(剧情_主地图);
    return read_on();
  }
  StoryRig& read_on() { return read_through(game); }
  bool asks() const { return asks_to_choose(game); }
  // The map is still waiting if a click on a city takes her there.
  bool still_waits() {
    // This has a side effect: on success she is in 衡阳 afterwards, and a test that goes on has to
    // click 离开 first.
    game.click("衡阳城").run_for(100);
    return game.arrived_at() == "剧情_衡阳";
  }
  bool over() { return game.run_until_shown("重新开始").shows("重新开始"); }

  StoryRig game;
};

TEST(WorldMap, InvitationsComeAtTheirStanding) {
  constexpr ItemId cards[] = {item::金盆洗手帖, item::赏善罚恶令, item::聚贤庄请帖,
                              item::华山论剑请帖};
  struct Case {
    std::int64_t standing;
    std::vector<std::pair<FlagId, int>> flags;
    // What she carries beforehand, and what the map is expected to add.
    std::vector<ItemId> held, given;
  };
  // These flags keep the first three cards away, so that the rows at 900 and above test the fourth
  // by itself.
  const std::vector<std::pair<FlagId, int>> all_held_off = {
      {flag::衡山, 1}, {flag::侠客岛, 1}, {flag::乔峰, 1}};
  // Three cards come as soon as the standing is reached: 150, 500 and 600. The fourth needs more
  // than 900, so 900 gives nothing and 901 gives it. A card already held is not offered again, and
  // in the last row all four arrive in one reading.
  for (const Case& c : {
           Case{149, {}, {}, {}},
           {150, {}, {}, {item::金盆洗手帖}},
           {150, {{flag::衡山, 3}}, {}, {}},
           {499, {{flag::衡山, 1}}, {}, {}},
           {500, {{flag::衡山, 1}}, {}, {item::聚贤庄请帖}},
           {500, {{flag::衡山, 1}, {flag::乔峰, 2}}, {}, {}},
           {599, {}, {item::金盆洗手帖, item::聚贤庄请帖}, {}},
           {600, {}, {item::金盆洗手帖, item::聚贤庄请帖}, {item::赏善罚恶令}},
           {600, {{flag::侠客岛, 1}}, {item::金盆洗手帖, item::聚贤庄请帖}, {}},
           {900, all_held_off, {}, {}},
           {901, all_held_off, {}, {item::华山论剑请帖}},
           {999, all_held_off, {item::华山论剑请帖}, {}},
           {901, {}, {}, {std::begin(cards), std::end(cards)}},
       }) {
    Map map;
    主角().set(属性::声望, c.standing);
    for (const auto& [id, value] : c.flags) set_flag(id, value);
    for (const ItemId card : c.held) give(card);
    // Entered by hand instead of through enter(), which would read the invitation away before its
    // dialogue could be seen.
    map.game.enter(剧情_主地图).run_for(100);
    EXPECT_EQ(map.game.shows("v_dialogue"), !c.given.empty()) << c.standing;
    map.read_on();
    for (const ItemId card : cards) {
      // Held cards count as expected too: the map must add the new ones without taking the old
      // ones.
      const bool expected =
          std::ranges::count(c.given, card) + std::ranges::count(c.held, card) > 0;
      EXPECT_EQ(has(card), expected) << c.standing << ", card " << static_cast<std::uint32_t>(card);
    }
    // Handing over this card also sets its flag to 1, the value that keeps the card away in the
    // table.
    if (std::ranges::count(c.given, item::赏善罚恶令)) {
      EXPECT_EQ(value_of(flag::侠客岛), 1);
    }
    EXPECT_TRUE(map.still_waits()) << c.standing;
  }
}

TEST(WorldMap, TheCeremonyInvitationComesAgainUntilItIsHeld) {
  Map map;
  主角().set(属性::声望, 150);
  map.enter();
  // Taking the card away is enough to bring the invitation back, so being told once is not what
  // stops it; holding the card is.
  Item(item::金盆洗手帖).set_数量(0);
  // The invitation is made on entering the map, hence the trip to the city and back.
  map.game.click("衡阳城").run_for(100).click("离开").run_for(100);
  EXPECT_TRUE(map.game.shows("v_dialogue"));
  map.read_on();
  EXPECT_TRUE(has(item::金盆洗手帖));
}

TEST(WorldMap, 阿紫AsksOnlyARoguishHeroineOfSomeStandingAndOnlyOnce) {
  struct Case {
    std::int64_t level, chivalry;
    int answer;  // 0: she does not ask
  };
  // She asks from level 15 on and while 侠义 is below 50. The last two rows miss by one on either
  // side: level 14, and 侠义 at 50.
  for (const Case& c : {Case{15, 49, 1}, {15, 0, 2}, {100, 49, 2}, {14, 49, 0}, {15, 50, 0}}) {
    Map map;
    主角().set(属性::等级, c.level);
    主角().set(属性::侠义, c.chivalry);
    map.enter();
    // Fatal on failure, because picking an answer makes no sense without a question.
    ASSERT_EQ(map.asks(), c.answer != 0) << c.level << ", " << c.chivalry;
    if (c.answer) map.game.pick(c.answer);
    map.read_on();
    // Being asked sets the flag, whichever answer is given; that is what prevents a second
    // question.
    EXPECT_EQ(value_of(flag::阿紫), c.answer ? 1 : 0);
    if (c.answer == 1) {
      map.game.run_for(100);
      EXPECT_EQ(map.game.arrived_at(), "剧情_破庙_炼毒");
      continue;
    }
    EXPECT_TRUE(map.still_waits());
    // The check before this left her in 衡阳, so leaving the city enters the map anew and gives the
    // question its second chance.
    map.game.click("离开").run_for(100);
    EXPECT_FALSE(map.asks()) << "asked a second time";
  }
}

TEST(WorldMap, TheToadOfTheCaveComesOnceAfterTheHundredthKneel) {
  // The number is the value of the flag 无量山洞. The toad appears at 1 and at no other value tried,
  // with 0 and 2 as the neighbours on either side.
  for (const auto& [kneels, result] : {std::pair{1, 战斗结果::胜利},
                                       {1, 战斗结果::失败},
                                       {0, 战斗结果::胜利},
                                       {2, 战斗结果::胜利}}) {
    Map map;
    set_flag(flag::无量山洞, kneels);
    map.game.fix_battle(战斗_主地图_莽牯朱蛤, result);
    map.game.enter(剧情_主地图);
    // Waits for the talk to open before reading on. The other values bring no dialogue, and
    // waiting for one would be in vain.
    if (kneels == 1) map.game.run_until_shown("v_dialogue");
    map.read_on().run_for(100);
    // The flag moves to 2 after a lost fight as well as a won one, so the encounter is used up
    // either way.
    EXPECT_EQ(value_of(flag::无量山洞), kneels == 1 ? 2 : kneels);
    EXPECT_EQ(map.game.fought["战斗_主地图_莽牯朱蛤"], kneels == 1 ? 1 : 0);
    if (kneels == 1 && result == 战斗结果::失败) {
      EXPECT_TRUE(map.over());
      continue;
    }
    EXPECT_EQ(has(item::莽牯朱蛤), kneels == 1);
    EXPECT_EQ(主角().杀孽(), kneels == 1 ? 1 : 0);
    EXPECT_TRUE(map.still_waits());
  }
}

TEST(WorldMap, SomePlacesOpenAtOnce) {
  // The label on the map and the scenario's name do not always agree: 主角家 leads to 剧情_家 and 华山之巅
  // to 剧情_华山论剑.
  for (const auto& [place, scenario] : {std::pair{"衡阳城", "剧情_衡阳"},
                                        {"襄阳城", "剧情_襄阳"},
                                        {"黑木崖", "剧情_黑木崖"},
                                        {"福威镖局", "剧情_福威镖局"},
                                        {"无量山洞", "剧情_无量山洞"},
                                        {"百花谷", "剧情_百花谷"},
                                        {"主角家", "剧情_家"},
                                        {"渡口", "剧情_渡口"},
                                        {"铸剑谷", "剧情_铸剑谷"},
                                        {"破庙", "剧情_破庙"},
                                        {"聚贤庄", "剧情_聚贤庄"},
                                        {"长白山", "剧情_长白山"},
                                        {"华山之巅", "剧情_华山论剑"},
                                        {"主角门派", "剧情_主角门派"}}) {
    Map map;
    // Without this style the button 主角门派 is hidden and its row could not be clicked.
    learn(style::自创武功);
    map.enter().click(place).run_for(100);
    EXPECT_EQ(map.game.arrived_at(), scenario) << place;
  }
}

// Each gate is tried just below and at its limit. 明教总坛 opens its path at level 30, 万劫谷 makes its
// offer from 20 and 天龙寺 from 26, while 昆仑派 accepts 医疗 from 80 to 100 and refuses 79 and 101. Once
// the flag 明教 is set, level 50 alone no longer gets her in, but holding 倚天剑 does. With the flag
// 万劫谷 or 天龙寺 at 1, nobody asks any more.
TEST(WorldMap, TheOtherPlacesLookAtWhoSheIs) {
  using SetUp = std::function<void()>;
  struct Case {
    const char* place;
    SetUp set_up;
    int answer;           // 0: nobody asks
    const char* arrives;  // nullptr: she stays on the map
    // The value expected after the visit. Rows that leave it out claim that the visit changes
    // nothing; the offers of 万劫谷 and 天龙寺 move it, for instance to 60 for the second answer at 万劫谷
    // and to 40 for the third.
    std::int64_t chivalry = 50;
  };
  const SetUp nothing = [] {};
  const auto sect = [](const char* name) -> SetUp { return [name] { 主角().set_门派(name); }; };
  // Returns a function that acts later, so the arguments are captured by value: they are gone by
  // the time it is called.
  const auto at = [](属性 attribute, std::int64_t value) -> SetUp {
    return [attribute, value] { 主角().set(attribute, value); };
  };
  const auto level = [at](std::int64_t value) { return at(属性::等级, value); };
  const auto flag_at = [](FlagId id, int value) -> SetUp {
    return [id, value] { set_flag(id, value); };
  };
  const auto holding = [](ItemId item) -> SetUp { return [item] { give(item); }; };
  // Joins two preparations into one, run in the order given; used where a row needs a flag as well
  // as a sect, a level or an item.
  const auto both = [](SetUp first, SetUp second) -> SetUp {
    return [first, second] {
      first();
      second();
    };
  };
  // clang-format off
  for (const Case& c : {
           // The flag 少林弃徒 outweighs the sect and keeps her on the map. For a member, 杀孽 of 20
           // leads to 思过 and 19 still to the daily scene; an outsider is let in even with 30.
           Case{"少林寺", both(flag_at(flag::少林弃徒, 1), sect("少林派")), 0, nullptr},
           {"少林寺", both(sect("少林派"), at(属性::杀孽, 20)), 0, "剧情_少林寺_思过"},
           {"少林寺", both(sect("少林派"), at(属性::杀孽, 19)), 0, "剧情_少林寺_日常"},
           {"少林寺", at(属性::杀孽, 30), 0, "剧情_少林寺"},

           {"武当派", both(flag_at(flag::武当弃徒, 1), sect("武当派")), 0, nullptr},
           {"武当派", sect("武当派"), 0, "剧情_武当派"},
           {"武当派", both(flag_at(flag::武当派, 5), sect("明教")), 0, "剧情_武当派"},
           {"武当派", nothing, 1, "剧情_武当派"},
           {"武当派", sect("明教"), 1, "剧情_武当派"},
           {"武当派", sect("华山派"), 1, nullptr},
           {"武当派", nothing, 2, nullptr},
           {"武当派", nothing, 3, nullptr},

           {"华山派", both(flag_at(flag::华山弃徒, 1), sect("华山派")), 0, nullptr},
           {"华山派", sect("华山派"), 0, "剧情_华山派"},
           {"华山派", nothing, 1, "剧情_华山派"},
           {"华山派", sect("日月教"), 1, nullptr},
           {"华山派", nothing, 2, nullptr},
           {"华山派", both(holding(item::五岳令), flag_at(flag::左冷禅, 4)), 1, "剧情_华山派"},

           {"明教总坛", both(flag_at(flag::明教, 1), holding(item::倚天剑)), 0, "剧情_明教"},
           {"明教总坛", both(flag_at(flag::明教, 1), level(50)), 0, nullptr},
           {"明教总坛", level(29), 0, nullptr},
           {"明教总坛", level(30), 0, "剧情_明教_山道"},
           {"明教总坛", level(100), 0, "剧情_明教_山道"},

           {"万劫谷", level(19), 0, nullptr},
           {"万劫谷", level(20), 1, "剧情_万劫谷_谷口", 55},
           {"万劫谷", level(20), 2, "剧情_万劫谷_牢房", 60},
           {"万劫谷", level(20), 3, nullptr, 40},
           {"万劫谷", both(flag_at(flag::万劫谷, 1), level(20)), 0, nullptr},

           {"天龙寺", level(25), 0, nullptr},
           {"天龙寺", level(26), 1, "剧情_天龙寺", 55},
           {"天龙寺", level(26), 2, nullptr, 45},
           {"天龙寺", both(flag_at(flag::天龙寺, 1), level(26)), 0, nullptr},

           {"剑冢", level(19), 0, "剧情_剑冢"},
           {"剑冢", level(20), 0, "剧情_剑冢_救雕"},
           {"剑冢", both(flag_at(flag::剑冢, 2), level(20)), 0, "剧情_剑冢"},

           {"昆仑派", at(属性::医疗, 79), 0, nullptr},
           {"昆仑派", at(属性::医疗, 80), 0, "剧情_昆仑派"},
           {"昆仑派", at(属性::医疗, 100), 0, "剧情_昆仑派"},
           {"昆仑派", at(属性::医疗, 101), 0, nullptr},
           {"昆仑派", both(flag_at(flag::昆仑派, 1), at(属性::医疗, 80)), 0, nullptr},

           {"青城派", flag_at(flag::林平之, 2), 0, nullptr},
           {"青城派", flag_at(flag::林平之, 3), 0, "剧情_青城派"},
           {"青城派", flag_at(flag::林平之, 4), 0, "剧情_青城派"},

           {"嵩山派", both(flag_at(flag::五岳掌门, 1), sect("少林派")), 0, nullptr},
           {"嵩山派", sect("华山派"), 0, nullptr},
           {"嵩山派", nothing, 0, "剧情_嵩山派"},
           {"嵩山派", flag_at(flag::左冷禅, 7), 0, "剧情_嵩山派"},
       }) {
    // clang-format on
    Map map;
    // The table is built once, before any Map exists, so the preparations may not run until this
    // row's own game is there.
    c.set_up();
    map.enter().click(c.place);
    // Reads up to the question, if there is one; the second reading below takes in the reply to
    // the answer.
    map.read_on();
    if (c.answer) map.game.pick(c.answer);
    map.read_on();
    const std::string said = std::string(c.place) + " answered " + std::to_string(c.answer);
    EXPECT_EQ(主角().侠义(), c.chivalry) << said;
    // An arrival is checked by name. Staying is checked by clicking a city, which also shows that
    // no dialogue is left blocking the map.
    if (c.arrives) {
      map.game.run_for(100);
      EXPECT_EQ(map.game.arrived_at(), c.arrives) << said;
    } else {
      EXPECT_TRUE(map.still_waits()) << said;
    }
  }
}

// One who left a sect of her own accord is known at its gate, and still let up to ask again.
TEST(WorldMap, TheGateKnowsADiscipleWhoLeftOfHerOwnAccord) {
  // The greeting is a fragment of what is said at the gate, enough to tell the two receptions
  // apart.
  struct Case {
    const char *place, *title, *greeting, *arrives;
  };
  for (const Case& c : {Case{"武当派", "武当叛徒", "当日自己下山去的那位", "剧情_武当派"},
                        {"武当派", "江湖小混混", "上武当山来有何贵干", "剧情_武当派"},
                        {"华山派", "华山叛徒", "当日不告而别", "剧情_华山派"},
                        {"华山派", "江湖小混混", "在下华山梁发", "剧情_华山派"}}) {
    SCOPED_TRACE(std::string(c.place) + " " + c.title);
    Map map;
    // The title is all that differs between the two rows of a gate, so it alone decides how she is
    // greeted.
    主角().set_称号(c.title);
    map.enter().click(c.place);
    const std::string heard = heard_through(map.game);
    EXPECT_NE(heard.find(c.greeting), std::string::npos) << heard;
    // The first answer gets her up in every row: the colder greeting does not close the gate.
    map.game.pick(1);
    map.read_on();
    map.game.run_for(100);
    EXPECT_EQ(map.game.arrived_at(), c.arrives);
  }
}

// She may have cured the master's wife and spared the couple, or killed them both in their hall.
TEST(WorldMap, KunlunTurnsHerAwayAsHerVisitThereEnded) {
  // The flag at 0 and at 1 gets the same refusal; 2 gets the hostile one. She is turned away in
  // all three cases.
  for (const auto& [visit, words] : {std::pair{0, "谢绝外客"}, {1, "谢绝外客"}, {2, "势不两立"}}) {
    Map map;
    set_flag(flag::昆仑派, visit);
    map.enter().click("昆仑派").run_until_shown("v_dialogue");
    const std::string said = map.game.text("v_dialogue");
    EXPECT_NE(said.find(words), std::string::npos) << visit << ": " << said;
  }
}

TEST(WorldMap, AnOfferOfTheValleyOrTheTempleIsMadeWhateverTheAnswer) {
  for (const auto& [place, id, answer] : {std::tuple{"万劫谷", flag::万劫谷, 1},
                                          {"万劫谷", flag::万劫谷, 2},
                                          {"万劫谷", flag::万劫谷, 3},
                                          {"天龙寺", flag::天龙寺, 1},
                                          {"天龙寺", flag::天龙寺, 2}}) {
    Map map;
    // High enough for both places, which start their offers at 20 and 26.
    主角().set(属性::等级, 30);
    map.enter().click(place);
    map.read_on();
    map.game.pick(answer);
    map.read_on();
    // Declining marks the offer as made just as accepting does, and an offer once made is not
    // repeated.
    EXPECT_EQ(value_of(id), 1) << place << " answered " << answer;
  }
}

TEST(WorldMap, 封不平IsSentForWithTheTokenAtTheRightStep) {
  for (const auto result : {战斗结果::胜利, 战斗结果::失败}) {
    Map map;
    give(item::五岳令);
    // With the token in hand, step 5 puts the fight in front of the gate; at step 4 the gate asks
    // its usual question instead.
    set_flag(flag::左冷禅, 5);
    map.game.fix_battle(战斗_主地图_封不平, result);
    map.enter().click("华山派");
    map.read_on();
    EXPECT_EQ(map.game.fought["战斗_主地图_封不平"], 1);
    if (result == 战斗结果::失败) {
      // A defeat leaves the step at 5, and a win moves it to 6.
      EXPECT_EQ(value_of(flag::左冷禅), 5);
      EXPECT_TRUE(map.over());
      continue;
    }
    EXPECT_EQ(value_of(flag::左冷禅), 6);
    EXPECT_TRUE(map.still_waits());
  }
}

// He walked out on 左冷禅 in the bamboo lane after she beat him there; on any other road they meet
// here for the first time.
TEST(WorldMap, 封不平KnowsHerAgainOnlyIfSheBeatHimInTheLane) {
  // The first value is the heroine's 越女剑. At 0 and 1 he greets her as a stranger; 2 marks the
  // earlier win, and he then also speaks of 绿竹巷.
  for (const auto& [lane, greeting] :
       {std::pair{1, "站住！"}, {0, "站住！"}, {2, "又是你这丫头"}}) {
    Map map;
    give(item::五岳令);
    set_flag(flag::左冷禅, 5);
    主角().set(属性::越女剑, lane);
    map.game.fix_battle(战斗_主地图_封不平, 战斗结果::胜利);
    // The fight is fixed as won so that the talk can run to its end and be searched as a whole.
    map.enter().click("华山派");
    const std::string heard = heard_through(map.game);
    EXPECT_NE(heard.find(greeting), std::string::npos) << "lane at " << lane << ":\n" << heard;
    EXPECT_EQ(heard.find("绿竹巷") != std::string::npos, lane == 2) << heard;
  }
}

TEST(WorldMap, TheRoadsideSpotsRollForAFightOrTheOldMaster) {
  // The spots 战斗1 to 战斗3 send the word 战斗1; the rarer fourth sends 战斗2.
  struct Case {
    const char* spot;
    std::int64_t roll;
    const char* fight;  // nullptr: the old master
    战斗结果 result = 战斗结果::胜利;
  };
  // On the common spots 1 to 3 bring the tiger, 4 and 5 the 毛贼, 6 and 7 the 恶贼, and 8 and 9 the
  // old master. On the fourth spot 1 to 6 bring the 恶霸 and 7 to 9 the old master. The rows sit on
  // the edges of these ranges.
  for (const Case& c : {Case{"战斗1", 1, "战斗_主地图_老虎"},
                        {"战斗1", 3, "战斗_主地图_老虎", 战斗结果::逃跑},
                        {"战斗1", 4, "战斗_主地图_毛贼"},
                        {"战斗1", 5, "战斗_主地图_毛贼"},
                        {"战斗1", 6, "战斗_主地图_恶贼"},
                        {"战斗3", 7, "战斗_主地图_恶贼", 战斗结果::逃跑},
                        {"战斗1", 8, nullptr},
                        {"战斗2", 9, nullptr},
                        {"战斗4", 1, "战斗_主地图_恶霸"},
                        {"战斗4", 6, "战斗_主地图_恶霸", 战斗结果::逃跑},
                        {"战斗4", 7, nullptr},
                        {"战斗4", 9, nullptr},
                        {"战斗1", 2, "战斗_主地图_老虎", 战斗结果::失败}}) {
    Map map;
    // All four fights get the same result, so a wrong choice still runs through and is reported by
    // its name.
    for (const char* fight :
         {"战斗_主地图_老虎", "战斗_主地图_毛贼", "战斗_主地图_恶贼", "战斗_主地图_恶霸"})
      map.game.fix_battle(fight, c.result);
    // The draw has to be fixed before the click that uses it.
    map.game.fix_draws({c.roll});
    map.enter().click(c.spot).run_for(100);
    const std::string said = std::string(c.spot) + " rolled " + std::to_string(c.roll);
    int fights = 0;
    // Adding up the times catches a repeated fight as well as a second opponent.
    for (const auto& [fight, times] : map.game.fought) fights += times;
    EXPECT_EQ(fights, c.fight ? 1 : 0) << said;
    if (!c.fight) {
      EXPECT_EQ(map.game.arrived_at(), "剧情_墨叟劫道") << said;
      continue;
    }
    EXPECT_EQ(map.game.fought[c.fight], 1) << said;
    if (c.result == 战斗结果::失败) {
      EXPECT_TRUE(map.over()) << said;
      continue;
    }
    // A fight that ends in 逃跑 adds to 杀孽 just as a won one does.
    EXPECT_EQ(主角().杀孽(), 1) << said;
    EXPECT_TRUE(map.still_waits()) << said;
  }
}

TEST(WorldMap, TheOwnSectButtonShowsForAFounderWithHerSectsName) {
  struct Case {
    std::int64_t level;
    std::optional<std::string> sect;
    std::optional<std::string> label;  // nothing: the button is hidden
  };
  // Any level above 0 shows the button, here 1 and 11. At 0 it stays hidden even though a sect's
  // name is stored, and a missing name gives the general label.
  for (const Case& c : {Case{0, "澜川派", std::nullopt},
                        {1, "澜川派", "澜川派"},
                        {11, "青云门", "青云门"},
                        {1, std::nullopt, "自家山门"}}) {
    Map map;
    Style(style::自创武功).set_等级(c.level);
    // The row without a name leaves the field unset, which is not the same as storing an empty
    // one.
    if (c.sect) 游戏数据().set_主角门派(*c.sect);
    map.enter();
    ASSERT_EQ(map.game.shows("主地图地点/主角门派"), c.label.has_value()) << c.level;
    if (c.label) {
      EXPECT_EQ(map.game.text("主地图地点/主角门派"), *c.label);
    }
  }
}

// The martial hall of 衡阳 teaches the style and names no sect: the button still reads as her own
// place, never as the name of the field that would hold the sect's.
TEST(WorldMap, AfterTheHallsPackageTheButtonStillNamesHerOwnSeat) {
  Map map;
  主角().set(属性::银两, 5);
  map.game.enter(剧情_衡阳武馆).click("武馆馆主").run_until_shown("v_dialogue/选项_1");
  // The list of options is scrolled before the fourth is picked, and given time to settle.
  map.game.wheel("v_dialogue/选项组", -20).run_for(300);
  map.game.pick(4).run_until_shown("输入框").type("惊鸿一剑").click("输入框/确定");
  map.read_on();
  ASSERT_TRUE(knows(style::自创武功));
  // The premise of the test: she has the style but no sect is recorded. If either failed, the
  // label below would prove nothing.
  ASSERT_FALSE(游戏数据().主角门派());

  // Two steps back: from the hall to the city, and from the city to the map.
  map.game.click("离开").run_for(100).click("离开").run_for(100);
  map.read_on();
  ASSERT_EQ(map.game.arrived_at(), "剧情_主地图");
  ASSERT_TRUE(map.game.shows("主地图地点/主角门派"));
  EXPECT_EQ(map.game.text("主地图地点/主角门派"), "自家山门");
}

// Her home is called after her family, and set as the map sets a name of that length.
TEST(WorldMap, HerHomeIsCalledAfterHerFamily) {
  // The spacing follows the length of the caption: two characters are spread with 2.0, three are
  // drawn together with -2.0.
  for (const auto& [surname, caption, spacing] :
       {std::tuple{"林", "林家", 2.0}, {"欧阳", "欧阳家", -2.0}}) {
    Map map;
    主角().set_姓(surname);
    map.enter();
    EXPECT_EQ(map.game.text("主地图地点/主角家"), caption);
    EXPECT_EQ(map.game.node("主地图地点/主角家/text")->typesetting().format().wordSpace, spacing);
    // Clicked by its node and not by its label, since the label changes with the surname; the way
    // home must not.
    map.game.click("主地图地点/主角家").run_for(100);
    EXPECT_EQ(map.game.arrived_at(), "剧情_家");
  }
}

TEST(WorldMap, TheOwnSectButtonForgetsAnEarlierGamesSectAndAForgottenStyle) {
  Map map;
  learn(style::自创武功);
  游戏数据().set_主角门派("澜川派");
  // She leaves the map with the old sect on its button, so that a label kept from that visit would
  // be noticed on her return.
  map.enter().click("衡阳城").run_for(100);

  // A new game, whose heroine learns the style without founding a sect.
  GF::clearDynamic();
  // Learnt again for the new game, since the button is hidden without the style.
  learn(style::自创武功);
  map.game.click("离开").run_for(100);
  map.read_on();
  EXPECT_EQ(map.game.text("主地图地点/主角门派"), "自家山门");

  Style(style::自创武功).set_等级(0);
  // The button is brought up to date by entering the map, so she goes out and comes back before it
  // is checked.
  map.game.click("衡阳城").run_for(100).click("离开").run_for(100);
  map.read_on();
  EXPECT_FALSE(map.game.shows("主地图地点/主角门派"));
}

TEST(WorldMap, AWordThatNoButtonSendsGetsHerRemark) {
  Map map;
  map.enter();
  // The event is raised directly with a word that belongs to no place. The remark has to quote
  // that word and leave the map usable afterwards.
  map.game.run([] { GF::trig_event(event::场景_场景交互, std::string("上楼")); }).run_for(100);
  ASSERT_TRUE(map.game.shows("v_dialogue"));
  EXPECT_NE(map.game.text("v_dialogue").find("上楼"), std::string::npos);
  map.read_on();
  EXPECT_TRUE(map.still_waits());
}

}  // namespace
}  // namespace lanchuan
