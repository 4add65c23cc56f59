/*
 * Checks the scene screen and the running of scenarios on it. The fixture composes a street and
 * can leave a listening script in the background, which notes the identifier of each element
 * clicked; the tests click and then read the list. Scenarios are played under two program names of
 * the test's own, whose bodies are defined inside the tests. The rest follows nodes through time:
 * the status bar, the colour mask, the entrances and exits, and a frame animation.
 */
#include "platform/text/node_text.hpp"
#include "scene/scene_rig.hpp"
#include "script/01_data/map_places.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Declared here so that GF::define can give them a body that captures the locals of the running
// test.
DECLARE_PROGRAM(剧情_试炼场, void());
DECLARE_PROGRAM(剧情_试炼归途, void());

struct Scene : SceneRig {
  // The scene is hidden and emptied first and shown last, so repeated calls start from nothing and
  // the elements appear together.
  void compose_street() {
    场景系统_隐藏();
    场景系统_清空();
    场景系统_设置背景图片(backdrop::衡阳街市);
    场景系统_添加交互人物(portrait::主角, -50, 78, "[姓]母");
    场景系统_添加静态人物(portrait::主角, 60, 78, "路人");
    场景系统_添加交互隐藏按钮(200, 130, "石缝");
    for (const char* place : {"民宅", "衙门", "武馆", "酒楼"})
      场景系统_添加跳转按钮(place, sign::宅院);
    场景系统_添加跳转按钮("医馆");
    场景系统_显示主界面(true);
    场景系统_显示();
  }

  // The script never returns; it waits again after every click. A test calls this once and then
  // reads what has gathered in clicked.
  void listen() {
    game.start([this] {
      for (;;) clicked.push_back(场景系统_等待场景交互());
    });
  }

  std::vector<std::string> clicked;
};

TEST_F(Scene, EachKindOfElementSendsItsIdentifier) {
  game.run([this] { compose_street(); });
  listen();
  EXPECT_EQ(game.text("[姓]母"), "叶母");
  // The third click lands on the static person, since (60, 78) from the middle is the point (320 +
  // 60, 240 - 78). He sends nothing, so two identifiers are noted.
  game.click("[姓]母/像框").click("石缝/像框").click_at(380, 162);
  // Taking the list out empties it, so the next expectation sees the later clicks alone.
  EXPECT_THAT(std::exchange(clicked, {}), ElementsAre("[姓]母", "石缝"));

  // Five are more than their row holds.
  for (const char* place : {"民宅", "衙门", "武馆", "酒楼", "医馆"}) game.click(place);
  EXPECT_THAT(std::exchange(clicked, {}), ElementsAre("民宅", "衙门", "武馆", "酒楼", "医馆"));

  // A second set of command buttons replaces the first, and removing a person who is not there
  // does nothing.
  game.run([] {
    场景系统_显示指令按钮({"上楼", "休息"});
    场景系统_显示指令按钮({"练功", "离开"});
    场景系统_移除人物("[姓]母");
    场景系统_移除人物("不在此处");
  });
  EXPECT_FALSE(game.shows("上楼") || game.shows("[姓]母"));
  game.click("练功");
  EXPECT_THAT(clicked, ElementsAre("练功"));

  game.run([] { 场景系统_清空(); });
  EXPECT_THAT(game.texts(), IsEmpty());
}

TEST_F(Scene, EveryPlaceAndEncounterOnTheMapCanBeClicked) {
  game.run([] { 场景系统_显示主地图地点(true); });
  listen();
  EXPECT_FALSE(game.shows("主角门派"));
  // The sect's place starts hidden; it is shown by hand so that the loop can click every entry of
  // the table.
  GF::getUI("v_scene")->child("主地图地点")->child("主角门派")->set_visible(true);
  for (const MapPlace& place : map_places) {
    game.click(place.name);
    EXPECT_THAT(std::exchange(clicked, {}), ElementsAre(place.name));
  }
  for (const MapPlace& spot : map_encounters) game.click(spot.name);
  // Four encounters share two identifiers, and the order of the table decides which comes when.
  EXPECT_THAT(clicked, ElementsAre("战斗1", "战斗1", "战斗1", "战斗2"));
}

