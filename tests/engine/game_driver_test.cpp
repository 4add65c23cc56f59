/*
 * Checks the driver that plays a game from a test: it finds nodes to click, runs scripts and
 * frames, and gathers errors. The clicking tests share a small screen whose component turns a
 * click into an event, which a waiting script takes as its answer. Calls return the driver, so
 * steps can be chained, and a step that cannot be done throws PlayError with its reason.
 */
#include "support/game_driver.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "framework/engine_access.hpp"
#include "framework/gf.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct c_announcer : ComponentClass<c_announcer> {
  static constexpr std::string_view name = "c_announcer";
  // The component sits on the screen but gets the clicked node as tar, so the event carries the
  // button's name.
  void click(Node& tar) override { GF::trig_event("点击", tar.name()); }
};

NodeRef add(const NodeRef& parent, std::string name, Edges edges, NodeKind kind = NodeKind::group) {
  const NodeRef node = GF::make_node(kind);
  node->set_name(std::move(name));
  node->set_edges(edges);
  // Texts take no mouse input, so a press on the caption counts as one on the button beneath it.
  node->set_mouseEnabled(kind == NodeKind::group);
  parent->add_child(node);
  return node;
}

// Shows the screen 渡口, with a button 按钮 that is captioned 上船.
GameDriver game_at_the_ferry() {
  GameDriver game;
  const NodeRef screen = add(game.engine().stage(), "渡口", {-320, 320, -240, 240});
  screen->attach(std::make_shared<c_announcer>());
  const NodeRef button = add(screen, "按钮", {-320, -220, 200, 240});
  add(button, "text", {-50, 50, -20, 20}, NodeKind::text)->set_text("[03]上[br]船");
  return game;
}

TEST(GameDriver, ClicksByNameTextPathOrPointAndTheProgramAnswersAtOnce) {
  GameDriver game = game_at_the_ferry();
  EXPECT_EQ(game.text("渡口"), "上船");
  // The five targets all lead to the same button. The point lies in it because the button fills
  // the upper left corner of the stage, 100 by 40.
  for (const Target& target : std::initializer_list<Target>{
           "按钮", "上船", "渡口/上船", "渡口/按钮/text", from_top_left(5, 5)}) {
    // The script must still be waiting here. Otherwise the next line would pass without the click
    // having done anything.
    EXPECT_TRUE(game.start([] { GF::wait1("点击", "按钮"); }).script_running());
    EXPECT_FALSE(game.click(target).script_running());
  }
}

TEST(GameDriver, SaysWhyItCannotClick) {
  GameDriver game = game_at_the_ferry();
  const auto expect_refusal = [&](const char* target, const char* reason) {
    EXPECT_THAT([&] { game.click(target); }, ThrowsMessage<PlayError>(HasSubstr(reason)));
  };
  expect_refusal("下船", "no node has the name or the text '下船'");
  // The cover begins at -300 and the button at -320, so a strip 20 wide stays free. At a width of
  // 800 nothing does.
  const NodeRef cover = add(game.engine().stage(), "遮挡", {-300, 320, -240, 240});
  EXPECT_NO_THROW(game.click("上船")) << "an edge of it still lies free";
  cover->set_width(800);
  expect_refusal("上船", "it hits '遮挡'");
  game.node("渡口")->set_visible(false);
  expect_refusal("按钮", "'渡口/按钮' is hidden with '渡口'");
}

TEST(GameDriver, RunsSixtyFramesASecondAndGivesUpAtTheLimit) {
  GameDriver game;
  const double start = game.engine().time();
  EXPECT_NEAR(game.run_for(1000).engine().time() - start, 1000, 1e-6);
  // Counted from the same start: 1000 from the line above, 500 of waiting, and about 25 for a
  // frame or two of 16.7 each.
  EXPECT_NEAR(game.run([] { GF::wait_time(500); }).engine().time() - start, 1525, 20);
  EXPECT_THROW(game.run([] { GF::wait1("永不"); }, 100), PlayError);
  EXPECT_THROW(game.run_until_shown("无处", 100), PlayError);
}

TEST(GameDriver, CollectsErrorsAndFailsATestThatLeavesThem) {
  GameDriver game;
  game.run([] { throw ScriptError("船翻了"); });
  EXPECT_THAT(game.take_errors(), Contains(HasSubstr("message box 'error': 船翻了")));
  game.run([] { GF::call("无此程序"); });
  EXPECT_THROW(game.check_no_errors(), PlayError);
  game.engine().report_once("缺图");
  // The temporary takes the game over and is destroyed within the statement, so a failure raised
  // as late as its destructor is still caught by the macro.
  EXPECT_NONFATAL_FAILURE(GameDriver(std::move(game)).frame(), "缺图");
}

TEST(GameDriver, OutlivesAGameThatQuits) {
  GameDriver game;
  game.run([] { GF::host().quit_requested = true; });
  // Running on after the quit is allowed and returns; only the key press after it throws.
  EXPECT_TRUE(game.run_for(100).has_quit());
  EXPECT_THROW(game.press_key('1'), PlayError);
}

TEST(GameDriver, WritesTheFrameAsAPicture) {
  GameDriver game = game_at_the_ferry();
  const std::filesystem::path file = game.host().files.path("frame.png");
  game.screenshot(file);
  EXPECT_EQ(png_extent(file), (PixelRect{0, 0, 1280, 960}));
}

}  // namespace
}  // namespace lanchuan
