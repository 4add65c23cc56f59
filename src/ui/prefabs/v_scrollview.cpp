/*
 * Builds the tree of a vertical scroll view: a hidden bar holding a track and a thumb, a mask over
 * the whole view, and a `content` node for the rows. The `c_scrollview` is attached to the root
 * last, when these children exist.
 */
#include "ui/prefabs/v_scrollview.hpp"

#include "ui/components/c_button.hpp"
#include "ui/components/c_scrollview.hpp"
#include "ui/prefabs/pictures.hpp"

namespace lanchuan {

using namespace prefab_picture;

// clang-format off
NodeDef v_scrollview() {
  // The first two edges lie 413 apart (216.389 + 196.611), the width that `content` starts with.
  // The last two edges of `content` are equal, so it has no height until something gives it one.
  return Quad({.edges = {-196.611, 216.389, -225.722, 217.278}, .mouseEnabled = true}, {
      // The bar lies outside the view, so it must come before the mask or be clipped away.
      Instance("v_empty", {.name = "slider", .pivot = {0, 0}, .edges = {0, 6, 0, 0},
                           .anchor = Anchor::up_right_edge, .visible = false}, {
          Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .img = scroll_track}),
          Instance("v_button", {.name = "按钮", .pivot = {0.5, 1}, .edges = {0, 0, -97, 0},
                                .anchor = Anchor::along_top})
              .adjust("img", {.img = scroll_thumb})
              .adjust<c_button>({.customsize = true, .img_normal = scroll_thumb,
                                 .img_hover = lit_scroll_thumb, .img_press = scroll_thumb}),
      }),
      Quad({.name = "mask", .edges = flush, .anchor = Anchor::fill, .mouseEnabled = true,
            .mask = true, .img = scroll_mask}),
      Quad({.name = "content", .pivot = {0, 1}, .edges = {0, 413, 0, 0},
            .anchor = Anchor::top_left}),
  }).with<c_scrollview>({.Horizontal = false, .Vertical = true, .Sensitivity = 10,
                         .type = c_scrollview::Type::普通版});
}
// clang-format on

}  // namespace lanchuan
