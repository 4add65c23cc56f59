// The dialogue box, laid out for a speaker on the left. While it shows, it takes every click.
#include "script/01_data/resources/frame_lists.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_dialogue.hpp"

namespace lanchuan {
namespace {

// clang-format off
NodeDef option_list() {
  // The box is 460 wide and 75 tall, and an option row is 460 by 23. With 2 between rows, three
  // take 73 and fit, while a fourth makes 98 and has to be scrolled to.
  return ScrollList(
      {.name = "选项组", .pivot = {0.5, 1}, .edges = {-187, 273, -59, 16}, .visible = false},
      Layout({.name = "content", .pivot = {0.5, 1}, .edges = {0, 1, -65, 0}, .anchor = Anchor::along_top,
              .layoutMode = LayoutMode::column, .spacing = 2}));
}

NodeDef option_row() {
  // The row hangs in the box beside the list, not in its content, so the hidden template takes up
  // no place among the options. Its ground is visible but has alpha 0, so lighting a row means
  // raising the alpha.
  return Entity({.name = "选项模板", .edges = centred({460, 23}), .anchor = Anchor::top_centre,
                 .mouseEnabled = true, .visible = false}, {
      Quad({.name = "背景", .edges = {0, 0, 1, -1}, .anchor = Anchor::fill, .color = highlight, .alpha = 0,
            .img = plain_image}),
      Label({.name = "文本", .pivot = {0, 0.5}, .edges = {0, 315, 0, 0}, .anchor = Anchor::up_left_edge,
             .autosize = Autosize::width, .font = 楷体(42), .align = Align::left, .style = text_style::black}),
  });
}

}  // namespace

NodeDef v_dialogue() {
  // The name and the speech are siblings of the box, placed from the middle of the screen, so
  // moving the box means moving them too. The arrow is anchored to the top left of the speech,
  // whose width changes with its text.
  return Entity({.edges = whole_screen, .mouseEnabled = true}, {
      Quad({.name = "背景", .edges = {-290, 290, -228.5, -81.5}, .mouseEnabled = true,
            .img = picture::dialogue_box}, {
          Quad({.name = "头像", .edges = {-279.5, -196.5, -36.5, 62.5}, .scale = {-1, 1}}),
          option_list(),
          option_row(),
      }),
      Label({.name = "姓名", .edges = {-226, -34, -131, -83}, .autosize = Autosize::both, .font = 楷体(48)}),
      Label({.name = "对白", .pivot = {0, 1}, .edges = {-185, 25, -295, -133}, .autosize = Autosize::width,
             .wrap = true, .font = 楷体(42), .align = Align::top_left, .lineSpace = 3,
             .style = text_style::black}, {
          Quad({.name = "等待", .edges = {892, 908, -148, -132}, .anchor = Anchor::top_left, .scale = 2,
                .img = frame_list::wait_arrow}),
      }),
  }).with<c_dialogue>();
}
// clang-format on

}  // namespace lanchuan
