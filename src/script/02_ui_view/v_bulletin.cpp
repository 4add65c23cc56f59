// The announcement: a web page in a frame, over the start menu.
#include "script/01_data/events.hpp"
#include "script/01_data/resources/announcement_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_bulletin.hpp"

namespace lanchuan {

// clang-format off
NodeDef v_bulletin() {
  return Entity({.edges = whole_screen}, {
      // It takes the pointer, or a click would reach the start menu's buttons beneath.
      Quad({.name = "背景", .edges = whole_screen, .mouseEnabled = true, .img = picture::announcement_board}),
      Quad({.name = "网页", .edges = announcement_page_edges, .img = plain_image}),
      PictureButton({.name = "离开", .edges = {154, 230, -209.5, -174.5}}, picture::button, {"离开", 楷体(48), 8})
          .with<c_handle_click>(raises(event::通用_UI交互, "关闭公告")),
  }).with<c_bulletin>({.网址 = bulletin_address("/pvk/tarnel/")});
}
// clang-format on

}  // namespace lanchuan
