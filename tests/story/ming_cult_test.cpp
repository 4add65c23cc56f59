#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

// A fresh game with the places that the one under test leads to standing in, so that each
// hand-over can be seen.
struct Climb {
  explicit Climb(std::initializer_list<std::string_view> onward) { game.stand_in(onward); }
  StoryRig& enter(const Program<void()>& place) { return play_on(game.enter(place)); }
  StoryRig& pick(int option) { return play_on(game.pick(option)); }
  // Picks in turn, as long as she is asked.
  void answer(const std::vector<int>& picks) {
    for (int option : picks) {
      // A failed ASSERT_TRUE leaves only this helper, not the test that called it, so the caller's
      // own checks still run and may fail as well.
      ASSERT_TRUE(asks_to_choose(game)) << "expected a choice for " << option;
      pick(option);
    }
  }
  std::string ends_at() {
    game.run_for(100);
    return game.arrived_at();
  }
  // Both signs of the end are needed: it waits for the restart button and then asks whether
  // v_game_over shows too.
  bool over() { return game.run_until_shown("重新开始").shows("v_game_over"); }

  StoryRig game;
};

std::int64_t scripture() { return Item(item::乾坤大挪移心法).数量(); }

TEST(MountainPath, EachSideAndEachFightEndsWhereItShould) {
  using enum 战斗结果;
  // The three results are fixed for every row, but a row meets only the fights on its own path;
  // the others show that an unused result changes nothing.
  struct Case {
    std::vector<int> picks;  // whom to help, then the cave
    战斗结果 cult_member, nun, cheng_kun;
    const char* ends_at;  // none: game over
    std::int64_t killings;
  };
  // Option 1 leads to the fight with the cult member: a win goes on to the peak with one killing,
  // a loss ends the game. Option 2 leads to the nun. Losing to her ends the game before the cave
  // is offered, which is why that row has one pick. After a win, a second 2 declines the cave and
  // the fight with 成昆 decides between the peak and game over.
  for (const Case& c : {Case{{1}, 胜利, 胜利, 胜利, "剧情_明教_光明顶", 1},
                        {{1}, 失败, 胜利, 胜利, nullptr, 0},
                        {{2}, 胜利, 失败, 胜利, nullptr, 0},
                        {{2, 2}, 胜利, 胜利, 胜利, "剧情_明教_光明顶", 0},
                        {{2, 2}, 胜利, 胜利, 失败, nullptr, 0}}) {
    SCOPED_TRACE(testing::Message() << "helping " << c.picks[0] << ", ending at "
                                    << (c.ends_at ? c.ends_at : "game over"));
    Climb climb({"剧情_明教_光明顶", "剧情_明教_密道"});
    主角().set(属性::杀孽, 0);
    climb.game.fix_battle(战斗_明教_教众, c.cult_member);
    climb.game.fix_battle(战斗_明教_灭绝1, c.nun);
    climb.game.fix_battle(战斗_明教_成昆, c.cheng_kun);
    climb.enter(剧情_明教_山道);
    climb.answer(c.picks);
    // For the row {1} this shows that no cave question follows; for the others it shows that no
    // choice is left over once the picks are used up.
    EXPECT_FALSE(asks_to_choose(climb.game)) << "the nun's side is never offered the cave";
    EXPECT_EQ(主角().杀孽(), c.killings);
    EXPECT_EQ(scripture(), 0);
    if (c.ends_at) {
      EXPECT_EQ(climb.ends_at(), c.ends_at);
    } else {
      EXPECT_TRUE(climb.over());
    }
  }
}

