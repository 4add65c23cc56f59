#include "ui/prefabs/v_slider.hpp"

#include "ui/components/c_button.hpp"
#include "ui/components/c_slider.hpp"

namespace lanchuan {
namespace {

constexpr ResourceId track_picture{0x5625000a};
constexpr ResourceId fill_picture{0x5625000b};
constexpr ResourceId pressed_handle_picture{0x56280017};
constexpr ResourceId handle_picture{0x56280018};
constexpr ResourceId lit_handle_picture{0x56280019};

}  // namespace

// clang-format off
NodeDef v_slider() {
  return Entity({.pivot = {0, 0}, .edges = {0, 418, 0, 22}, .anchor = Anchor::bottom_left,
                 .mouseEnabled = true}, {
      Quad({.name = "Background", .pivot = {0, 0}, .edges = flush, .anchor = Anchor::fill,
            .img = track_picture}),
      Quad({.name = "Fill", .pivot = {0, 0}, .edges = {9, -9, 2, -2},
            .anchor = Anchor::up_left_edge, .img = fill_picture}),
      Instance("v_button", {.name = "Handle", .pivot = {0, 0}, .edges = {-20, 51, -1, 70},
                            .anchor = Anchor::bottom_right, .scale = 0.35, .color = 0xfefeff})
          .adjust("img", {.pivot = {0, 0}, .img = handle_picture})
          .adjust<c_button>({.img_normal = handle_picture, .img_hover = lit_handle_picture,
                             .img_press = pressed_handle_picture}),
  }).with<c_slider>({.Percent = 0});
}
// clang-format on

}  // namespace lanchuan
