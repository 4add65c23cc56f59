#include "ui/prefabs/v_scrollview.hpp"

#include "ui/components/c_button.hpp"
#include "ui/components/c_scrollview.hpp"

namespace lanchuan {
namespace {

constexpr ResourceId mask_picture{0x56060001};
constexpr ResourceId track_picture{0x5622007f};
constexpr ResourceId thumb_picture{0x56220080};
constexpr ResourceId lit_thumb_picture{0x56220081};

}  // namespace

// clang-format off
NodeDef v_scrollview() {
  return Quad({.edges = {-196.611, 216.389, -225.722, 217.278}, .mouseEnabled = true}, {
      // The bar lies outside the view, so it must come before the mask or be clipped away.
      Instance("v_empty", {.name = "slider", .pivot = {0, 0}, .edges = {0, 6, 0, 0},
                           .anchor = Anchor::up_right_edge, .visible = false}, {
          Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .img = track_picture}),
          Instance("v_button", {.name = "按钮", .pivot = {0.5, 1}, .edges = {0, 0, -97, 0},
                                .anchor = Anchor::along_top})
              .adjust("img", {.img = thumb_picture})
              .adjust<c_button>({.customsize = true, .img_normal = thumb_picture,
                                 .img_hover = lit_thumb_picture, .img_press = thumb_picture}),
      }),
      Quad({.name = "mask", .edges = flush, .anchor = Anchor::fill, .mouseEnabled = true,
            .mask = true, .img = mask_picture}),
      Quad({.name = "content", .pivot = {0, 1}, .edges = {0, 413, 0, 0},
            .anchor = Anchor::top_left}),
  }).with<c_scrollview>({.Horizontal = false, .Vertical = true, .Sensitivity = 10,
                         .type = c_scrollview::Type::普通版});
}
// clang-format on

}  // namespace lanchuan
