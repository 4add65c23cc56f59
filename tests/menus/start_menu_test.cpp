#include "menus/menu_rig.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/03_ui_component/c_notification.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

TEST(StartMenu, MakesAHeroineAndStartsThePrologue) {
  MenuRig game;
  game.click_at(245, 360).click_at(150, 70).type("欧阳锋").click_at(520, 430);
  EXPECT_TRUE(game.shows("请玩家确定姓名不为空！！！"));
  game.click("提示框/确定").click_at(260, 70).type("澜");

  game.click("选择头像").wheel("头像列表/列表", -200).run_for(500).click("头像列表/98");
  EXPECT_FALSE(game.shows("头像列表"));
  const std::string first_roll = game.text("调整属性/属性");
  game.click("随机属性");
  EXPECT_NE(game.text("调整属性/属性"), first_roll);
  EXPECT_EQ(game.text("调整属性/属性/悟性"), std::to_string(主角().悟性()));

  game.click_at(520, 430).run_until_shown("主界面");
  EXPECT_EQ(主角().姓名(), "欧阳澜");
  EXPECT_EQ(game.node("主界面/头像")->img(), ResourceId{0x56020062});
  EXPECT_FALSE(game.shows("v_game_start"));
}

// Each field takes two characters, but the two join into her name: "[b" and "r]" made a line
// break of it, and "[0" and "4]" a style code, in the status bar and in every line she spoke.
TEST(StartMenu, BracketsInHerNamesAreShownAsTyped) {
  for (const auto& [surname, given_name, shown] :
       {std::tuple{"[b", "r]", "［br］"}, {"[0", "4]", "［04］"}}) {
    MenuRig game;
    game.episode = [] { 对话系统_显示主角对话("在下[姓名]。"); };
    game.click("初入江湖").click("姓名_姓").type(surname).click("姓名_名").type(given_name);
    game.click("确定属性").run_until_shown("主界面");
    EXPECT_EQ(game.text("主界面/姓名"), shown);
    EXPECT_TRUE(game.shows(std::string("在下") + shown + "。"));
  }
}

// A name of blanks shows as nothing in the status bar and in every line that names her.
TEST(StartMenu, ANameOfBlanksCountsAsNoName) {
  for (const auto& [surname, given_name] :
       {std::pair{"  ", "澜"}, {"叶", "\u3000"}, {"\u3000 ", "\u3000\u3000"}}) {
    MenuRig game;
    game.click("初入江湖").click("姓名_姓").type(surname).click("姓名_名").type(given_name);
    game.click("确定属性").run_for(500);
    EXPECT_TRUE(game.shows("请玩家确定姓名不为空！！！")) << '"' << surname << given_name << '"';
    EXPECT_TRUE(game.shows("调整属性"));
  }
}

// Nobody, not even root, can make a folder where a file is. The log cannot be written either, so
// what it would say goes to the error stream.
TEST(StartMenu, SaysAtOnceThatNoGameCanBeSavedAndTellsWhyAtEachSave) {
  using testing::AllOf;
  using testing::ElementsAre;
  using testing::EndsWith;
  using testing::HasSubstr;
  using testing::StartsWith;
  testing::internal::CaptureStderr();
  MenuRig game({.prepare = [](TestHost& host) {
    EXPECT_TRUE(host.files.write("in the way", ""));
    host.files = WritableArea(host.files.path("in the way") / "lanchuan");
  }});
  const std::string folder = slot_path(1).parent_path().string();
  EXPECT_EQ(game.text("提示框/标题"), "无法存档");
  // The folder's beginning makes room for the end, which says most.
  EXPECT_THAT(
      game.text("提示框/提示"),
      AllOf(StartsWith("存档无法写入"), EndsWith("/in the way/lanchuan/save/single/272367617")));
  EXPECT_THAT(game.take_errors(), ElementsAre(HasSubstr(folder + ": Not a directory")));

  game.click_at(30, 30);
  EXPECT_FALSE(game.shows("提示框"));
  game.begin_game().click("存档").click("存档二");
  EXPECT_THAT(game.text("存档二"), HasSubstr("保存失败"));
  const std::string failure = "slot 2 was not saved: " + folder + "/R_QV_2.sav cannot be written";
  EXPECT_THAT(game.take_errors(), ElementsAre(HasSubstr(failure + ": Not a directory")));
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              AllOf(HasSubstr(folder + ": Not a directory"), HasSubstr(failure)));
}

