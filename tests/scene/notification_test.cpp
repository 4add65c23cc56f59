/*
 * Checks the tips, questions, input box, captions and floating texts laid over the game. Those
 * that wait hold their script until the player responds, so the tests start a script, act on the
 * screen and then look at its answer or at whether it still runs. Floating texts hold up nobody:
 * their script ends at once, and they are followed by letting time pass and watching the corner
 * nodes.
 */
#include <limits>

#include "scene/scene_rig.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using Notification = SceneRig;

TEST_F(Notification, ATipClosesOnAnyClickButOneWithButtonsOnlyOnThose) {
  game.start([] { 通知系统_显示系统提示("银两不足"); });
  EXPECT_THAT(game.texts(), ElementsAre("提示！！", "银两不足"));
  game.click_at(30, 30);
  EXPECT_FALSE(game.script_running());

  // The click beside the buttons must change nothing: the same two texts are still up afterwards.
  game.start([] { 通知系统_显示系统提示并等待确定("存档完毕"); }).click_at(320, 220);
  EXPECT_THAT(game.texts(), ElementsAre("存档完毕", "确定"));
  game.click("确定");
  EXPECT_FALSE(game.script_running());

  for (const bool agrees : {true, false}) {
    // Empty until the script has its answer, which keeps a refusal apart from a question still
    // open.
    std::optional<bool> answer;
    game.start([&] { answer = 通知系统_显示系统提示并等待选择("买下？"); })
        .click(agrees ? "确定" : "取消");
    EXPECT_EQ(answer, agrees);
  }
}

// The title stands just above the box's middle, where a second line of a message would reach it.
TEST_F(Notification, ATitleMakesRoomForAMessageOfMoreThanOneLine) {
  // Heights of title and message, larger being higher. The messages run one, three, one and two
  // lines, so the third shows that the shift made for the second does not stick to the box.
  std::vector<std::pair<double, double>> places;
  for (const std::string message :
       {"获得[04]真武剑", "习得[04]太极拳[br]习得[04]太极剑[br]获得[04]真武剑", "获得[04]金蛇剑",
        "获得[04]《北冥神功》[br][02]获得[04]《凌波微步》"}) {
    game.start([message] { 通知系统_显示系统提示(message, std::nullopt); }).run_for(300);
    places.emplace_back(game.node("v_notification/标题")->y(),
                        game.node("v_notification/提示")->y());
    game.click("v_notification/提示框").run_for(100);
  }
  EXPECT_GT(places[1].first, places[0].first);
  EXPECT_LT(places[1].second, places[0].second);
  EXPECT_EQ(places[2], places[0]) << "one line puts them back";
  EXPECT_EQ(places[3], places[1]) << "two lines need the room as much as three";
}

TEST_F(Notification, AQuestionThatIsReplacedEndsAsCancelled) {
  std::optional<bool> quits, buys;
  game.start([&] { quits = 通知系统_显示系统提示并等待选择("退出？"); });
  // Asking again answers the first question with false, so its script goes on as after a click on
  // 取消 instead of waiting for a box that is gone.
  game.start([&] { buys = 通知系统_显示系统提示并等待选择("买下？"); }).frame();
  EXPECT_EQ(quits, false);
  EXPECT_EQ(buys, std::nullopt);
  game.click("确定");
  EXPECT_EQ(buys, true);
}

TEST_F(Notification, TheInputBoxTakesTypingAtOnceAndKeepsToItsLimit) {
  std::string name;
  // Nothing is clicked before typing, so the box must hold the focus from the start. The limit
  // counts characters, not width or bytes: 澜, a and 川 fill it and the fourth is dropped.
  game.start([&] { name = 通知系统_显示输入框并等待("门派名称", 3); }).type("澜a川派");
  EXPECT_EQ(game.text("输入框/输入"), "澜a川");
  game.click("输入框/确定");
  EXPECT_EQ(name, "澜a川");

  // An empty name is not accepted and the box stays open. With no limit given, five characters are
  // kept, as the last lines show.
  game.start([&] { name = 通知系统_显示输入框并等待(); }).click("输入框/确定");
  EXPECT_TRUE(game.script_running());
  // Nor is a name of blanks taken: it would show as nothing wherever it is named.
  for (const char* blanks : {" ", "\u3000\u3000", " \u3000"}) {
    game.click("输入框/输入").type(blanks).click("输入框/确定");
    EXPECT_TRUE(game.script_running()) << '"' << blanks << '"';
    EXPECT_TRUE(game.shows("输入框"));
    game.click("输入框/输入");
    // Two backspaces empty the field after the longest of the blanks; after the single space the
    // second finds nothing to delete.
    for (int typed = 0; typed < 2; ++typed) game.press_key(Edit::backspace);
  }
  game.click("输入框/输入").type("一二三四五六").click("输入框/确定");
  EXPECT_EQ(name, "一二三四五");
}

