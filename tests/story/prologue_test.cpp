/*
 * Plays the opening of the story, the prologue 剧情_序 and then the departure 剧情_初出江湖, and checks the
 * gift, the lessons, the fights, the mother's silver and the first flags. Prologue sets up battles
 * and the marker file before the place is entered. From there the tests alternate between picking
 * an option and play_on, which stops at the next choice or when the place has changed.
 */
#include "platform/host/compression.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/items.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

bool offers_a_choice(StoryRig& game) { return game.shows("v_dialogue/选项组"); }

// Clicks through lines and notices and waits through the pauses between them, until a choice is
// put to her or another place has begun.
StoryRig& play_on(StoryRig& game, std::string_view place) {
  for (int steps = 0; steps < 1000; ++steps) {
    // Checked before anything is clicked, so that a choice stays open for the test and no click
    // lands in the next place.
    if (offers_a_choice(game) || game.arrived_at() != place) return game;
    // A notice is cleared before any dialogue. If neither shows, the round only waits.
    if (game.shows("v_notification/提示框")) {
      game.click("v_notification/提示框");
    } else if (game.shows("v_dialogue")) {
      game.click("v_dialogue");
    }
    game.run_for(50);
  }
  throw PlayError("the place never moved on");
}

enum class Marker { none, sequels, wrong_word };

// The prologue with its battles fixed, the place after it empty and, if asked for, a file where
// the sequel leaves its marker.
struct Prologue {
  explicit Prologue(Marker marker = Marker::none, 战斗结果 tiger = 战斗结果::胜利,
                    战斗结果 quack = 战斗结果::失败) {
    game.stand_in({"剧情_初出江湖"});
    game.fix_battle(战斗_序_战斗教学, 战斗结果::胜利);
    game.fix_battle(战斗_序_老虎, tiger);
    game.fix_battle(战斗_序_庸医, quack);
    // The wrong word is written compressed in the same way as the right one, so that case tests
    // the file's content and not merely whether a file is there.
    if (marker != Marker::none) {
      game.host().files.make_folder("log");
      EXPECT_TRUE(game.host().files.write("log/l.txt",
                                          compress(marker == Marker::sequels ? "澜川" : "澜沧")));
    }
  }

  StoryRig& enter() { return game.enter(剧情_序); }
  StoryRig& on() { return play_on(game, "剧情_序"); }
  // From the monk's question after the lesson to the end.
  void to_the_end(int lessons = 1) {
    // The count includes the lesson already fought before the monk asks. With 1 the loop does not
    // run; with 3 she picks option 2, once more, twice, and then option 1 to go on.
    for (int again = 1; again < lessons; ++again) {
      game.pick(2);
      on();
    }
    game.pick(1);
    on();
    // play_on also stops at a choice, so only this check shows that the prologue was really left
    // behind.
    EXPECT_EQ(game.arrived_at(), "剧情_初出江湖");
  }

  StoryRig game;
};

