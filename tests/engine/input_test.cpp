/*
 * Plays pointer, wheel, key and text input against a small tree of nodes and compares the
 * callbacks that a listening component notes, in their order. Events go in through the player or
 * straight to Input, and frames deliver them. The fixture's one listener hangs on the screen and
 * hears what happens to the nodes below it. Since take() empties the notes, each expectation
 * covers just what came after the previous one.
 */
#include <gmock/gmock.h>

#include "platform/text/node_text.hpp"
#include "support/stage_rig.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each callback as "click a", and then lets the test act on it.
struct c_listener : ComponentClass<c_listener> {
  static constexpr std::string_view name = "c_listener";
  void click(Node& tar) override { hear("click " + tar.name()); }
  void mouseDown(Node& tar) override { hear("down " + tar.name()); }
  void mouseUp(Node& tar) override { hear("up " + tar.name()); }
  void mouseMove(Node& tar) override { hear("move " + tar.name()); }
  void rollOver(Node& tar) override { hear("over " + tar.name()); }
  void rollOut(Node& tar) override { hear("out " + tar.name()); }
  void mouseWheelUp(Node& tar) override { hear("wheel-up " + tar.name()); }
  void mouseWheelDown(Node& tar) override { hear("wheel-down " + tar.name()); }
  void keyDown(Node&, std::string_view info) override { hear("key " + std::string(info)); }

  // The note is made before the test acts on it, so it is kept even when the reaction tears the
  // nodes down.
  void hear(const std::string& what) {
    heard.push_back(what);
    react(what);
  }
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  std::vector<std::string> heard;
  std::function<void(const std::string&)> react = [](const std::string&) {};
};

struct PlayerInput : testing::Test, StageRig {
  // The edges count from the centre of the parent.
  NodeRef spot(std::string name, Edges edges, const NodeRef& parent,
               NodeKind kind = NodeKind::group) {
    const NodeRef node = add(kind, edges, parent);
    node->set_name(std::move(name));
    node->set_mouseEnabled(true);
    return node;
  }
  std::shared_ptr<c_listener> listen(const NodeRef& node) {
    const auto component = std::make_shared<c_listener>();
    node->attach(component);
    return component;
  }
  std::string hit(double x, double y) {
    // Tests count from the centre of the stage, which is 640 by 480, so (0, 0) becomes (320, 240).
    const NodeRef node = input.hit_test({320 + x, 240 + y});
    return node ? node->name() : "";
  }

  Input& input = engine.input();
  // Members are built in this order, and a, b and the listener need the screen. It is just 20 by
  // 20, so both spots lie outside their parent.
  NodeRef screen = add(NodeKind::group, {-10, 10, -10, 10});
  NodeRef a = spot("a", {-100, -50, -20, 20}, screen);
  NodeRef b = spot("b", {50, 100, -20, 20}, screen);
  // The centres of the spots on the stage: 320 - 75 = 245 and 320 + 75 = 395.
  const Point on_a{245, 240}, on_b{395, 240};
  std::shared_ptr<c_listener> listener = listen(screen);
};

TEST_F(PlayerInput, HitsTheHighestNodeWhereItIsDrawn) {
  a->set_alpha(0);
  EXPECT_EQ(hit(-75, 0), "a") << "outside its parent and transparent";
  EXPECT_EQ(hit(0, 0), "") << "the screen takes no input";
  // Mirrored and doubled, b moves from 50..100 to -200..-100, which holds -190.
  screen->set_scaleX(-2);
  EXPECT_EQ(hit(-190, 0), "b");
  // At scale 0 the children have no width left to hit.
  screen->set_scaleX(0);
  EXPECT_EQ(hit(0, 0), "");
  screen->set_scaleX(1);

  const NodeRef cover = spot("cover", {-900, 900, -900, 900}, screen);
  EXPECT_EQ(hit(-75, 0), "cover");
  // The cover would reach to -900, but the stage ends at -320.
  EXPECT_EQ(hit(-400, 0), "") << "beside the stage";
  // The cover was added later and so lies above a; topmost outranks that order.
  a->set_looks({.topmost = 1});
  EXPECT_EQ(hit(-75, 0), "a");
  cover->set_visible(false);
  EXPECT_EQ(hit(75, 0), "b");
}

TEST_F(PlayerInput, AMaskClipsOnlyItsLaterSiblings) {
  const NodeRef mask = add(NodeKind::image, {60, 70, -20, 20}, screen);
  mask->set_looks({.mask = true});
  // The row comes after the mask and shows only between 60 and 70. At 75 the hit falls through to
  // b, which is older than the mask and not clipped, and at 150 there is nothing until the mask is
  // hidden.
  spot("row", {-200, 200, -5, 5}, add(NodeKind::group, {0, 0, 0, 0}, screen));
  EXPECT_EQ(hit(65, 0), "row");
  EXPECT_EQ(hit(75, 0), "b");
  EXPECT_EQ(hit(150, 0), "");
  mask->set_visible(false);
  EXPECT_EQ(hit(150, 0), "row");
}