// What she names is shown among markup later, where "[04]" would switch the style and vanish.
TEST_F(Notification, BracketsTypedInTheInputBoxAreNoCodes) {
  std::string name;
  game.start([&] { name = 通知系统_显示输入框并等待("自创武功", 6); }).type("[04]剑").click("确定");
  // The brackets come back as their full-width forms, which the markup leaves alone, so the name
  // reads the same wherever it is put into a message.
  EXPECT_EQ(name, "［04］剑");
  game.start([&] { 通知系统_显示系统提示并等待确定("练成" + name); });
  EXPECT_TRUE(game.shows("练成［04］剑"));
}

TEST_F(Notification, ACaptionCannotBeSkipped) {
  // The click after 9500 comes while the caption is still under way and must not end it; the one
  // after the waiting mark appears does.
  game.start([] { 通知系统_显示全屏字幕("十年之后", 0); }).run_for(9500).click_at(320, 240);
  EXPECT_TRUE(game.script_running());
  game.run_until_shown("全屏字幕/等待", 600);
  EXPECT_NEAR(game.node("全屏字幕/文本")->y(), 200, 1);
  game.click_at(320, 240);
  EXPECT_FALSE(game.script_running() || game.shows("全屏字幕"));
}

TEST_F(Notification, FloatingTextsWaitTheirDelayAndLeaveNothingBehind) {
  game.start([] {
    通知系统_显示飘字("银两 +5");
    通知系统_显示飘字("声望 +1", {}, 0x00FF00, 通知飘字位置::左上, 1000);
    通知系统_显示等级上升();
  });
  EXPECT_FALSE(game.script_running());
  EXPECT_EQ(game.text("右下"), "银两 +5");
  EXPECT_TRUE(game.shows("右上/等级上升"));
  // The delayed text is not yet readable. It shows after its 1000 have passed, and by 2700 in all
  // every corner must be empty.
  EXPECT_EQ(game.text("左上"), "");
  game.run_for(1100);
  EXPECT_EQ(game.node("左上/声望 +1")->color(), 0x00FF00);
  game.run_for(1600);
  for (const char* corner : {"右下", "右上", "左上"})
    EXPECT_TRUE(game.node(corner)->children().empty());
}

// One raised at a corner while the last there has not yet risen clear shows once it has; the other
// corners go on as before.
TEST_F(Notification, FloatingTextsRaisedInQuickSuccessionReadOneAboveTheOther) {
  constexpr double line_height = 24;
  game.start([] { 通知系统_显示飘字("属性提升", {}, {}, 通知飘字位置::右上); }).run_for(300);
  game.start([] {
    通知系统_显示飘字("属性提升", {}, {}, 通知飘字位置::右上);
    通知系统_显示飘字("银两 +5");
  });
  EXPECT_EQ(game.text("右下"), "银两 +5");

  const NodeRef corner = game.node("右上");
  // If the two were never visible together this would stay infinite, and the upper bound below
  // would fail, so the test cannot pass without having measured anything.
  double closest = std::numeric_limits<double>::infinity();
  for (int frame = 0; frame < 150; ++frame) {
    std::vector<double> heights;
    for (const NodeRef& text : corner->children()) {
      // A text that is still waiting its turn may hang in the corner unseen; it must not count as
      // overlapping.
      if (text->visible()) heights.push_back(text->y());
    }
    if (heights.size() == 2) closest = std::min(closest, std::abs(heights[0] - heights[1]));
    game.frame();
  }
  EXPECT_GE(closest, line_height);
  EXPECT_LT(closest, 2 * line_height) << "the second waited longer than it had to";
  EXPECT_TRUE(corner->children().empty());
}

}  // namespace
}  // namespace lanchuan
