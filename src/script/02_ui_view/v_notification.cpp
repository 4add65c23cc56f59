// Tips, questions, the input box, captions and floating texts. With all of them hidden it lets
// every click through.
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_notification.hpp"

namespace lanchuan {
namespace {

constexpr Color black = 0x000000;
constexpr Edges box_edges = centred({389, 134});

// clang-format off
NodeDef title() {
  return Label({.name = "标题", .edges = {-320, 320, 3, 51}, .font = 楷体(40), .style = text_style::red});
}

NodeDef confirm_button(const NodeProps& props) {
  return PictureButton(props, picture::button, {"确定", 楷体(36), 8});
}

NodeDef tip_box() {
  return Quad({.name = "提示框", .edges = box_edges, .img = picture::tip_box}, {
      Hotspot({.name = "透明遮挡", .edges = whole_screen}),
      title(),
      Label({.name = "提示", .edges = {-320, 320, -100, 100}, .font = 楷体(48), .style = text_style::black}),
      Quad({.name = "等待", .edges = {164, 180, -48, -32}, .img = frame_list::wait_arrow}),
      Layout({.name = "按钮组", .edges = {-160, 160, -50, -18}, .spacing = 4, .align = Align::centre}),
  });
}

NodeDef input_box() {
  return Quad({.name = "输入框", .edges = box_edges, .visible = false, .img = picture::tip_box}, {
      title(),
      Quad({.name = "边框", .edges = {-146, 50, -26, 2}, .color = black, .img = plain_image}),
      Label({.name = "输入", .edges = {-240, 144, -36, 12}, .mouseEnabled = true, .img = plain_image,
             .readOnly = false, .font = 楷体(48), .align = Align::left, .alignOffset = 4,
             .style = text_style::black}),
      confirm_button({.name = "确定", .edges = {81, 145, -24, 0}}),
  });
}

// The text rises from behind the two strips at the bottom.
NodeDef caption() {
  return Entity({.name = "全屏字幕", .edges = flush, .anchor = Anchor::fill, .visible = false}, {
      Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .mouseEnabled = true, .color = black,
            .img = plain_image}),
      Label({.name = "文本", .pivot = {0.5, 1}, .edges = {-480, 480, -328, 200}, .autosize = Autosize::height,
             .wrap = true, .font = 楷体(48), .align = Align::top_left}, {
          Quad({.name = "等待", .edges = {-16, 0, 8, 24}, .anchor = Anchor::bottom_right,
                .img = frame_list::wait_arrow}),
      }),
      Quad({.name = "遮罩", .pivot = {0.5, 0}, .edges = {0, 0, 32, 160}, .anchor = Anchor::along_bottom,
            .img = picture::caption_fade}),
      Quad({.name = "遮罩2", .pivot = {0.5, 0}, .edges = {0, 0, 0, 32}, .anchor = Anchor::along_bottom,
            .color = black, .img = plain_image}),
  });
}

NodeDef corner(std::string_view name, Point at) { return Entity({.name = name, .edges = centred({100, 100}, at)}); }

}  // namespace

NodeDef v_notification() {
  return Entity({.edges = whole_screen}, {
      // A question can come while the input box waits, as when she quits from the status bar:
      // it must stand above the box, whose own buttons its blocker then keeps from her.
      input_box(),
      tip_box(),
      caption(),
      confirm_button({.name = "按钮模板", .edges = {-32, 32, -48, -24}, .visible = false}),
      Label({.name = "飘字", .edges = {-256, 256, -132, -68}, .color = 0x0000FF, .font = 隶书(48)}),
      corner("右下", {172, -140}),
      corner("右上", {172, 140}),
      corner("左上", {-172, 140}),
      corner("左下", {-172, -140}),
      Quad({.name = "等级上升", .edges = {-60, 60, -168.5, -131.5}, .img = picture::level_up}),
  }).with<c_notification>();
}
// clang-format on

}  // namespace lanchuan
