// The frame-rate overlay, for developers: the game itself never opens it.
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_info.hpp"

namespace lanchuan {

// clang-format off
NodeDef v_info() {
  return Entity({.edges = centred({1280, 720}), .visible = false}, {
      Quad({.name = "信息", .edges = centred({318, 197}), .mouseEnabled = true, .img = picture::list_box}, {
          Label({.name = "FPS", .edges = centred({520, 48}, {0, 56}), .text = "FPS: ", .font = 楷体(48),
                 .align = Align::left, .style = text_style::black}),
      }),
  }).with<c_info>();
}
// clang-format on

}  // namespace lanchuan
