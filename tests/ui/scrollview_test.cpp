/*
 * Drives a scroll view on a test stage with wheel steps, clicks and drags, and checks where its
 * content, bar and recycled rows end up. A test opens a screen, fills the content with rows, then
 * sends gestures through the player, which is handed the frame function to run. open() looks up
 * the nodes that the other helpers work on, so it comes first; fill() precedes recycle(), which
 * reuses the rows made there. Here y grows upwards, so a positive content y means that the rows
 * have moved up.
 */
#include <gmock/gmock.h>

#include "support/gestures.hpp"
#include "support/stage_rig.hpp"
#include "ui/components/c_scrollview.hpp"
#include "ui/gfview.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sits on the outer box and also hears clicks on the rows inside, so the recorded name tells what
// was hit: "1" for the first row, "box" where no row took the pointer.
struct c_clicks : ComponentClass<c_clicks> {
  static constexpr std::string_view name = "c_clicks";
  void click(Node& tar) override { seen.push_back(tar.name()); }
  std::vector<std::string> seen;
};

// The options of the dialogue box, two rows tall. On the stage the view spans 35 to 85 in y.
// clang-format off
template <class Variant>
NodeDef option_box() {
  // Edges run left, right, bottom, top, so the view inside is 460 wide and 50 tall.
  return Quad({.edges = {-290, 290, -228.5, -81.5}, .mouseEnabled = true}, {
      Entity({.name = "选项组", .pivot = {0.5, 1}, .edges = {-187, 273, -50, 0}}, {
          Quad({.name = "mask", .edges = flush, .anchor = Anchor::fill, .mask = true}),
          Layout({.name = "content", .pivot = {0.5, 1}, .edges = {0, 1, -65, 0},
                  .anchor = Anchor::along_top, .layoutMode = LayoutMode::column, .spacing = 2}),
          Entity({.name = "slider", .pivot = {1, 0.5}, .edges = {-6, -2, 0, 0},
                  .anchor = Anchor::up_right_edge, .visible = false}, {
              Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill}),
              Quad({.name = "按钮", .pivot = {0.5, 1}, .edges = flush, .anchor = Anchor::along_top}),
          }),
      }).with<Variant>({.Vertical = true, .Sensitivity = 10}),
  }).template with<c_clicks>();
}
// clang-format on

struct ScrollViews : testing::Test, StageRig {
  ScrollViews() { load_gfview(); }

  template <class Variant = c_scrollview>
  void open_options(int rows) {
    GF::define_screen("box", option_box<Variant>);
    open("box");
    fill(rows);
  }
  void open(std::string_view name) {
    // Some tests open screens in a loop, and the previous one must not stay on the stage to catch
    // the pointer.
    engine.stage()->remove_all_children();
    screen = GF::load_screen(name);
    engine.stage()->add_child(screen);
    // The root of v_scrollview is itself the view; in the option box the view is a child.
    list = screen->component<ScrollView>() ? screen : screen->child("选项组");
    view = list->component<ScrollView>();
    content = list->child("content");
    bar = list->child("slider");
    thumb = bar->child("按钮");
  }
  void fill(int rows, double width = 460) {
    content->remove_all_children();
    for (int i = 1; i <= rows; ++i) {
      const NodeRef row = add(NodeKind::group, centred({width, 23}), content);
      row->set_name(std::to_string(i));
      row->set_anchor(Anchor::top_centre);
      row->set_mouseEnabled(true);
    }
    // Set by hand at 25 a row, which is 23 for the row and 2 for the column's spacing. The frame
    // after it lets the view react to the new height.
    content->set_height(25 * rows);
    frame();
  }
  // Each node is named after the data row that it shows.
  void recycle(int rows) {
    view->type = ScrollView::Type::优化版;
    view->setDataFun([](Node& row, int index) { row.set_name(std::to_string(index)); });
    view->setDataNum(rows);
    view->initUI();
    frame();
  }
  // Hidden nodes are left out, and a space follows every name, the last one too, so expected
  // strings end in a space.
  std::string rows_shown() const {
    std::string names;
    for (const NodeRef& row : content->children()) names += row->visible() ? row->name() + " " : "";
    return names;
  }

  // The player counts steps upwards, hence the minus. At a Sensitivity of 10 one step moves the
  // content by 10.
  void wheel_down(int steps) { player.wheel(Point{320, 60}, -steps); }
  void click(Point at) { player.click(at); }
  // In one move, so that none of it is spent on reaching the threshold.
  void drag(Point from, Point by) { player.button_down(from).move_by(by).button_up(); }
  void drag_thumb(double downwards) {
    // Starts in the middle of the option box's bar, which is 4 wide, and goes 30 sideways as well,
    // so the thumb must follow a pointer that has left it.
    drag(thumb->to_stage()({2, thumb->height() / 2}), {30, -downwards});
  }
  std::vector<std::string> clicks() {
    // Empties the record as it reads it, so each check sees just the clicks since the last one.
    // The screen must carry c_clicks, as the option box does.
    return std::exchange(screen->component<c_clicks>()->seen, {});
  }

