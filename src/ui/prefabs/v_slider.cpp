/*
 * Builds a 418 by 22 bar from a track, a fill and a handle copied from `v_button`, and then
 * attaches the `c_slider` to its root.
 */
#include "ui/prefabs/v_slider.hpp"

#include "ui/components/c_button.hpp"
#include "ui/components/c_slider.hpp"
#include "ui/prefabs/pictures.hpp"

namespace lanchuan {

using namespace prefab_picture;

// clang-format off
NodeDef v_slider() {
  // The handle's edges span 71 by 71 (-20 to 51, -1 to 70). Its scale of 0.35 brings that to about
  // 25, slightly more than the bar's height of 22.
  return Entity({.pivot = {0, 0}, .edges = {0, 418, 0, 22}, .anchor = Anchor::bottom_left,
                 .mouseEnabled = true}, {
      Quad({.name = "Background", .pivot = {0, 0}, .edges = flush, .anchor = Anchor::fill,
            .img = slider_track}),
      Quad({.name = "Fill", .pivot = {0, 0}, .edges = {9, -9, 2, -2},
            .anchor = Anchor::up_left_edge, .img = slider_fill}),
      Instance("v_button", {.name = "Handle", .pivot = {0, 0}, .edges = {-20, 51, -1, 70},
                            .anchor = Anchor::bottom_right, .scale = 0.35, .color = 0xfefeff})
          .adjust("img", {.pivot = {0, 0}, .img = slider_handle})
          .adjust<c_button>({.img_normal = slider_handle, .img_hover = lit_slider_handle,
                             .img_press = pressed_slider_handle}),
  }).with<c_slider>({.Percent = 0});
}
// clang-format on

}  // namespace lanchuan
