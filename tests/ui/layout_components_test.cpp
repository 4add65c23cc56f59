/*
 * Checks where layout components put the children of a node and how fitting components size the
 * node itself. Each test builds a box of plain quads, attaches the components, lets a frame pass
 * so that they act, and compares positions or sizes. The default gap between neighbours is 10,
 * which enters most of the expected numbers.
 */
#include <gmock/gmock.h>

#include "support/stage_rig.hpp"
#include "ui/components/c_layout.hpp"
#include "ui/components/c_layout_h.hpp"
#include "ui/components/c_layout_v.hpp"
#include "ui/components/c_mintextquadsize.hpp"
#include "ui/components/c_perfectsize.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan {
namespace {

using Corners = std::vector<std::pair<double, double>>;

NodeDef box(Size size, const std::vector<Size>& children) {
  NodeDefs inner;
  for (const Size child : children) inner.push_back(Quad({.edges = centred(child)}));
  return Entity({.edges = centred(size)}, inner);
}

struct LayoutComponents : testing::Test, StageRig {
  NodeRef show(const NodeDef& definition) {
    const NodeRef node = definition.build(engine.stage().get());
    frame();
    return node;
  }
  // Runs a frame first, so that changes made since the last one are laid out. With y upwards,
  // subtracting the node's height makes 0 its top edge and a negative number the distance below
  // it.
  Corners corners_in(const NodeRef& node) {
    frame();
    Corners corners;
    for (const NodeRef& child : node->children()) {
      corners.emplace_back(child->rect().left, child->rect().top - node->height());
    }
    return corners;
  }
};

TEST_F(LayoutComponents, ARowIsAlignedAndClosesUpOverAHiddenChild) {
  const NodeRef row =
      show(box({100, 97}, {{20, 37}, {30, 97}})
               .with<c_layout_h>({.alignment_h = AlignmentH::中, .alignment_v = AlignmentV::中}));
  // 20 + 10 + 30 is 60 wide, so the row starts at (100 - 60) / 2 = 20. The first child is 37 high
  // in 97 and starts 30 below the top.
  EXPECT_EQ(corners_in(row), (Corners{{20, -30}, {50, 0}}));
  row->child(0)->set_visible(false);
  // The hidden child keeps its old place but no longer counts: the other one is centred alone, at
  // (100 - 30) / 2 = 35.
  EXPECT_EQ(corners_in(row), (Corners{{20, -30}, {35, 0}}));
  row->child(1)->set_scaleX(4);
  // Scale counts: 30 * 4 = 120 is wider than the node, and a row, unlike a column, may then start
  // outside it, at -10.
  EXPECT_EQ(corners_in(row), (Corners{{20, -30}, {-10, 0}}));
}

TEST_F(LayoutComponents, AColumnIsOneBlockThatNeverStartsOutsideItsNode) {
  const c_layout_v::Props rules{
      .alignment_h = AlignmentH::中, .alignment_v = AlignmentV::下, .startSpaceY = 5};
  const auto column_in = [&](Size size) {
    return corners_in(show(box(size, {{140, 30}, {40, 30}}).with<c_layout_v>(rules)));
  };
  // The children share the left edge of a block as wide as the widest: (200 - 140) / 2 = 30. The
  // block is 70 high, so aligned to the bottom it starts 30 below the top, and `startSpaceY` adds
  // 5.
  EXPECT_EQ(column_in({200, 100}), (Corners{{30, -35}, {30, -75}}));
  // Here the sums give -20 across and 50 - 70 + 5 = -15 down, and both are held at 0.
  EXPECT_EQ(column_in({100, 50}), (Corners{{0, 0}, {0, -40}}));
}

TEST_F(LayoutComponents, ChildrenMayKeepTheirPivotsAndAnchors) {
  const NodeRef row =
      show(box({100, 50}, {{20, 20}})
               .with<c_layout_h>({.StartX = 7, .changePivot = true, .changeAnchor = true}));
  // The child stays anchored at the middle of its parent, so `StartX` counts from there: 50 + 7 =
  // 57.
  EXPECT_EQ(row->child(0)->rect().centre(), (Point{57, 25}));
}

TEST_F(LayoutComponents, AGridFillsItsRunsInEitherDirection) {
  using enum c_layout::Direction;
  using enum c_layout::Constraint;
  // A cell of 40 by 30 with its gap gives steps of 50 and 40. `Count` limits the columns under
  // 固定列数 and otherwise the rows; when the filling runs across that limit, the length of a run is
  // rounded up: 4 children in 3 rows make 2 to a row.
  const std::pair<c_layout::Props, Corners> cases[] = {
      {{.direction = 横向, .constraint = 固定列数, .Count = 3},
       {{0, 0}, {50, 0}, {100, 0}, {0, -40}}},
      {{.Count = 3}, {{0, 0}, {0, -40}, {0, -80}, {50, 0}}},
      {{.direction = 横向, .Count = 3}, {{0, 0}, {50, 0}, {0, -40}, {50, -40}}},
      // Aligned as three columns, though it fills only two.
      {{.constraint = 固定列数,
        .alignment_h = AlignmentH::中,
        .alignment_v = AlignmentV::下,
        .Count = 3},
       {{30, -30}, {30, -70}, {80, -30}, {80, -70}}},
  };
  for (const auto& [rules, corners] : cases) {
    const NodeDef grid = box({200, 100}, std::vector<Size>(4, {40, 30})).with<c_layout>(rules);
    EXPECT_EQ(corners_in(show(grid)), corners);
  }
}

TEST_F(LayoutComponents, AGridMayKeepTheCellOfAHiddenChild) {
  for (const auto& [keeps, y] : {std::pair{true, -40}, {false, 0}}) {
    const NodeRef grid = show(box({200, 100}, {{40, 30}, {40, 30}})
                                  .with<c_layout>({.Count = 2, .containVisible = keeps}));
    grid->child(0)->set_visible(false);
    // The second child stays one step down, at -40, if the hidden one keeps its cell, and
    // otherwise moves up to 0.
    EXPECT_EQ(corners_in(grid)[1].second, y);
  }
}

TEST_F(LayoutComponents, AFittedNodeAndItsCentredRowComeToRestInOneFrame) {
  const NodeRef number =
      show(box({53, 97}, {{53, 40}, {53, 60}})
               .with<c_perfectsize>({.width = true})
               .with<c_layout_h>({.alignment_h = AlignmentH::中, .RowSpace = 0}));
  // The width becomes 53 + 53, as `RowSpace` is 0, while the height stays because only `width` is
  // asked for.
  EXPECT_NEAR(number->width(), 106, 1e-6);
  EXPECT_EQ(number->height(), 97);
  // An unchanged revision after another frame shows that sizing and centring do not keep setting
  // each other off.
  const auto revision = engine.revision();
  frame();
  EXPECT_EQ(engine.revision(), revision);
}

TEST_F(LayoutComponents, FittingSkipsHiddenChildrenAndAddsToTheMinimum) {
  const NodeRef node =
      show(box({0, 0}, {{30, 20}, {90, 50}})
               .with<c_perfectsize>({.height = true, .width = true, .expwidth = 4, .minwidth = 40})
               .with<c_layout_v>());
  // The widest child and `expwidth` give 90 + 4; the column gives 20 + 10 + 50.
  EXPECT_EQ(node->size(), (Size{94, 80}));
  node->child(1)->set_visible(false);
  frame();
  // The minimum is applied before the addition: 30 is raised to 40, and 4 is added to that.
  EXPECT_EQ(node->size(), (Size{44, 20}));
}

TEST_F(LayoutComponents, ATextNodeFollowsItsText) {
  const NodeDef label =
      TextQuad({.edges = centred({40, 5}), .text = "一", .wrap = true, .font = font_word(0, 20)});
  const NodeRef tall = show(label.with<c_mintextquadsize>({.minWidth = 35}));
  const NodeRef wide = show(label.with<c_mintextquadsize>({.autowidth = true}));
  // Without `autowidth`, `minWidth` bounds the height: one line of size 20 is raised to 35.
  EXPECT_EQ(tall->height(), 35);
  for (const NodeRef& node : {tall, wide}) node->set_text("一二三四五");
  frame();
  // At a width of 40 two characters fit on a line, so five need three lines of at least 20. With
  // `autowidth` the node grows to 5 * 20 = 100 instead and keeps its height of 5.
  EXPECT_GE(tall->height(), 60);
  EXPECT_EQ(wide->size(), (Size{100, 5}));
}

}  // namespace
}  // namespace lanchuan