TEST(StartMenu, NoClickReachesAButtonThatIsCovered) {
  MenuRig game;
  game.click("初入江湖").click_at(395, 360);
  EXPECT_FALSE(game.has_quit());

  game.click("姓名_姓")
      .type("叶")
      .click("姓名_名")
      .type("澜")
      .click("确定属性")
      .run_until_shown("主界面");
  const Point save_word = Target("存档").aim(game.engine());
  game.run([] { 通用_显示结束菜单(); }).click(save_word);
  EXPECT_FALSE(game.shows("存档界面"));

  game.run_until_shown("重新开始").click("重新开始").run_until_shown("封剑归隐").click_at(395, 360);
  EXPECT_TRUE(game.has_quit());
}

TEST(GameOver, EndsWhatTheButtonsWaitForSoThatStartingAgainWorks) {
  MenuRig game;
  for (const auto& [word, box] : {std::pair{"存档", "存档界面"}, {"退出", "提示框"}}) {
    game.begin_game().click(word).run([] { 通用_显示结束菜单(); });
    EXPECT_FALSE(game.shows(box));
    game.run_until_shown("重新开始");
    EXPECT_EQ(game.node("v_game_over")->color(), no_tint);
    game.click("重新开始").run_until_shown("初入江湖");
    EXPECT_FALSE(game.shows("v_game_over") || game.shows("调整属性"));
  }
  EXPECT_EQ(game.arrivals, 2);
}

TEST(Quitting, LeavesNothingOfTheStoryOverTheTitle) {
  const std::pair<const char*, std::function<void()>> episodes[] = {
      {"v_grocery", [] { 通用_显示商店({"铁剑|极普通的一柄剑|28"}); }},
      {"v_dialogue", [] { 对话系统_显示主角对话("且慢"); }},
      {"输入框", [] { 通知系统_显示输入框并等待(); }},
      {"全屏字幕", [] { 通知系统_显示全屏字幕("十年之后"); }},
  };
  for (const auto& [left_open, episode] : episodes) {
    SCOPED_TRACE(left_open);
    MenuRig game;
    game.episode = episode;
    game.begin_game();
    ASSERT_TRUE(game.shows(left_open));
    // In play the question comes first and the story goes on beneath it.
    game.run([] { GF::trig_event("通用_UI交互", "退出"); })
        .run_until_shown("你真的决定退出江湖吗？");
    notification_screen().end_tip("确定");
    game.run_until_shown("初入江湖");
    EXPECT_FALSE(game.shows(left_open) || game.shows("主界面"));
  }

  MenuRig game;
  game.begin_game().click("退出").click("提示框/取消");
  EXPECT_TRUE(game.shows("主界面"));
  主角().set_头像(ResourceId{0x56020006});
  game.click("退出").click("提示框/确定").run_until_shown("初入江湖").click("初入江湖");
  EXPECT_EQ(game.node("调整属性/头像")->img(), ResourceId{0x56020001});
  EXPECT_EQ(game.text("姓名_姓"), "叶");
}

// Asked while she names something, the question was drawn beneath the input box, unseen, while
// its buttons still took clicks through the box.
TEST(Quitting, TheQuestionStandsAboveTheInputBox) {
  MenuRig game;
  std::string name;
  game.episode = [&] { name = 通知系统_显示输入框并等待("自创门派", 4); };
  game.begin_game().click("主界面/退出");
  const auto hit_at_the_centre_of = [&](const char* target) {
    const NodeRef node = game.node(target);
    const NodeRef hit =
        game.engine().input().hit_test(node->to_stage()({node->width() / 2, node->height() / 2}));
    return hit ? path_of(*hit) : "nothing";
  };
  EXPECT_EQ(hit_at_the_centre_of("提示框/取消"), "v_notification/提示框/按钮组/取消");
  EXPECT_EQ(hit_at_the_centre_of("输入框/输入"), "v_notification/提示框/透明遮挡");

  game.click("提示框/取消").click("输入框/输入").type("澜川").click("输入框/确定");
  EXPECT_EQ(name, "澜川");
}

}  // namespace
}  // namespace lanchuan
