/*
 * Describes the node trees of several prefabs and the components attached to them. Each function
 * returns a fresh definition, and the two buttons start from the same tree and differ in the
 * component they add.
 */
#include "ui/prefabs/prefabs.hpp"

#include "ui/components/c_animation.hpp"
#include "ui/components/c_bmpfont.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_layout_h.hpp"
#include "ui/components/c_perfectsize.hpp"

namespace lanchuan {
namespace {

constexpr Color black = 0x000000;

// Shared by both buttons, so a change here reaches both. The three children each fill the button,
// and img_ex starts hidden.
NodeDef button_nodes() {
  return Entity(
      {.mouseEnabled = true},
      {
          Quad({.name = "img_ex", .edges = flush, .anchor = Anchor::fill, .visible = false}),
          Quad({.name = "img", .edges = flush, .anchor = Anchor::fill}),
          TextQuad({.name = "text", .edges = flush, .anchor = Anchor::fill, .color = black}),
      });
}

}  // namespace

NodeDef v_button() {
  return button_nodes().with<c_button>({.customsize = false, .color_normal = black});
}

NodeDef common::v_button() { return button_nodes().with<common::c_button>({.customsize = false}); }

NodeDef v_bmpfont() {
  // Centred on its origin, the box runs from -26.5 to 26.5 across and from -48.5 to 48.5 in
  // height.
  return Entity({.edges = centred({53, 97})})
      .with<c_perfectsize>({.height = false, .width = true, .expwidth = 0})
      .with<c_layout_h>({.alignment_h = AlignmentH::中,
                         .alignment_v = AlignmentV::中,
                         .RowSpace = 0,
                         .StartX = 0,
                         .changePivot = false,
                         .changeAnchor = false})
      .with<c_bmpfont>({.text = "1"});
}

NodeDef v_animation() {
  // The child's edges run from -50 to 50 both ways, inside a box of -640 to 640 by -360 to 360.
  return Entity({.edges = centred({1280, 720})},
                {Quad({.name = "序列帧动画", .edges = centred({100, 100})})})
      .with<c_animation>();
}

NodeDef v_empty() { return Entity({.edges = flush}); }

}  // namespace lanchuan