TEST_F(PlayerInput, AClickIsAPressAndAReleaseOnOneNode) {
  player.click(a);
  EXPECT_THAT(listener->take(), ElementsAre("over a", "move a", "down a", "up a", "click a"));
  // Pressed on one node and released on another: both hear their part, but there is no click. The
  // release itself carries the pointer over to b.
  player.perform({ButtonPressed{on_a}, ButtonReleased{on_b}, PointerLeft{}});
  EXPECT_THAT(listener->take(),
              ElementsAre("down a", "out a", "over b", "move b", "up b", "out b"));
  // The pointer had left the stage, so it comes over a anew. Two notches down give two callbacks.
  player.wheel(a, -2).wheel(a, 1);
  EXPECT_THAT(listener->take(),
              ElementsAre("over a", "move a", "wheel-down a", "wheel-down a", "wheel-up a"));
}

TEST_F(PlayerInput, OneClickOrKeyArrivesInAFrameEachWhereItWasMade) {
  // All six events are posted before the first frame. Two clicks and two keys then take four
  // frames, and the first click must still land on a although the pointer is later on b.
  for (const InputEvent& event : std::initializer_list<InputEvent>{
           ButtonPressed{on_a}, ButtonReleased{on_a}, KeyPressed{'1'}, KeyPressed{'C'},
           ButtonPressed{on_b}, ButtonReleased{on_b}}) {
    input.post(event);
  }
  for (const char* last : {"click a", "key 1", "key C", "click b"}) {
    frame();
    EXPECT_EQ(listener->heard.back(), last);
  }
  screen->set_visible(false);
  player.press_key(key::tab);
  EXPECT_EQ(listener->heard.back(), "key \t") << "a hidden screen hears keys too";
}

TEST_F(PlayerInput, ANodeThatGoesAwayUnderThePointerIsRolledOutAndNotClicked) {
  // This listener sits on the node itself, so it does not depend on the screen still being the
  // parent.
  const auto own = listen(a);
  const std::function<void()> ways[] = {[&] { a->set_visible(false); },
                                        [&] { a->remove_from_parent(); }};
  for (const auto& go_away : ways) {
    player.button_down(a);
    // Even a node that has captured the pointer loses it when it goes away.
    input.capture(*a);
    own->take();
    go_away();
    frame();
    EXPECT_THAT(own->take(), ElementsAre("out a"));
    // Undoes either way of leaving. The node is back under the pointer at the release and hears
    // it, but the press no longer counts towards a click.
    a->set_visible(true);
    screen->add_child(a);
    player.button_up();
    EXPECT_THAT(own->take(), ElementsAre("over a", "up a"));
  }
}

TEST_F(PlayerInput, ACallbackMayDropTheWholeScreen) {
  listener->react = [&](const std::string& what) {
    if (what != "down a") return;
    screen->remove_from_parent();
    // Lets go of the fixture's own references in the middle of the callback, so Input must cope
    // with the nodes vanishing while it delivers the press. No release or click follows.
    screen = a = b = nullptr;
  };
  player.click(on_a);
  EXPECT_THAT(listener->take(), ElementsAre("over a", "move a", "down a"));
}

TEST_F(PlayerInput, ACaptorGetsEverythingUntilTheRelease) {
  screen->set_name("screen");
  // The press is at (245, 240) and the move leads to (251, 248), still on a.
  player.button_down(a).move_by({6, 8});
  input.capture(*screen);
  listener->take();
  player.move_by({144, -8});
  // The movement is the last step alone. The displacement runs from the press: (6, 8) and (144,
  // -8) make (150, 0), which ends on b, yet b hears nothing before the release.
  EXPECT_EQ(input.movement(), (Point{144, -8}));
  EXPECT_EQ(input.displacement(), (Point{150, 0}));
  player.button_up();
  EXPECT_FALSE(input.is_button_held());
  EXPECT_THAT(listener->take(), ElementsAre("out a", "over screen", "move screen", "up screen",
                                            "out screen", "over b"));

  player.button_down(b);
  // The press and the release still arrive at b; only the click is left out.
  input.cancel_click();
  player.button_up();
  EXPECT_THAT(listener->take(), ElementsAre("down b", "up b"));
}

TEST_F(PlayerInput, AFieldTakesThePrintableKeysWhileItIsFocusedAndShown) {
  const NodeRef field = spot("field", {-100, 100, 50, 80}, screen, NodeKind::text);
  field->typesetting().set_format({.align = Align::left, .readOnly = false});
  player.click(field).type("令狐冲").press_key(Edit::backspace);
  listener->take();
  // The key and its text come together. The field takes the character and the listener hears no
  // key, while the composed "lan" stays out of text().
  player.perform({KeyPressed{'1'}, TextEntered{"1"}, TextComposed{"lan"}});
  EXPECT_EQ(field->text(), "令狐1");
  EXPECT_TRUE(field->typesetting().composing());
  EXPECT_THAT(listener->take(), IsEmpty());

  // Hiding the field ends its focus at once, before another frame, so the next key reaches the
  // listener again.
  field->set_visible(false);
  EXPECT_EQ(input.focused_field(), nullptr);
  player.perform({KeyPressed{'2'}, TextEntered{"2"}});
  EXPECT_THAT(listener->take(), ElementsAre("out field", "key 2"));
  EXPECT_FALSE(field->typesetting().composing());

  field->set_visible(true);
  // The field begins at 320 - 100 = 220, so 221 lies before the middle of its first character.
  player.click(Point{221, 305}).type("小");
  EXPECT_EQ(field->text(), "小令狐1") << "the click put the caret at the start";
  player.click(a);
  EXPECT_EQ(input.focused_field(), nullptr);
}

}  // namespace
}  // namespace lanchuan
