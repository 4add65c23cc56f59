/*
 * Checks how nodes are placed, scaled, laid out, cloned, updated and animated, without drawing
 * them. The fixture joins a stage rig to a 200 by 100 box, and a probe component turns the
 * engine's calls into lambdas that a test can swap. Tests change nodes, then call engine.settle()
 * or frame() so that layouts, bounds reports and tweens take effect, and compare plain numbers
 * afterwards. Failures inside components are looked for in the host's console or log file.
 */
#include <gmock/gmock.h>

#include "framework/actions/node_motion.hpp"
#include "support/stage_rig.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {

// GoogleTest finds this by the namespace of its argument, so it stands outside the unnamed
// namespace. The order is that of the initializers: left, right, bottom, top.
void PrintTo(const Edges& e, std::ostream* out) {
  *out << e.left << ' ' << e.right << ' ' << e.bottom << ' ' << e.top;
}

namespace {

struct c_probe : ComponentClass<c_probe> {
  static constexpr std::string_view name = "c_probe";
  void boundUpdated() override { on_bounds(); }
  void update() override { on_update(); }
  double read_field(std::string_view) const override { return 生命; }
  void write_field(std::string_view field, double value) override {
    // Nothing else in this class tells the base that a value was written from outside or by a
    // tween.
    field_written(field);
    生命 = value;
  }

  // The empty lambdas let a probe without hooks be called; an empty std::function would throw.
  std::function<void()> on_bounds = [] {}, on_update = [] {};
  double 生命 = 0;
};

struct Nodes : testing::Test, StageRig {
  std::shared_ptr<c_probe> probe(const NodeRef& node) {
    const auto component = std::make_shared<c_probe>();
    node->attach(component);
    return component;
  }