// The four turns in the dark are only company: the draw alone decides.
TEST(MountainPath, TheCaveLeadsWhereTheDrawSaysWhicheverWaySheTurns) {
  struct Case {
    std::int64_t draw;
    std::vector<int> turns;
    int reads;  // 0: no chamber; 1 the letter, 2 the scroll
    std::int64_t held;
    const char* ends_at;
    std::int64_t scripture_after;  // a manual is owned once, however often it is given
  };
  // Draws 1 and 2 lead out to the peak, 3 and 4 to the chamber, each with different turns. In the
  // chamber the letter leads to the passage with the scripture in hand: one copy whether she held
  // 0 or 1 before. The scroll, in the last row, ends the game and gives nothing.
  for (const Case& c : {Case{1, {1, 1, 1, 1}, 0, 0, "剧情_明教_光明顶", 0},
                        {2, {3, 2, 1, 3}, 0, 0, "剧情_明教_光明顶", 0},
                        {3, {1, 1, 1, 1}, 1, 0, "剧情_明教_密道", 1},
                        {4, {2, 3, 3, 2}, 1, 1, "剧情_明教_密道", 1},
                        {3, {2, 2, 2, 2}, 2, 0, nullptr, 0}}) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", reading " << c.reads);
    Climb climb({"剧情_明教_光明顶", "剧情_明教_密道"});
    Item(item::乾坤大挪移心法).set_数量(c.held);
    climb.game.fix_battle(战斗_明教_灭绝1, 战斗结果::胜利);
    // One draw is fixed although four turns are asked, because the turns do not decide the way.
    climb.game.fix_draws({c.draw});
    climb.enter(剧情_明教_山道);
    // Helps the cult's side, then agrees to enter the cave.
    climb.answer({2, 1});
    climb.answer(c.turns);
    // With reads at 0 there is no chamber and so no question; the check below would catch one that
    // came anyway.
    if (c.reads) climb.answer({c.reads});
    EXPECT_FALSE(asks_to_choose(climb.game));
    // Entering the cave passes 成昆 by, whereas declining it leads to his fight in the test above.
    EXPECT_EQ(climb.game.fought["战斗_明教_成昆"], 0);
    EXPECT_EQ(scripture(), c.scripture_after);
    if (c.ends_at) {
      EXPECT_EQ(climb.ends_at(), c.ends_at);
    } else {
      EXPECT_TRUE(climb.over());
    }
  }
}

TEST(SecretPassage, ItsOnlyWayOutIsUpToThePeak) {
  Climb climb({"剧情_明教_光明顶"});
  climb.enter(剧情_明教_密道);
  EXPECT_TRUE(climb.game.shows("主界面"));
  // The passage opens without any words, so its exit can be clicked at once.
  EXPECT_FALSE(climb.game.shows("v_dialogue"));
  climb.game.click("离开");
  EXPECT_EQ(climb.ends_at(), "剧情_明教_光明顶");
}

TEST(BrightPeak, TheCultsSideDisownsHerOnlyByHerOwnSectAndMakesHerLeader) {
  struct Case {
    const char* sect;
    std::int64_t layers;  // of the scripture she holds; 0: none held
    FlagId outcast;       // ignored unless disowned
    const char* outcast_title;
  };
  const FlagId outcasts[] = {flag::华山弃徒, flag::武当弃徒, flag::少林弃徒};
  // The layers sit on both sides of the limit for 七伤拳: 0 and 4 do not teach it, 5 does. The 日月教
  // row has no outcast title, so all three outcast flags must stay 0 there, whatever its outcast
  // column names.
  for (const Case& c : {Case{"华山派", 0, flag::华山弃徒, "华山弃徒"},
                        {"武当派", 4, flag::武当弃徒, "武当弃徒"},
                        {"少林派", 5, flag::少林弃徒, "少林弃徒"},
                        {"日月教", 5, flag::华山弃徒, nullptr}}) {
    SCOPED_TRACE(c.sect);
    Climb climb({"剧情_主地图", "剧情_明教"});
    主角().set_门派(c.sect);
    主角().set(属性::声望, 100);
    主角().set(属性::侠义, 50);
    // Life and inner force start at 1, so that the refill to their maxima checked below can be
    // seen.
    主角().set(属性::生命, 1);
    主角().set(属性::内力, 1);
    // Zero layers also means no copy held, so the first row tests the siege without the scripture.
    Item(item::乾坤大挪移心法).set_数量(c.layers ? 1 : 0);
    Item(item::乾坤大挪移心法).set_修炼层数(c.layers);
    for (const auto* fight : {&战斗_明教_唐文亮, &战斗_明教_岳不群, &战斗_明教_宋远桥,
                              &战斗_明教_玄慈, &战斗_明教_灭绝2}) {
      climb.game.fix_battle(*fight, 战斗结果::胜利);
    }
    climb.enter(剧情_明教_光明顶);
    climb.answer({1});
    const bool disowned = c.outcast_title != nullptr;

    EXPECT_EQ(主角().门派(), "明教");
    EXPECT_EQ(主角().称号(), "明教教主");
    // Being disowned costs 20 fame and 15 chivalry out of the gains. A 华山派 disciple ends with 100
    // + 400 - 20 = 480 and 50 + 20 - 15 = 55, one from 日月教 with 500 and 70.
    EXPECT_EQ(主角().声望(), 100 + 400 - (disowned ? 20 : 0));
    EXPECT_EQ(主角().侠义(), 50 + 20 - (disowned ? 15 : 0));
    EXPECT_EQ(主角().生命(), 主角().生命上限());
    EXPECT_EQ(主角().内力(), 主角().内力上限());
    for (FlagId outcast : outcasts) {
      // The && binds tighter than the ?:, so 1 is expected only for the flag of the sect that cast
      // her out, and 0 for the other two.
      EXPECT_EQ(flag_value(outcast), disowned && outcast == c.outcast ? 1 : 0);
    }
    EXPECT_EQ(flag_value(flag::明教), 1);
    // This flag moves only on the orthodox side, where a later test expects 4.
    EXPECT_EQ(flag_value(flag::武当派), 0);
    EXPECT_EQ(Item(item::倚天剑).数量(), 1);
    EXPECT_EQ(knows(style::七伤拳), c.layers >= 5);
    EXPECT_EQ(主角().杀孽(), 0);
    EXPECT_EQ(climb.ends_at(), "剧情_明教");
  }
}