  Gestures player{engine, [this] { frame(); }};
  NodeRef screen, list, content, bar, thumb;
  std::shared_ptr<ScrollView> view;
};

TEST_F(ScrollViews, OptionsScrollAndTakeClicksWithTheSpeakerOnEitherSide) {
  for (const double side : {1, -1}) {
    SCOPED_TRACE(side);
    open_options(3);
    // With a side of -1 the box is mirrored and the view mirrored back, so the rows read the right
    // way round in both runs.
    screen->set_scaleX(side);
    list->set_scaleX(side);
    click({320, 22});  // the third row lies here, clipped
    EXPECT_THAT(clicks(), ElementsAre("box"));

    wheel_down(1);
    EXPECT_EQ(content->y(), 10);
    wheel_down(5);
    // Three rows are 75 tall in a view of 50, so the content stops at 25, not at 60.
    EXPECT_EQ(content->y(), 25);
    EXPECT_TRUE(bar->visible());
    // The thumb takes the share of the bar that is in view: 50 * 50 / 75 = 33.33. At the end of
    // the content it has gone down the remaining 16.67.
    EXPECT_NEAR(thumb->height(), 33.33, 0.01);
    EXPECT_NEAR(thumb->y(), -16.67, 0.01);
    click({320, 47});
    click({320, 97});  // and now the first
    EXPECT_THAT(clicks(), ElementsAre("3", "box"));

    drag({320, 72}, {0, -15});
    EXPECT_EQ(content->y(), 10);
    drag({320, 72}, {0, -30});
    EXPECT_EQ(content->y(), 0);
    EXPECT_NEAR(thumb->y(), 0, 1e-9);
    EXPECT_THAT(clicks(), IsEmpty());

    // The option box does not enable the mouse on its thumb, so the test does before dragging it.
    thumb->set_mouseEnabled(true);
    drag_thumb(10);
    EXPECT_NEAR(thumb->y(), -10, 1e-9);
  }
}

TEST_F(ScrollViews, ADragStartsTenPixelsOutAndHoldsThePointerUntilTheRelease) {
  open_options(9);
  // This move is about 9.4 long and stays a click on the first row; {6, 8} below is exactly 10 and
  // becomes a drag, with its full 8 applied.
  drag({320, 70}, {5, 8});
  EXPECT_EQ(content->y(), 0);
  EXPECT_THAT(clicks(), ElementsAre("1"));

  player.button_down(Point{320, 70}).move_by({6, 8});
  EXPECT_EQ(content->y(), 8);
  // The pointer ends far above the view and the content still follows, 8 + 100 = 108, within the
  // limit of 225 - 50 = 175. The hover after the release changes nothing.
  player.move_by({0, 100}).button_up().hover(Point{320, 50});
  EXPECT_EQ(content->y(), 108);
  EXPECT_THAT(clicks(), IsEmpty());
}

TEST_F(ScrollViews, ContentThatFitsHasNoBarAndOnlyTheCommonVariantTakesADragOnIt) {
  for (const bool is_common : {false, true}) {
    GF::define_screen("common", option_box<common::c_scrollview>);
    is_common ? open("common") : open_options(0);
    fill(3);
    wheel_down(1);
    // The content was scrolled to 10 while three rows overflowed. One row of 25 now fits, yet the
    // content stays at 10.
    fill(1);
    EXPECT_FALSE(bar->visible());
    // The move of 40 is past the threshold but ends on the row where it began. The common variant
    // takes it as a drag; the other lets the release count as a click.
    drag({200, 80}, {40, -2});
    EXPECT_EQ(content->y(), 10);
    EXPECT_EQ(clicks().empty(), is_common);
  }
}

TEST_F(ScrollViews, IgnoringShutsOutDragsButNotTheWheel) {
  open_options(9);
  view->setIgnored(true);
  drag({320, 50}, {0, 20});
  wheel_down(1);
  EXPECT_EQ(content->y(), 10);
  view->setIgnored(false);
  drag({320, 50}, {0, 20});
  EXPECT_EQ(content->y(), 30);
}

