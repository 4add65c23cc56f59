/*
 * Drives buttons, bitmap numbers and frame lists on a real stage with simulated clicks. The
 * fixture writes the pictures and sounds that the widgets refer to, records played sounds, and
 * runs a script that notes the argument of every click event, so a test compares what was seen,
 * heard and raised. Clicks and steps of the clock are what move the widgets on, which is why a
 * frame often stands between an action and its check.
 */
#include <gmock/gmock.h>

#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"
#include "ui/components/c_bmpfont.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_framelist.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/gfview.hpp"
#include "ui/screen_definition.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

constexpr ResourceId normal{0x56010001}, hovered{0x56010002}, toggled{0x56010003};
constexpr ResourceId hover_sound{0x49000001}, press_sound{0x49000002};

struct c_counter : ComponentClass<c_counter> {
  static constexpr std::string_view name = "c_counter";
  void onFrameEnd(Node&, int) override { ++ends; }
  int ends = 0;
};

struct Widgets : testing::Test, StageRig {
  Widgets() {
    load_gfview();
    host.audio = &audio;
    write_picture(host, normal, Size{60, 20});
    write_picture(host, hovered, Size{70, 30});
    write_picture(host, toggled, Size{60, 20});
    for (const ResourceId sound : {hover_sound, press_sound}) write_resource(host, sound, "x");
    // The script waits for the next event 点 and at once reads the first argument of the one that
    // woke it. A button made by `button` passes its own name there, so `clicks` lists the buttons
    // in the order of their events.
    start("听", [this] {
      for (;;) GF::wait1("点"), clicks.push_back(GF::event_argument(0));
    });
  }

  NodeRef open(const NodeDefs& children) {
    // The definition is built later by addUI, so the lambda holds its own copy of the children.
    GF::define_screen("v_test", [=] { return Entity({.edges = centred({600, 480})}, children); });
    return GF::addUI("v_test");
  }

  static NodeDef button(const char* name, double x, const c_button::Props& props) {
    return Instance("v_button", {.name = name, .edges = centred({50, 24}, {x, 0})})
        .adjust("absent", {.visible = false})
        .adjust<c_button>(props)
        .with<c_handle_click>({.允许点击事件 = true, .事件名 = "点", .事件参数一 = name});
  }

  RecordingAudio audio;
  ValueList clicks;
};

TEST_F(Widgets, AButtonShowsAndSoundsItsStatesAndRaisesItsEventOnlyWhileAllowed) {
  const NodeRef root = open({button("甲", -100,
                                    {.text = "去",
                                     .img_normal = normal,
                                     .img_hover = hovered,
                                     .color_hover = 0xFF,
                                     .audio_hover = hover_sound,
                                     .audio_press = press_sound}),
                             button("乙", 100, {.customsize = true, .img_normal = normal})});
  const NodeRef node = root->child("甲");
  // Both were defined as 50 by 24. The first takes the 60 by 20 of its normal picture;
  // `customsize` keeps the second as defined.
  EXPECT_EQ(node->size(), (Size{60, 20}));
  EXPECT_EQ(root->child("乙")->size(), (Size{50, 24}));
  EXPECT_EQ(root->child("乙")->child("text")->text(), "");

  // The words name the caption, and the click lands on the button around it. The pointer stays
  // there afterwards, so the button ends in its hover state, with the size of the hover picture.
  player.click("去");
  frame();
  EXPECT_EQ(node->size(), (Size{70, 30}));
  EXPECT_EQ(node->child("text")->color(), 0xFFu);
  using Played = RecordingAudio::Played;
  // The hover sound comes twice: when the pointer arrives, and again when the release brings the
  // button back from pressed to hover.
  EXPECT_THAT(audio.played, ElementsAre(Played{hover_sound, 100}, Played{press_sound, 100},
                                        Played{hover_sound, 100}));

  // Three clicks leave two entries. Disabling c_button changes the look back to the normal picture
  // but does not stop c_handle_click from raising the event; only clearing 允许点击事件 does.
  node->component<c_button>()->disable();
  player.click(node);
  node->component<c_handle_click>()->允许点击事件 = false;
  player.click(node);
  frame();
  EXPECT_EQ(node->child("img")->img(), normal);
  EXPECT_THAT(clicks, ElementsAre("甲", "甲"));
}