// Each box of dialogue until nothing waits for a click or a choice is put to her, notices
// clicked away unread, waiting past the pauses and animations between lines.
std::vector<std::string> boxes_read(StoryRig& game) {
  std::vector<std::string> boxes;
  for (int click = 0; click < 400; ++click) {
    game.run_for(50);
    // Asked before the dialogue is looked at, so that a choice is left for the caller to answer
    // and not clicked on.
    if (asks_to_choose(game)) return boxes;
    if (game.shows("v_dialogue")) {
      // The text is taken before the click, which may already bring the next line.
      boxes.push_back(game.text("v_dialogue"));
      game.click("v_dialogue");
    } else if (game.shows("v_notification/确定")) {
      game.click("v_notification/确定");
    } else if (game.shows("v_notification/提示框")) {
      // A notice without a 确定 button is dismissed by a click at a fixed point of the screen.
      game.click_at(30, 30);
    } else {
      // Nothing may come for as long as the scene's slowest animation runs.
      game.run_for(1500);
      // A second look after the long wait: if a line or notice has come by now, the loop goes on
      // and handles it in the next round. Returning at the first empty moment would lose every
      // line after a slow animation.
      if (!game.shows("v_dialogue") && !game.shows("v_notification/提示框")) return boxes;
    }
  }
  throw PlayError("still reading after 400 clicks");
}

// She takes the cult's side at the siege and wins each of its fights: what is said on the way.
std::vector<std::string> boxes_of_the_cults_side(Climb& climb) {
  for (const auto* fight : {&战斗_明教_唐文亮, &战斗_明教_岳不群, &战斗_明教_宋远桥,
                            &战斗_明教_玄慈, &战斗_明教_灭绝2}) {
    climb.game.fix_battle(*fight, 战斗结果::胜利);
  }
  climb.enter(剧情_明教_光明顶);
  // Picks on the rig and not through Climb::pick, which would play on and click away the very
  // boxes that boxes_read is to collect.
  climb.game.pick(1);
  return boxes_read(climb.game);
}

bool any_box_has(const std::vector<std::string>& boxes, std::string_view words) {
  return std::ranges::any_of(
      boxes, [words](const std::string& box) { return box.find(words) != std::string::npos; });
}

