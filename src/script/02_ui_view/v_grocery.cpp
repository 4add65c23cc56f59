// The shop's list. It stands low, where it hides neither the pedlar nor a question's buttons.
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_grocery.hpp"

namespace lanchuan {
namespace {

// clang-format off
NodeDef lit_ground() {
  // Used by the rows and by the leave button alike. It has to be the first child so that the words
  // lie over it, and its alpha is already set, so showing it is enough to light it.
  return Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .visible = false, .color = highlight,
               .alpha = 128, .img = plain_image});
}

NodeDef words(std::string_view name, std::string_view text, double left, double right, double y,
              Align align = Align::left, int style = text_style::black) {
  // Callers give the left and right ends of a column, and the centre is worked out here: -142 and
  // -56 make a box 86 wide around x = -99.
  return Label({.name = name, .edges = doubled({right - left, 20}, {(left + right) / 2, y}), .text = text,
                .font = 楷体(32), .align = align, .style = style});
}

}  // namespace

NodeDef v_grocery() {
  // The root does not ask for the mouse, only the box does. The list is 300 by 88 and a row 300 by
  // 20, so with gaps of 2 four rows take 86 and a fifth has to be scrolled to. The row template is
  // a hidden sibling of the list, so it never counts as goods. The silver label is empty until it
  // is filled, and begins at -54, where its caption ends.
  return Entity({.edges = centred({1280, 720})}, {
      Quad({.name = "背景", .edges = centred({318, 197}, {0, -141}), .mouseEnabled = true,
            .img = picture::list_box}, {
          Label({.name = "品牌", .edges = doubled({280, 24}, {0, 75}), .text = "本期最新推荐商品",
                 .font = 楷体(40), .style = text_style::red}),
          Label({.name = "标题", .edges = doubled({280, 20}, {-2, 50}), .text = "名称      介绍        售价",
                 .font = 楷体(32), .align = Align::left, .wordSpace = 7.4, .style = text_style::black}),
          ScrollList({.name = "列表", .edges = {-150, 150, -52, 36}},
                     Layout({.name = "content", .pivot = {0.5, 1}, .edges = {0, 0, -88, 0},
                             .anchor = Anchor::along_top, .layoutMode = LayoutMode::column, .spacing = 2})),
          Entity({.name = "离开", .edges = centred({56, 24}, {108, -71}), .mouseEnabled = true}, {
              lit_ground(),
              Label({.name = "文本", .edges = doubled({56, 24}), .text = "离开", .font = 楷体(40),
                     .style = text_style::red}),
          }),
          words("标签", "所剩银两：", -134, -54, -71),
          words("银两", "", -54, 40, -71, Align::left, text_style::blue),
          Entity({.name = "选项模板", .edges = centred({300, 20}), .mouseEnabled = true, .visible = false}, {
              lit_ground(),
              words("名称", "名称", -142, -56, 0),
              words("介绍", "介绍", -52, 100, 0),
              words("售价", "售价", 96, 138, 0, Align::right),
          }),
      }),
  }).with<c_grocery>();
}
// clang-format on

}  // namespace lanchuan
