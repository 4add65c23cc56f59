/*
 * Checks which of five remarks her mother makes at home for a given chivalry and fame, and that
 * hearing it leaves her chivalry unchanged and the way to the map open.
 */
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

TEST(Home, TheMothersRemarkFollowsChivalryAndFame) {
  const char* pride = "如今走到哪儿都有人夸我闺女行侠仗义，娘这辈子值了！";
  const char* neighbour = "隔壁王婶今早还特意跑来，说你在外头帮了好多人，娘听着心里美。";
  const char* gossip = "村里人背地里都在嚼舌根，说你在外头行事不大规矩……你可别让娘操心。";
  const char* trouble = "外头都传你四处惹是生非，娘把你拉扯大，可不是为了这个呀。";
  const char* news = "听说那个见钱眼开的大夫卖假药吃了官司，医馆都封了，真是报应。";
  struct Case {
    std::int64_t chivalry, fame;
    const char* remark;
  };
  // At 34 she hears of trouble, at 35 and 49 gossip. Exactly 50, and the row with 101, bring the
  // news of the doctor instead. At a chivalry of 80, fame 599 gives the neighbour's words and 600
  // the proud ones; with fame 1001 the neighbour's words are back.
  for (const Case& c : {Case{50, 0, news},
                        {49, 0, gossip},
                        {51, 0, neighbour},
                        {34, 0, trouble},
                        {35, 0, gossip},
                        {101, 800, news},
                        {80, 599, neighbour},
                        {80, 600, pride},
                        {100, 1000, pride},
                        {70, 1001, neighbour}}) {
    StoryRig game;
    game.stand_in({"剧情_主地图"});
    主角().set(属性::侠义, c.chivalry);
    主角().set(属性::声望, c.fame);
    game.enter(剧情_家);
    game.run_for(100);
    game.click("[姓]母").run_for(100);
    EXPECT_TRUE(game.shows(c.remark)) << c.chivalry << " " << c.fame;
    play_on(game);
    game.click("离开").run_for(100);
    EXPECT_EQ(game.arrived_at(), "剧情_主地图");
    EXPECT_EQ(主角().侠义(), c.chivalry);
  }
}

}  // namespace
}  // namespace lanchuan