// A master who has just cast her out, or whom she left of her own accord before the siege, does
// not greet her as a stranger when he steps up to fight her.
TEST(BrightPeak, AMasterFacesHisFormerDiscipleAsSuch) {
  // Each row names the words expected from the 华山 and the 武当 master. The other two of the four
  // phrases must then be absent.
  struct Case {
    const char* sect;
    const char* title;
    const char* huashan_words;
    const char* wudang_words;
  };
  constexpr const char* to_a_stranger[] = {"岳某便来领教高招", "武当宋远桥，请姑娘赐教"};
  constexpr const char* to_his_own[] = {"华山门下再没有你这号人", "你我师门之谊已尽"};
  // A former disciple is known in two ways: by the sect she still belongs to when the siege
  // begins, or, with no sect left, by her traitor's title. Only the master of that one sect
  // changes his words, and the last row has both speak as to a stranger.
  for (const Case& c : {Case{"华山派", "华山派弟子", to_his_own[0], to_a_stranger[1]},
                        {"无门派", "华山叛徒", to_his_own[0], to_a_stranger[1]},
                        {"武当派", "武当派弟子", to_a_stranger[0], to_his_own[1]},
                        {"无门派", "武当叛徒", to_a_stranger[0], to_his_own[1]},
                        {"日月教", "日月教教徒", to_a_stranger[0], to_a_stranger[1]}}) {
    SCOPED_TRACE(testing::Message() << c.sect << " " << c.title);
    Climb climb({"剧情_主地图", "剧情_明教"});
    主角().set_门派(c.sect);
    主角().set_称号(c.title);
    const std::vector<std::string> boxes = boxes_of_the_cults_side(climb);
    for (const char* words : {to_a_stranger[0], to_a_stranger[1], to_his_own[0], to_his_own[1]}) {
      // This compares pointers, not text. It holds because the rows take their words from the same
      // two arrays that the loop walks; a phrase typed into a row as a new literal might have
      // another address and never match.
      const bool expected = words == c.huashan_words || words == c.wudang_words;
      EXPECT_EQ(any_box_has(boxes, words), expected) << words;
    }
    // The line about being even belongs to the 武当 farewell alone, so it is expected in the two 武当
    // rows only.
    EXPECT_EQ(any_box_has(boxes, "今日算是两清了"), c.wudang_words == to_his_own[1]);
    EXPECT_EQ(climb.ends_at(), "剧情_明教");
  }
}

TEST(BrightPeak, SheNamesHerThreeConditionsInOneBreath) {
  Climb climb({"剧情_主地图", "剧情_明教"});
  const std::vector<std::string> boxes = boxes_of_the_cults_side(climb);
  const auto first = std::ranges::find_if(
      boxes, [](const std::string& box) { return box.find("一不滥杀无辜") != std::string::npos; });
  // Stops here if the line is missing, since the next check dereferences the iterator.
  ASSERT_NE(first, boxes.end());
  // The third condition has to stand in the same box as the first; finding it in a later box would
  // not do.
  EXPECT_NE(first->find("三要"), std::string::npos) << *first;
}

TEST(BrightPeak, TheAbbotPraisesHisOwnDiscipleAsOne) {
  for (const char* sect : {"少林派", "无门派"}) {
    SCOPED_TRACE(sect);
    Climb climb({"剧情_主地图", "剧情_明教"});
    主角().set_门派(sect);
    // The orthodox side, option 2, has a single fight, so this is the only result to fix.
    climb.game.fix_battle(战斗_明教_张无忌, 战斗结果::胜利);
    climb.enter(剧情_明教_光明顶);
    climb.game.pick(2);
    const std::vector<std::string> boxes = boxes_read(climb.game);
    const bool disciple = std::string_view(sect) == "少林派";
    EXPECT_EQ(any_box_has(boxes, "施主居功至伟"), !disciple);
    EXPECT_EQ(any_box_has(boxes, "少林门下出了你这等英才"), disciple);
    EXPECT_EQ(climb.ends_at(), "剧情_主地图");
  }
}