TEST_F(ScrollViews, AutoMoveFollowsTheBottomOnlyFromTheBottom) {
  open_options(0);
  // The lowest positions are 50, 75 and 100 for four, five and six rows. At 40 the view is off the
  // bottom, so the fifth row leaves it there; nine steps return it to 75, and the sixth row then
  // carries it to 100.
  view->autoMove = view->hideSlider = true;
  fill(4);
  EXPECT_EQ(content->y(), 50);
  wheel_down(-1);
  fill(5);
  EXPECT_EQ(content->y(), 40);
  wheel_down(9);
  fill(6);
  EXPECT_EQ(content->y(), 100);
  EXPECT_FALSE(bar->visible());
}

TEST_F(ScrollViews, ThePrefabsThumbStaysUnderThePointerBesideTheView) {
  open("v_scrollview");
  fill(40);
  drag_thumb(100);
  EXPECT_NEAR(thumb->y(), -100, 1e-9);
  // Starts from where the thumb now is and overshoots. The content stops with its last 443 of 1000
  // in view.
  drag_thumb(500);
  EXPECT_NEAR(content->y(), 1000 - 443, 1e-9);
}

TEST_F(ScrollViews, AMirroredViewScrollsSidewaysWithThePointer) {
  open("v_scrollview");
  view->Horizontal = true;
  view->Vertical = false;
  list->set_scaleX(-1);
  content->set_width(500);
  fill(40);
  // The mirroring turns a drag to the right into a negative x. The second 50 would reach -100 but
  // stops at -87, and going back by 100 stops at 0. The 20 upwards has no effect, as Vertical is
  // off.
  for (const auto& [dx, x] : {std::pair{50.0, -50}, {50, -87}, {-100, 0}}) {
    drag({320, 240}, {dx, 20});
    EXPECT_NEAR(content->x(), x, 1e-9);
  }
  EXPECT_EQ(content->y(), 0);
  EXPECT_FALSE(bar->visible());
}

TEST_F(ScrollViews, ThreeRecycledNodesShowTwentyRows) {
  open_options(3);
  recycle(20);
  wheel_down(3);
  EXPECT_EQ(rows_shown(), "2 3 4 ");
  // The rows on show change while the content itself stays in place.
  EXPECT_EQ(content->y(), 0);
  wheel_down(-1);
  EXPECT_EQ(rows_shown(), "1 2 3 ");

  thumb->set_mouseEnabled(true);
  drag_thumb(60);
  EXPECT_EQ(rows_shown(), "18 19 20 ");
  EXPECT_NEAR(thumb->rect().bottom, 0, 0.5);
  // Unshifted, the third node would span 12 to 35, below the view. The click at 47 finds it
  // because the content has moved up at the end of the data.
  click({320, 47});
  EXPECT_THAT(clicks(), ElementsAre("20"));

  view->setDataNum(19);
  view->updateUI();
  EXPECT_EQ(rows_shown(), "18 19 ");
  wheel_down(-99);
  EXPECT_EQ(rows_shown(), "1 2 3 ");
  EXPECT_EQ(content->y(), 0);

  recycle(2);
  EXPECT_EQ(rows_shown(), "1 2 ");
  EXPECT_FALSE(bar->visible());
}

TEST_F(ScrollViews, ARecycledGridMovesWholeLinesAndFillsNoRowBeyondTheData) {
  open_options(0);
  content->set_layout({.mode = LayoutMode::grid, .lineSpace = 2, .cellX = 230, .cellY = 23});
  fill(6, 230);
  // fill() counted one row to a line and set 150. Two cells of 230 share a line here, so six nodes
  // make three lines of 25.
  content->set_height(75);
  recycle(9);
  wheel_down(20);
  // Nine rows make five lines, and the last three hold places 5 to 10. The tenth has no data, so
  // its node is hidden and the callback must not have been given 10.
  EXPECT_EQ(rows_shown(), "5 6 7 8 9 ");
  EXPECT_NE(content->children().back()->name(), "10");
  wheel_down(-20);
  EXPECT_EQ(rows_shown(), "1 2 3 4 5 6 ");
}

TEST_F(ScrollViews, ARecycledRowScrollsSideways) {
  open_options(0);
  view->Horizontal = true;
  view->Vertical = false;
  content->set_layout({.mode = LayoutMode::row});
  content->set_edges({0, 340, 0, 0});
  content->set_pivotX(0);
  fill(4, 200);
  recycle(9);
  // Nodes are 200 wide, so 250 is one whole node, shown by renaming, and 50 of real movement.
  // Dragging back by 70 leaves 180 in all: no whole node, and x = -180.
  drag({500, 60}, {-250, 0});
  EXPECT_EQ(rows_shown(), "2 3 4 5 ");
  EXPECT_EQ(content->x(), -50);
  drag({300, 60}, {70, 0});
  EXPECT_EQ(rows_shown(), "1 2 3 4 ");
  EXPECT_EQ(content->x(), -180);
}

}  // namespace
}  // namespace lanchuan
