// The end of a lost game: a mourner, a verse, and the way back to the title.
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"

namespace lanchuan {

// clang-format off
NodeDef v_game_over() {
  using namespace game_over;
  NodeDefs parts{
      Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .mouseEnabled = true, .color = 0x000000,
            .img = plain_image}),
      Quad({.name = "人物", .edges = centred(mourner_size), .img = picture::mourner}),
  };
  for (const Verse& verse : verses) {
    const Point centre{verse.top.x, verse.top.y - verse.size().height / 2};
    parts.push_back(Quad({.name = verse.name, .edges = centred(verse.size(), centre), .img = verse.picture}));
  }
  parts.push_back(saying(
      PictureButton({.name = "重新开始", .edges = centred(restart_size, {-200, -196})}, picture::restart),
      "重新开始"));
  return Entity({.edges = centred({1280, 720})}, parts);
}
// clang-format on

}  // namespace lanchuan
