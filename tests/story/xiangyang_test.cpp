/*
 * Checks the ways out of the city and the bamboo lane behind one of them. Each test has the
 * neighbouring places stand in, enters the real scene, clicks, and reads where she arrived.
 */
#include "script/01_data/views/heroine.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

TEST(Xiangyang, EachWayLeadsToItsPlaceAndTheLaneToTheMaidenWhileSheWaits) {
  struct Case {
    const char* way;
    std::int64_t maiden;
    const char* place;
  };
  // Only the lane depends on the 越女剑 attribute: 1 leads to the maiden, while 0 and 2 both lead to
  // the ordinary lane. The other ways are tried at 1 to show that they ignore it.
  for (const Case& c : {Case{"绿竹巷", 1, "剧情_越女剑阿青"},
                        {"绿竹巷", 0, "剧情_襄阳绿竹巷"},
                        {"绿竹巷", 2, "剧情_襄阳绿竹巷"},
                        {"衙门", 1, "剧情_襄阳衙门"},
                        {"妓院", 1, "剧情_襄阳妓院"},
                        {"离开", 1, "剧情_主地图"}}) {
    SCOPED_TRACE(testing::Message() << c.way << " with 越女剑 " << c.maiden);
    StoryRig game;
    game.stand_in({"剧情_越女剑阿青", "剧情_襄阳绿竹巷", "剧情_襄阳衙门", "剧情_襄阳妓院"});
    主角().set(属性::越女剑, c.maiden);
    game.enter(剧情_襄阳);
    EXPECT_TRUE(game.shows("主界面"));
    game.click(c.way).run_for(100);
    EXPECT_EQ(game.arrived_at(), c.place);
  }
}

TEST(BambooLane, TheOldManTurnsHerAwayAndTheLaneLeadsBackToTheCity) {
  StoryRig game;
  game.stand_in({"剧情_襄阳"});
  game.enter(剧情_襄阳绿竹巷).click("绿竹翁").run_for(100);
  EXPECT_TRUE(game.shows("v_dialogue"));
  game.read_on().click("绿竹翁").run_for(100);
  EXPECT_TRUE(game.shows("v_dialogue")) << "he says it again";
  game.read_on().click("离开").run_for(100);
  EXPECT_EQ(game.arrived_at(), "剧情_襄阳");
}

}  // namespace
}  // namespace lanchuan