  NodeRef box = add(NodeKind::group, {-100, 100, -50, 50});
};

// The anchor lines are the box's sides at 0 and 200 and its top at 100, so {10, -10, -20, 0} gives
// 10 to 190 and 80 to 100. The pivot then lies at (100, 100), and the new size spreads from there:
// 50 to 150 and 60 to 100. A wider box stretches the bar by the same 100.
TEST_F(Nodes, EdgesCountFromTheAnchorLinesAndASizeKeepsThePivot) {
  const NodeRef bar = add(NodeKind::image, {10, -10, -20, 0}, box);
  bar->set_anchor(Anchor::along_top);
  bar->set_pivotY(1);
  EXPECT_EQ(bar->rect(), (Edges{10, 190, 80, 100}));
  bar->set_size({100, 40});
  EXPECT_EQ(bar->rect(), (Edges{50, 150, 60, 100}));
  bar->set_position({5, -10});
  EXPECT_EQ(bar->rect(), (Edges{55, 155, 50, 90}));
  box->set_width(300);
  EXPECT_EQ(bar->width(), 200);
}

// The box's centre is at x 320 and the portrait's pivot at 360. Its left corner, 20 before the
// pivot, goes to 360 + 20 * 0.5 = 370, and the box's mirroring about 320 takes that to 270.
TEST_F(Nodes, ScalesMultiplyDownTheTreeAboutThePivot) {
  const NodeRef portrait = add(NodeKind::image, {20, 60, 0, 10}, box);
  portrait->set_scaleX(-0.5);
  box->set_scaleX(-1);
  EXPECT_EQ(portrait->to_stage()({0, 0}), (Point{270, 240}));
  EXPECT_EQ(portrait->to_stage()({40, 10}), (Point{290, 250}));
  EXPECT_EQ((*portrait->to_stage().inverse())({290, 250}), (Point{40, 10}));
}

TEST_F(Nodes, ALayoutPlacesItsChildrenAsABlockAndAHiddenOneKeepsItsSlot) {
  // In the first case four slots of 46 and three gaps of 4 make 196, so the row starts at 2 in the
  // width of 200. With gaps of 30 the row is 274 long and overhangs on the left by 74. In the grid
  // three cells fit into the 188 beside the padding, which puts the fourth on a second line.
  const struct {
    LayoutRules rules;
    Edges first, last;
  } cases[] = {
      {{.spacing = 4, .align = Align::centre}, {2, 48, 40, 60}, {152, 198, 40, 60}},
      {{.spacing = 30, .align = Align::right}, {-74, -28, 40, 60}, {154, 200, 40, 60}},
      {{.mode = LayoutMode::column, .spacing = 1, .align = Align::bottom_left},
       {0, 46, 63, 83},
       {0, 46, 0, 20}},
      {{.mode = LayoutMode::grid,
        .padLeft = 12,
        .padTop = 3,
        .spacing = 20,
        .lineSpace = 5,
        .cellX = 46,
        .cellY = 20},
       {12, 58, 77, 97},
       {12, 58, 52, 72}},
  };
  const NodeRef layout = add(NodeKind::layout, box->edges());
  for (int i = 0; i < 4; ++i) add(NodeKind::image, {0, 46, 0, 20}, layout)->set_visible(i != 1);
  for (const auto& [rules, first, last] : cases) {
    layout->set_layout(rules);
    engine.settle();
    EXPECT_EQ(layout->child(0)->bounds(), first);
    EXPECT_EQ(layout->child(3)->bounds(), last);
  }
}

TEST_F(Nodes, BoundsAreReportedOnceForRealChangesAndAQuarrelIsCutShort) {
  const NodeRef child = add(NodeKind::image, {0, 10, 0, 10}, box);
  const auto watcher = probe(box);
  // Uses up the reports caused by building the scene before the counter is hooked in.
  engine.settle();
  int reports = 0;
  watcher->on_bounds = [&] { ++reports; };

  child->set_x(child->x());
  child->set_alpha(3);
  engine.settle();
  EXPECT_EQ(reports, 0);
  child->set_x(0.1);
  child->set_visible(false);
  engine.settle();
  EXPECT_EQ(reports, 1);

  // Every report now causes the next one, so settling must give up by itself and say so in one
  // line.
  watcher->on_bounds = [&] { child->set_x(child->x() + 1); };
  child->set_x(0);
  frame();
  EXPECT_THAT(host.console, testing::ElementsAre(testing::HasSubstr("does not come to rest")));
}

TEST_F(Nodes, ACloneActsOnItsOwnNodes) {
  probe(add(NodeKind::text, {}, box))->生命 = 7;
  box->child(0)->set_text("原本");
  const NodeRef copy = box->clone();
  copy->child(0)->set_text("抄本");
  const auto copied = copy->child(0)->component<c_probe>();
  EXPECT_EQ(copied->obj(), copy->child(0));
  EXPECT_EQ(copied->生命, 7);
  EXPECT_EQ(box->child(0)->text(), "原本");
}

// The third probe is updated in the first frame although the second has just emptied the stage. In
// the second frame it is no longer there, so the count stays at 1.
TEST_F(Nodes, UpdateReachesEveryComponentThoughOneFailsAndAnotherClearsTheStage) {
  probe(box)->on_update = [] { throw ScriptError("失手"); };
  probe(add(NodeKind::group, {}))->on_update = [&] { engine.stage()->remove_all_children(); };
  int updates = 0;
  probe(add(NodeKind::group, {}))->on_update = [&] { ++updates; };
  frame();
  frame();
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(*host.files.read("log/game.csv"), testing::HasSubstr("失手"));
}

TEST_F(Nodes, TweensRunLinearlyWhileHiddenAndEndOnTheTargetOrAtAWrite) {
  box->set_visible(false);
  box->set_color(0x0000FF);
  GF::Tween(Property::x, 100, box, 999);
  // Replaces the tween to 999: after 25 of 100 the box stands at a quarter of 40. The colour's two
  // moving channels are then at 64 and 191, or 0x40 and 0xBF.
  GF::Tween(Property::x, 100, box, 40);
  GF::Tween(Property::color, 100, box, 0xFF0000);
  GF::Tween(Property::width, 100, box, 0);
  GF::Tween(Property::y, 100, GF::make_node(NodeKind::group), 1);
  frame(25);
  EXPECT_EQ(box->x(), 10);
  EXPECT_EQ(box->color(), 0x4000BFu);
  // Writing the value already there still counts as a write, so the width stays at 150, a quarter
  // of the way from 200 to 0.
  box->set_width(box->width());
  frame(500);
  EXPECT_EQ(box->x(), 40);
  EXPECT_EQ(box->color(), 0xFF0000u);
  EXPECT_EQ(box->width(), 150);
}

// Two frames of 25 bring the value halfway to 80. The write of 5 ends the tween, or the next frame
// would overwrite it.
TEST_F(Nodes, AComponentTweenGoesThroughTheSetterUntilSomeoneElseWrites) {
  const auto status = probe(box);
  GF::TweenCom("生命", 100, status, 80);
  frame(25);
  frame(25);
  EXPECT_EQ(status->生命, 40);
  status->write_field("生命", 5);
  frame(25);
  EXPECT_EQ(status->生命, 5);
}

TEST_F(Nodes, AShakeStaysWithinItsAmplitudeAndAManagedNodeEndsWithItsAction) {
  GF::act().add("震", [&](Args) {
    GF::AddManageNode(box);
    GF::shake(box, 15, 300);
    GF::wait_time(300);
    return Value();
  });
  GF::RunAction("震");
  double furthest = 0;
  // The loop counts 10 for each frame up to the 300 that the action waits. The parent is checked
  // before each frame, since the last one ends the action and takes the box off.
  for (int time = 0; time < 300; time += 10) {
    EXPECT_TRUE(box->parent());
    frame();
    furthest = std::max({furthest, std::abs(box->x()), std::abs(box->y())});
  }
  EXPECT_THAT(furthest, testing::AllOf(testing::Gt(1), testing::Le(15)));
  EXPECT_EQ(box->edges(), (Edges{-100, 100, -50, 50}));
  EXPECT_FALSE(box->parent());
}

}  // namespace
}  // namespace lanchuan