TEST_F(Scene, AScenarioHandsOverWhenItReturnsAndOnlyALoadedOneSkipsItsEvents) {
  std::vector<bool> may_play_events;
  GF::define(剧情_试炼场, [&] {
    may_play_events.push_back(场景系统_检查能否触发事件());
    compose_street();
    // Naming the next scenario does not end this one: it goes on to wait for a click, and the
    // handover comes once its body returns. Until then the record keeps 剧情_试炼场 as the current one.
    场景系统_切换剧本(剧情_试炼归途);
    clicked.push_back(场景系统_等待场景交互());
  });
  GF::define(剧情_试炼归途, [&] {
    may_play_events.push_back(场景系统_检查能否触发事件());
    对话系统_显示主角对话("到家了。");
  });

  // This puts the record in the state of a game just loaded. The ban holds for the first scenario
  // alone; by the next it has been lifted, hence false and then true.
  游戏数据().set_允许剧本事件(false);
  game.run([] { 场景系统_切换剧本(剧情_试炼场); }).run_for(500);
  EXPECT_THAT(may_play_events, ElementsAre(false));
  EXPECT_EQ(游戏数据().当前剧本()->elements().at(0), "剧情_试炼场");

  game.click("医馆").run_until_shown("到家了。");
  EXPECT_THAT(may_play_events, ElementsAre(false, true));
  EXPECT_EQ(游戏数据().当前剧本()->elements().at(0), "剧情_试炼归途");
  EXPECT_FALSE(游戏数据().下个剧本());
}

TEST_F(Scene, ARestartAbandonsTheScenarioWhereverItWaits) {
  const std::function<void()> waits[] = {[] { 对话系统_显示主角对话("话未说完"); },
                                         [] { GF::wait_time(300); }};
  for (const auto& wait : waits) {
    int entered = 0;
    bool went_on = false;
    GF::define(剧情_试炼场, [&] {
      ++entered;
      // It names itself as its successor, so if the restart let it finish normally, entered would
      // reach 2.
      场景系统_切换剧本(剧情_试炼场);
      wait();
      went_on = true;
    });
    game.run([] { 场景系统_切换剧本(剧情_试炼场); }).frame();
    game.run([] { 场景系统_初始化剧本(); });
    // The abandoned dialogue may still be on screen. Clicking it away must not wake the scenario,
    // and the 1000 that follow outlast the wait of 300.
    if (game.shows("v_dialogue")) click_through_page();
    game.run_for(1000);
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(went_on);
    EXPECT_FALSE(game.shows("v_dialogue"));
  }
}

// However long, a name or caption is drawn clear of the rims of its frame; short ones keep their
// size.
TEST_F(Scene, NamesAndCaptionsKeepAMarginInsideTheirFrames) {
  constexpr double least_margin = 4;
  const std::vector<std::string> names{"杨逍", "殷天正", "小宝货郎", "侠客岛岛主"};
  const std::vector<std::pair<std::string, std::optional<ResourceId>>> jumps{
      {"绿竹巷", sign::宅院}, {"衙门", sign::衙门}, {"离开", std::nullopt}};
  game.run([&] {
    场景系统_清空();
    场景系统_设置背景图片(backdrop::衡阳街市);
    double x = -220;
    for (const std::string& name : names) 场景系统_添加交互人物(portrait::主角, x += 88, 60, name);
    for (const auto& [word, icon] : jumps) 场景系统_添加跳转按钮(word, icon);
    场景系统_显示();
  });
  const auto drawn_width = [this](const std::string& text) {
    const NodeRef node = game.node(text);
    // The width on one line is measured before scaling, so the node's scale is needed to get what
    // is seen. Short names are drawn at 0.5; a longer one is squeezed further.
    return node->typesetting().width_on_one_line() * node->scaleX();
  };
  for (const std::string& name : names) {
    EXPECT_LE(drawn_width(name + "/姓名"), game.node(name + "/像框")->width() - 2 * least_margin)
        << name;
  }
  for (const char* name : {"杨逍", "殷天正"})
    EXPECT_EQ(game.node(name + std::string("/姓名"))->scaleX(), 0.5);
  for (const auto& [word, icon] : jumps) {
    // Jump buttons must leave twice the margin on either side: 2 * 2 * 4 = 16 in all.
    EXPECT_LE(drawn_width(word + "/text"), game.node(word)->width() - 2 * 2 * least_margin) << word;
  }
}