TEST_F(Widgets, AToggleOfEitherTreeStaysDownUntilItsNextRelease) {
  for (const ModuleTree tree : {ModuleTree::game, ModuleTree::common}) {
    const NodeRef node = GF::load_screen("v_button", tree);
    engine.stage()->add_child(node);
    const auto toggle = node->component<Button>();
    // The same screen name gives a different component in each tree, so the test works through the
    // Button interface that both offer.
    EXPECT_EQ(node->component<c_button>() != nullptr, tree == ModuleTree::game);
    toggle->write({.btn_class = ButtonClass::单选框, .img_normal = normal, .img_toggle = toggled},
                  Unset::skip);
    player.click(node);
    // With the pointer moved elsewhere, the toggled picture must stay. The second click releases
    // the toggle, and as the pointer is then over it, the state is hover and not normal.
    player.hover(Point{5, 5});
    EXPECT_EQ(node->child("img")->img(), toggled);
    player.click(node);
    EXPECT_EQ(toggle->state(), ButtonState::hover);
    // Without this, both rounds' buttons would be on the stage together.
    node->remove_from_parent();
  }
}

TEST_F(Widgets, ACopiedBitmapNumberRebuildsOnlyItselfAndFitsItsDigits) {
  for (const char digit : std::string_view("0123456789+-")) {
    write_picture(host, *c_bmpfont::num2image(digit), Size{10, 16});
  }
  const NodeRef pattern = open({Instance("v_bmpfont", {})})->child(0);
  // Characters without a picture are left out: "1.5" shows as 15, and "abc" shows nothing and has
  // width 0.
  const std::pair<const char*, std::string> cases[] = {
      {"+120", "+120"}, {"-5", "-5"}, {"1.5", "15"}, {"abc", ""}};
  for (const auto& [text, expected] : cases) {
    const NodeRef copy = pattern->clone();
    copy->component<c_bmpfont>()->set_text(text);
    engine.settle();
    std::string shown;
    for (const NodeRef& digit : copy->children()) {
      // `shown` holds the digits before this one, so its length times the picture width of 10 is
      // the expected left edge: in "+120" the digits start at 0, 10, 20 and 30, and the whole is
      // 40 wide.
      EXPECT_NEAR(digit->bounds().left, 10.0 * shown.size(), 1e-6) << text;
      shown += digit->name();
    }
    EXPECT_EQ(shown, expected);
    EXPECT_NEAR(copy->width(), 10.0 * shown.size(), 1e-6) << text;
  }
  // The copies have rebuilt their own digits; the pattern they were cloned from must still have
  // its one child.
  EXPECT_EQ(pattern->children().size(), 1u);
}

TEST_F(Widgets, AFrameListComponentRepeatsItsActionUntilToldOtherwise) {
  constexpr ResourceId list{0x33000001};
  write_frames(host, list, {{3, {.rate = 10, .frames = {{normal}}}}});
  const NodeRef sprite = open({Quad({.img = list})
                                   .with<c_framelist>({.动作编号 = 3, .循环播放 = true})
                                   .with<c_counter>()})
                             ->child(0);
  for (int i = 0; i < 3; ++i) frame(100);
  sprite->component<c_framelist>()->循环播放 = false;
  for (int i = 0; i < 3; ++i) frame(100);
  // Action 3 has a single picture at rate 10, so a step of 100 ms is enough to end it. While it
  // repeats the ends keep coming; once 循环播放 is cleared they stop, and six steps leave 4 ends
  // instead of 6.
  EXPECT_EQ(sprite->component<c_counter>()->ends, 4);
}

}  // namespace
}  // namespace lanchuan