TEST(Prologue, OffersTheGiftOnlyForTheSequelsMarkerAndKeepsItWithinTheLimits) {
  struct Case {
    Marker marker;
    int answer;
    std::int64_t points, silver, points_after, silver_after_gift;
  };
  // The gift is 20 points and 1000 silver, held to limits of 99 and 90,000: 90 + 20 stops at 99,
  // and 89,500 + 1000 stops at 90,000. Refusing it, or having no right marker, leaves both as they
  // were.
  for (const Case& c : {Case{Marker::none, 0, 0, 0, 0, 0},
                        {Marker::wrong_word, 0, 0, 0, 0, 0},
                        {Marker::sequels, 2, 0, 0, 0, 0},
                        {Marker::sequels, 1, 0, 0, 20, 1000},
                        {Marker::sequels, 1, 90, 89'500, 99, 90'000}}) {
    // The tiger is lost to on purpose, as beating it gives a point that would blur the count of
    // the gift.
    Prologue prologue(c.marker, 战斗结果::失败);
    StoryRig& game = prologue.game;
    主角().set(属性::学点, c.points);
    主角().set(属性::银两, c.silver);
    // This draw is the silver her mother gives, which comes on top of the gift under the same
    // limit: 1000 + 20 = 1020, but 90,000 stays as it is.
    game.fix_draws({20});
    prologue.enter();
    ASSERT_EQ(offers_a_choice(game), c.answer != 0) << c.answer;
    if (c.answer != 0) game.pick(c.answer);
    prologue.on();
    prologue.to_the_end();
    EXPECT_EQ(主角().学点(), c.points_after) << c.answer << " from " << c.points;
    EXPECT_EQ(主角().银两(), std::min<std::int64_t>(c.silver_after_gift + 20, 90'000))
        << c.answer << " from " << c.silver;
  }
}

TEST(Prologue, RepeatsTheLessonForAsLongAsSheAsks) {
  for (const auto& [marker, lessons] : {std::pair{Marker::none, 1},
                                        {Marker::none, 4},
                                        {Marker::sequels, 1},
                                        {Marker::sequels, 3}}) {
    Prologue prologue(marker);
    prologue.enter();
    // With the right marker the gift is offered before the lesson, so it has to be answered first.
    if (marker == Marker::sequels) prologue.game.pick(1);
    prologue.on();
    EXPECT_EQ(prologue.game.fought["战斗_序_战斗教学"], 1);
    prologue.to_the_end(lessons);
    EXPECT_EQ(prologue.game.fought["战斗_序_战斗教学"], lessons);
    // The manual is given once, however often the lesson is repeated.
    EXPECT_EQ(Item(item::吐纳心法).数量(), 1);
  }
}

TEST(Prologue, NoFightOfTheDreamOrTheDoctorsDoorEndsTheGame) {
  struct Case {
    战斗结果 tiger, quack;
    std::int64_t points, killings;
  };
  // Only a win against the tiger brings the point and the killing; a loss and a flight bring
  // neither. The quack's result changes nothing, as the first and last rows show.
  for (const Case& c : {Case{战斗结果::胜利, 战斗结果::失败, 1, 1},
                        {战斗结果::失败, 战斗结果::失败, 0, 0},
                        {战斗结果::逃跑, 战斗结果::胜利, 0, 0},
                        {战斗结果::胜利, 战斗结果::胜利, 1, 1}}) {
    Prologue prologue(Marker::none, c.tiger, c.quack);
    prologue.enter();
    prologue.on();
    prologue.to_the_end();
    EXPECT_FALSE(prologue.game.shows("v_game_over"));
    EXPECT_EQ(prologue.game.fought["战斗_序_老虎"], 1);
    EXPECT_EQ(prologue.game.fought["战斗_序_庸医"], 1);
    EXPECT_EQ(主角().学点(), c.points) << static_cast<int>(c.tiger);
    EXPECT_EQ(主角().杀孽(), c.killings) << static_cast<int>(c.tiger);
  }
}

TEST(Prologue, HerMotherGivesHerTwentyToThirtyNineTaels) {
  Prologue prologue;
  std::vector<std::pair<Value, Value>> asked;
  // Stands in for the random function, because a fixed draw would hide the range asked for. It
  // notes both bounds and returns the upper one, hence the 39 taels at the end.
  GF::api().add(运算_随机数.name(), [&asked](Args arguments) -> Value {
    asked.emplace_back(arguments[0], arguments[1]);
    return arguments[1];
  });
  prologue.enter();
  prologue.on();
  prologue.to_the_end();
  // Exactly one draw is expected in the whole prologue, and stopping here keeps the indexing below
  // within the vector.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, 20);
  EXPECT_EQ(asked[0].second, 39);
  EXPECT_EQ(主角().银两(), 39);
}

TEST(Departure, HerTwoChoicesSetTheFirstFlags) {
  struct Case {
    std::vector<int> choices;
    int 田伯光, 恒山;
    std::int64_t life, fame, chivalry;
  };
  // Option 2 at the first choice changes nothing. Option 1 sets the 田伯光 flag and leads to the
  // second choice: 2 there ends with fame 12, while 1 sets the 恒山 flag too and ends with fame 15
  // and chivalry 51, but leaves her with 1 life of 100.
  for (const Case& c :
       {Case{{2}, 0, 0, 100, 10, 50}, {{1, 2}, 1, 0, 100, 12, 50}, {{1, 1}, 1, 1, 1, 15, 51}}) {
    StoryRig game;
    game.stand_in({"剧情_衡阳"});
    主角().set(属性::生命上限, 100);
    主角().set(属性::生命, 100);
    主角().set(属性::声望, 10);
    主角().set(属性::侠义, 50);
    game.enter(剧情_初出江湖);
    for (const int choice : c.choices) {
      play_on(game, "剧情_初出江湖");
      ASSERT_TRUE(offers_a_choice(game));
      game.pick(choice);
    }
    play_on(game, "剧情_初出江湖");
    EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
    EXPECT_EQ(通用_获取全局标记(Flag(flag::田伯光)), c.田伯光) << c.choices.size();
    EXPECT_EQ(通用_获取全局标记(Flag(flag::恒山)), c.恒山) << c.choices.size();
    EXPECT_EQ(主角().生命(), c.life) << c.choices.size();
    EXPECT_EQ(主角().声望(), c.fame) << c.choices.size();
    EXPECT_EQ(主角().侠义(), c.chivalry) << c.choices.size();
  }
}

}  // namespace
}  // namespace lanchuan
