/*
 * Checks the dialogue box from the cutting of text into pages to the answer an option gives back.
 * The pager is called directly; the other tests start a script that blocks in a dialogue call,
 * play clicks and keys against it, and look at the nodes on screen. A script that has ended is the
 * sign that the box let it go.
 */
#include "scene/scene_rig.hpp"

namespace lanchuan {
namespace {

using Dialogue = SceneRig;

TEST_F(Dialogue, ThePagerFillsThreeRowsOfTwentyOne) {
  // A full-width character takes one of the 21 places and a Latin letter half of one, so 42
  // letters fill a row. Codes such as "[03]" take none and stay on the page they follow.
  const std::string row = repeated("剑", 21), page = row + "[br]" + row + "[br]" + row;
  const std::pair<std::string, TextList> cases[] = {
      {"", {}},
      {row + "气", {row + "[br]气"}},
      {row + row + row, {page}},
      {row + row + row + "气", {page, "气"}},
      {repeated("a", 43), {repeated("a", 42) + "[br]a"}},
      {"一[br]二[br]三[br]四", {"一[br]二[br]三", "四"}},
      {"[br][br][br]", {"[br][br]"}},
      {"[03]" + row + "[02]", {"[03]" + row + "[02]"}},
      {row + row + row + "[03]气", {page + "[03]", "气"}},
      // A lone bracket is half a character, and swallows nothing.
      {"[" + row, {"[" + repeated("剑", 20) + "[br]剑"}},
      {"甲]乙[03]丙[", {"甲]乙[03]丙["}},
  };
  for (const auto& [text, pages] : cases) EXPECT_EQ(对话系统_文本分段(text, 3, 21), pages) << text;
  EXPECT_EQ(对话系统_文本分段("一|二|三", 2, 21, "|"), (TextList{"一[br]二", "三"}));
}

TEST_F(Dialogue, AClickFinishesTheTypingAndTheNextTurnsThePage) {
  game.start([] { 对话系统_显示NPC对话("[姓]母", portrait::主角, repeated("剑", 63) + "[名]儿"); });
  EXPECT_EQ(game.text("v_dialogue/姓名"), "叶母");
  EXPECT_FALSE(game.shows("对白/等待"));

  // Two inputs leave the first page standing, so the space bar does not count as a click; if it
  // did, the click after it would turn the page.
  game.press_key(' ').click_at(100, 50);
  EXPECT_EQ(game.text("对白"), repeated("剑", 63));
  EXPECT_TRUE(game.shows("对白/等待"));

  game.click_at(100, 50);
  EXPECT_EQ(game.text("对白"), "澜儿");
  game.run_until_shown("对白/等待", 200).click_at(100, 50);
  EXPECT_FALSE(game.script_running() || game.shows("v_dialogue"));
}

TEST_F(Dialogue, ATypedNameIsShownAsItWasTyped) {
  // Were the name put in before the markup is read, its brackets could be taken for part of a
  // code.
  for (const char* name : {"[", "]a[", "%s{}", "%1"}) {
    主角().set_名(name);
    game.start([] { 对话系统_显示主角对话("我是[名]，[03]幸会。"); });
    EXPECT_EQ(game.text("对白"), "我是" + std::string(name) + "，幸会。");
    click_through_page();
  }
}

TEST_F(Dialogue, AnOptionBeyondTheBoxIsScrolledToAndKeepsItsPosition) {
  for (const bool heroine_asks : {true, false}) {
    int picked = 0;
    game.start([&] {
      // The empty option is not shown but keeps its place: the label says 4, the answer is 5.
      const TextList options{"东", "南", "西", "", "[名]家"};
      picked = heroine_asks ? 对话系统_显示主角选项("去哪里？", options)
                            : 对话系统_显示NPC选项("船家", portrait::主角, "去哪里？", options);
    });
    EXPECT_THROW(game.click("4.澜家"), PlayError);
    game.click_at(320, 100);
    EXPECT_TRUE(game.script_running());

    game.wheel("选项组", -10).run_for(500).click("4.澜家");
    EXPECT_EQ(picked, 5);
    EXPECT_FALSE(game.shows("v_dialogue"));
  }
}

TEST_F(Dialogue, ALongQuestionIsSqueezedOntoOneLine) {
  game.start([] { 对话系统_显示主角选项("问", {"答"}); });
  // The same node serves both questions, so it can be measured again after the second.
  const NodeRef question = game.node("对白");
  const double one_line = question->height();
  game.click("1.答").start([] { 对话系统_显示主角选项(repeated("问", 30), {"答"}); });
  EXPECT_EQ(question->height(), one_line);
  EXPECT_NEAR(question->width() * question->scaleX(), 441, 1);
}

TEST_F(Dialogue, ItTakesTheClicksMeantForThePlaceBehindIt) {
  bool person_clicked = false;
  game.start([&] {
    场景系统_设置背景图片(backdrop::衡阳街市);
    场景系统_添加交互人物(portrait::主角, 0, 120, "路人");
    person_clicked = !场景系统_等待场景交互().empty();
  });
  // Scene positions count from the middle of the screen with y upwards: (0, 120) is the point
  // (320, 240 - 120). Two clicks there go to the dialogue, the third reaches the person.
  game.start([] { 对话系统_显示主角对话("且慢。"); }).click_at(320, 120).click_at(320, 120);
  EXPECT_FALSE(person_clicked);
  game.click_at(320, 120);
  EXPECT_TRUE(person_clicked);
}

}  // namespace
}  // namespace lanchuan
