/*
 * Plays the cave where the hundredth kneel opens a cache of books. A kneel is option 1 of a choice
 * that is put to her again after it, and the flag 无量山洞 turns from 0 to 1 only when the count is
 * full. InTheCave writes the flag, takes both books away and plays up to the first choice, so a
 * test can kneel at once.
 */
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/item_ids.hpp"
#include "script/01_data/views/item.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

struct InTheCave {
  explicit InTheCave(int found = 0) {
    game.stand_in({"剧情_主地图"});
    // Written before the scene is entered, because a cave already found puts no choice to her.
    set_flag(flag::无量山洞, found);
    for (const ItemId book : {item::北冥神功, item::凌波微步}) Item(book).set_数量(0);
    play_on(game.enter(剧情_无量山洞));
  }
  // Kneels that often, or stops early if the choice is no longer put to her.
  void kneel(int times) {
    for (int kneel = 0; kneel < times && asks_to_choose(game); ++kneel) play_on(game.pick(1));
  }
  StoryRig game;
};

TEST(JadeCave, TheHundredthKneelOpensTheCacheAsTheDrawAndHerBooksAllow) {
  struct Case {
    std::int64_t draw;
    bool held;
    std::int64_t 北冥, 凌波;
  };
  // Draw 1 leaves the cache empty, and 2 and 3 give one of each book. With 北冥神功 already held, draw
  // 2 gives neither: she keeps her one copy and gets no 凌波微步.
  for (const Case& c :
       {Case{1, false, 0, 0}, {2, false, 1, 1}, {3, false, 1, 1}, {2, true, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "draw " << c.draw << ", held " << c.held);
    InTheCave cave;
    // Has to follow the construction of the cave, which sets both books to 0.
    Item(item::北冥神功).set_数量(c.held ? 1 : 0);
    cave.game.fix_draws({c.draw});
    cave.kneel(99);
    EXPECT_EQ(flag_value(flag::无量山洞), 0);
    cave.kneel(1);
    EXPECT_EQ(flag_value(flag::无量山洞), 1);
    EXPECT_FALSE(asks_to_choose(cave.game));
    EXPECT_EQ(Item(item::北冥神功).数量(), c.北冥);
    EXPECT_EQ(Item(item::凌波微步).数量(), c.凌波);
    EXPECT_EQ(ends_at(cave.game), "剧情_主地图");
  }
}

TEST(JadeCave, LeavingForgetsTheCountAndAFoundCacheOffersNoKneel) {
  {
    // Over the real world map, so that she may come back.
    StoryRig game;
    game.fix_draws({2});
    game.enter(剧情_无量山洞);
    // Two visits of 99 kneels make 198 with the flag still 0, so the count starts anew on each
    // visit. The single kneel after the loop is the hundredth of the second one.
    for (int visit = 0; visit < 2; ++visit) {
      for (int kneel = 0; kneel < 99; ++kneel) play_on(play_on(game).pick(1));
      EXPECT_EQ(flag_value(flag::无量山洞), 0);
      if (visit == 0) {
        play_on(game.pick(2));
        EXPECT_EQ(game.arrived_at(), "剧情_主地图");
        EXPECT_FALSE(has(item::凌波微步));
        read_through(game).click("无量山洞");
      }
    }
    play_on(game.pick(1));
    EXPECT_EQ(flag_value(flag::无量山洞), 1);
    EXPECT_TRUE(has(item::凌波微步));
  }
  for (const int found : {1, 2}) {
    InTheCave cave(found);
    EXPECT_FALSE(asks_to_choose(cave.game)) << found;
    EXPECT_EQ(ends_at(cave.game), "剧情_主地图") << found;
    EXPECT_EQ(flag_value(flag::无量山洞), found);
  }
}

}  // namespace
}  // namespace lanchuan
