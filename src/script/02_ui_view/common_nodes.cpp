/*
 * Builds the node definitions that the screens share, each from the caller's properties plus the
 * few that make the kind of node what it is. Where both set the same property, the one set here
 * wins. Nothing is created on the screen yet: the result is a definition that the caller can
 * extend further with `adjust` or `with`. Clicks are described by `raises`, and `saying` attaches
 * them with the interaction event.
 */
#include "script/02_ui_view/common_nodes.hpp"

#include <cmath>

#include "script/01_data/events.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_scrollview.hpp"

namespace lanchuan {

// The edges must be given at twice the size wanted, as `doubled` does, because the scale set here
// halves them.
NodeDef Label(NodeProps props, const NodeDefs& children) {
  props.scale = 0.5;
  props.shadow = text_shadow;
  return TextQuad(props, children);
}

NodeDef PictureButton(const NodeProps& props, const ButtonPictures& pictures,
                      const Caption& caption) {
  // Hover and press change the picture alone, for the caption's colour is the same in all three
  // states. `customsize` goes with the promise that the button keeps the size in `props`.
  return Instance("v_button", props)
      .adjust("text", {.edges = flush,
                       .anchor = Anchor::centre,
                       .scale = 0.5,
                       .autosize = Autosize::both,
                       .shadow = text_shadow,
                       .font = caption.font,
                       .wordSpace = caption.wordSpace})
      .adjust<c_button>({.text = caption.text,
                         .customsize = true,
                         .img_normal = pictures.normal,
                         .color_normal = caption.color,
                         .img_hover = pictures.hover,
                         .color_hover = caption.color,
                         .img_press = pictures.pressed,
                         .color_press = caption.color});
}

NodeDef Grid(std::string_view name, const Cells& cells, const NodeDefs& children) {
  const auto& [first_at, cell, pitch, columns, pad_left] = cells;
  // The cast keeps the fraction for `ceil`: 7 children in 3 columns make 3 rows, where whole
  // division would give 2 and lose the last one.
  const double rows = std::ceil(static_cast<double>(children.size()) / columns);
  // Starts from the first cell and stretches to the right and downwards. With cells of 40, a pitch
  // of 50, 3 columns and 3 rows, both sides grow by 100 to 140, and the gaps are 10.
  Edges edges = centred(cell, first_at);
  edges.left -= pad_left;
  edges.right += pitch.width * (columns - 1);
  edges.bottom -= pitch.height * (rows - 1);
  return Layout({.name = name,
                 .edges = edges,
                 .layoutMode = LayoutMode::grid,
                 .padLeft = pad_left,
                 .spacing = pitch.width - cell.width,
                 .cellX = cell.width,
                 .cellY = cell.height,
                 .lineSpace = pitch.height - cell.height},
                children);
}

NodeDef Hotspot(NodeProps props) {
  props.mouseEnabled = true;
  props.alpha = 0;
  props.img = plain_image;
  return Quad(props);
}

// The mask and the slider are laid to the list's own edges, while the content keeps the edges that
// its caller gave it. The slider comes last, over the content, and starts hidden.
NodeDef ScrollList(NodeProps props, const NodeDef& content) {
  props.mouseEnabled = true;
  // clang-format off
  return Entity(props, {
      Quad({.name = "mask", .edges = flush, .anchor = Anchor::fill, .mask = true, .img = plain_image}),
      content,
      Entity({.name = "slider", .pivot = {1, 0.5}, .edges = {-6, -2, 0, 0}, .anchor = Anchor::up_right_edge,
              .visible = false}, {
          Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .alpha = 128, .img = plain_image}),
          Quad({.name = "按钮", .pivot = {0.5, 1}, .edges = flush, .anchor = Anchor::along_top,
                .color = 0x000000, .alpha = 128, .img = plain_image}),
      }),
  }).with<c_scrollview>({.Horizontal = false, .Vertical = true, .Sensitivity = 10});
  // clang-format on
}

NodeDef saying(const NodeDef& node, std::string_view word) {
  return node.with<c_handle_click>(raises(event::通用_UI交互, word));
}

c_handle_click::Props raises(std::string_view event, std::string_view word) {
  return {.允许点击事件 = true, .事件名 = event, .事件参数一 = word};
}

}  // namespace lanchuan