TEST_F(Scene, TheStatusBarFollowsHerAndTabIsARest) {
  game.run([this] {
    compose_street();
    通用_变更人物属性(属性::生命上限, 方式::设为, 80);
    通用_变更人物属性(属性::生命, 方式::设为, 20);
  });
  const NodeRef fill = game.node("属性/生命/进度条");
  EXPECT_EQ(game.text("主界面/姓名"), "叶澜");
  // A full bar is 90 wide, so 20 of 80 gives 90 * 20 / 80 = 22.5.
  EXPECT_DOUBLE_EQ(fill->width(), 22.5);

  // Tab works while the scene is hidden: it fills her life to its maximum and brings the main
  // interface back.
  game.run([] { 场景系统_隐藏(); }).press_key('\t');
  EXPECT_EQ(主角()[属性::生命], 80);
  EXPECT_DOUBLE_EQ(fill->width(), 90);
  EXPECT_TRUE(game.shows("主界面"));
}

TEST_F(Scene, AColourStaysUntilTheNextCutAndIsNotChangedMeanwhile) {
  game.run([this] {
    compose_street();
    场景系统_变色(0x0000FF);
    // The second colour comes while the first is still fading in and is dropped; the mask ends up
    // opaque in the first.
    场景系统_变色(0xFF0000);
  });
  const NodeRef mask = game.node("颜色遮罩");
  EXPECT_LT(mask->alpha(), 50);
  game.run_for(850);
  EXPECT_NEAR(mask->alpha(), 255, 0.01);
  EXPECT_EQ(mask->color(), 0x0000FF);
  game.run([] { 场景系统_显示(); });
  EXPECT_FALSE(mask->visible());
}

TEST_F(Scene, PresetsBringAPersonOnToHerPlaceAndTakeHerOff) {
  game.run([this] { compose_street(); });
  using namespace preset;
  for (const PresetId entrance : {静止, 震动, 从左移入, 从右移入, 从上移入, 从下移入, 淡入}) {
    game.run([=] { 场景系统_添加静态人物(portrait::主角, 30, 95, "来客", entrance); })
        .run_for(1500);
    const NodeRef guest = game.node("来客");
    // Whatever way the guest comes in, she must end at the place given and fully opaque, with
    // nothing left over from the movement or the fade.
    EXPECT_NEAR(std::hypot(guest->x() - 30, guest->y() - 95), 0, 0.01);
    EXPECT_NEAR(guest->alpha(), 255, 0.01);
    game.run([] { 场景系统_移除人物("来客"); });
  }
  for (const PresetId exit : {向左移出, 向右移出, 向上移出, 向下移出, 淡出}) {
    game.run([] { 场景系统_添加静态人物(portrait::主角, 30, 95, "来客"); });
    // Fetched before the exit so that the same node can be followed to the end.
    const NodeRef guest = game.node("来客");
    game.start([=] { 场景系统_播放通用动画("来客", exit, true); });
    EXPECT_FALSE(game.script_running());
    game.run_for(3000);
    // Either faded out or past the edge: the screen reaches 320 to the side and 240 up or down
    // from the middle, and the limits lie beyond that.
    EXPECT_TRUE(guest->alpha() < 0.01 || std::abs(guest->x()) > 340 || std::abs(guest->y()) > 280);
    game.run([] { 场景系统_移除人物("来客"); });
  }
}

TEST_F(Scene, AnAnimationIsWaitedForWhateverTheFightersDo) {
  game.run([this] { compose_street(); }).start([] {
    // A fighter model stands in the scene meanwhile, and the script must wait for the frame
    // animation, not for him.
    场景系统_添加战斗模型(0, 0, "她", 5, false);
    场景系统_播放序列帧动画(SceneEffect::demonstration, 0, 48);
  });
  game.run_for(900);
  EXPECT_TRUE(game.script_running() && game.shows("序列帧动画"));
  game.run_until([this] { return !game.script_running(); });
  EXPECT_FALSE(game.shows("序列帧动画"));
}

}  // namespace
}  // namespace lanchuan