// What was set before a lost fight stays set when the end menu shows.
TEST(BrightPeak, EachLostFightOnTheCultsSideEndsTheGame) {
  // The order matters: it is the order in which the opponents step up, and the checks below use a
  // fight's place in it to say what has happened before the loss.
  const Program<战斗结果()>* gauntlet[] = {&战斗_明教_唐文亮, &战斗_明教_岳不群, &战斗_明教_宋远桥,
                                           &战斗_明教_玄慈, &战斗_明教_灭绝2};
  for (std::size_t lost = 0; lost < std::size(gauntlet); ++lost) {
    SCOPED_TRACE(gauntlet[lost]->name());
    Climb climb({"剧情_主地图", "剧情_明教"});
    主角().set_门派("华山派");
    for (std::size_t i = 0; i < std::size(gauntlet); ++i) {
      // Exactly one fight is lost in each run. With lost at 2 the first two are won, 宋远桥 is lost
      // to, and the last two must never begin.
      climb.game.fix_battle(*gauntlet[i], i == lost ? 战斗结果::失败 : 战斗结果::胜利);
    }
    climb.enter(剧情_明教_光明顶);
    climb.answer({1});
    EXPECT_TRUE(climb.over());
    // Winning the first fight is what brings the break with her sect. A loss at index 0 still
    // finds her in 华山派, while a loss at 1 to 4 finds her already without a sect, and not yet in
    // 明教.
    EXPECT_EQ(主角().门派(), lost == 0 ? "华山派" : "无门派");
    EXPECT_EQ(flag_value(flag::明教), 0);
    EXPECT_EQ(Item(item::倚天剑).数量(), 0);
    for (std::size_t i = lost + 1; i < std::size(gauntlet); ++i) {
      EXPECT_EQ(climb.game.fought[std::string(gauntlet[i]->name())], 0);
    }
  }
}

TEST(BrightPeak, TheOrthodoxSideKillsTheChampionAndSetsWudangsStageForAnyone) {
  struct Case {
    const char* sect;
    std::int64_t held;
  };
  // The rows cover no sect, 武当派 with a copy already held, and the cult's own member. The outcome
  // is the same for all three, down to the sect, which she keeps.
  for (const Case& c : {Case{"无门派", 0}, {"武当派", 1}, {"明教", 0}}) {
    SCOPED_TRACE(c.sect);
    Climb climb({"剧情_主地图", "剧情_明教"});
    主角().set_门派(c.sect);
    主角().set(属性::声望, 100);
    主角().set(属性::侠义, 50);
    主角().set(属性::杀孽, 0);
    Item(item::乾坤大挪移心法).set_数量(c.held);
    climb.game.fix_battle(战斗_明教_张无忌, 战斗结果::胜利);
    climb.enter(剧情_明教_光明顶);
    climb.answer({2});

    EXPECT_EQ(scripture(), 1) << "one copy whether or not she held it";
    EXPECT_EQ(主角().杀孽(), 1);
    // Fame goes from 100 to 200 and chivalry from 50 to 60, with no deduction for any sect, unlike
    // on the cult's side.
    EXPECT_EQ(主角().声望(), 200);
    EXPECT_EQ(主角().侠义(), 60);
    EXPECT_EQ(主角().门派(), c.sect);
    EXPECT_EQ(flag_value(flag::明教), 1);
    EXPECT_EQ(flag_value(flag::武当派), 4);
    EXPECT_EQ(Item(item::倚天剑).数量(), 0);
    EXPECT_FALSE(climb.game.shows("张无忌"));
    EXPECT_EQ(climb.ends_at(), "剧情_主地图");
  }

  // Losing to 张无忌 ends the game before the 明教 flag is set. The sect does not matter here and is
  // left as a fresh game has it.
  Climb climb({"剧情_主地图", "剧情_明教"});
  climb.game.fix_battle(战斗_明教_张无忌, 战斗结果::失败);
  climb.enter(剧情_明教_光明顶);
  climb.answer({2});
  EXPECT_TRUE(climb.over());
  EXPECT_EQ(flag_value(flag::明教), 0);
}

TEST(CultHeadquarters, TheFourChiefsGreetHerAndNothingChanges) {
  Climb climb({"剧情_主地图"});
  set_flag(flag::明教, 1);
  climb.enter(剧情_明教);
  for (const char* chief : {"杨逍", "殷天正", "韦一笑", "冷谦"}) {
    climb.game.click(chief).run_for(100);
    EXPECT_TRUE(climb.game.shows("v_dialogue")) << chief;
    // Clears this chief's words away before the next one is clicked.
    play_on(climb.game);
  }
  EXPECT_TRUE(climb.game.shows("休息"));
  EXPECT_EQ(flag_value(flag::明教), 1);
  climb.game.click("离开");
  EXPECT_EQ(climb.ends_at(), "剧情_主地图");
}

}  // namespace
}  // namespace lanchuan
