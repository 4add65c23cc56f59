/*
 * Checks which records a save brings back and how far the table of experience reaches.
 */
#include "framework/save/snapshot.hpp"
#include "rules/rules_rig.hpp"

namespace lanchuan {
namespace {

TEST(GameRecord, TheHeroineBelongsToOneGameAndTheOpponentToAll) {
  RulesRig rig;
  EXPECT_TRUE(对手().战斗模型() == model::老虎);
  give_her({{属性::银两, 70}});
  主角().set_武器(item::铁剑);
  游戏数据().当前剧本()->set(1, "剧情_主地图");
  对手().set(对手属性::生命, 1);
  // The opponent's life is 1 at this point. It becomes 2 after the save, and neither clearing nor
  // loading brings the 1 back.
  const auto save = persist(GF::save_ofile(), GF::snapshot_permanents());

  对手().set(对手属性::生命, 2);
  GF::clearDynamic();
  EXPECT_EQ(主角().银两(), 0);
  EXPECT_FALSE(主角().武器());
  EXPECT_EQ(游戏数据().当前剧本()->get(1), "剧情_序");

  ASSERT_TRUE(GF::load_ofile(unpersist(save, GF::snapshot_permanents()).value()));
  EXPECT_EQ(主角().银两(), 70);
  EXPECT_TRUE(主角().武器() == item::铁剑);
  EXPECT_EQ(游戏数据().当前剧本()->get(1), "剧情_主地图");
  EXPECT_EQ(对手().生命(), 2);
}

TEST(GameRecord, EveryLevelHasItsExperience) {
  RulesRig rig;
  EXPECT_EQ(游戏数据().升级需经验(1), 主角().经验上限());
  EXPECT_EQ(游戏数据().升级需经验(100), 游戏数据().属性上限(属性::经验));
  // Level 100 is the last with a figure, so asking for 101 gives nothing.
  EXPECT_EQ(游戏数据().升级需经验(101), std::nullopt);
}

}  // namespace
}  // namespace lanchuan
