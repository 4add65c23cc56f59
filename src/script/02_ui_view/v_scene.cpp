// The screen on which every place is shown. It lies beneath all the others.
#include "script/01_data/events.hpp"
#include "script/01_data/map_places.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_scene.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_framelist.hpp"

namespace lanchuan {
namespace {

// A copy of a template gets a word of its own.
NodeDef sending(const NodeDef& node, std::string_view word = "模板") {
  // The node is taken by const reference and the handler goes onto the returned copy, so one
  // definition can be sent out with several words.
  return node.with<c_handle_click>(raises(event::场景_场景交互, word));
}

Edges edges_of(const MapPlace& place, double height) {
  return centred({place.width, height}, {place.x, place.y});
}

// clang-format off
NodeDef world_map() {
  // The map must be the first child, since the places and encounters are laid over it.
  NodeDefs nodes{Quad({.name = "主地图", .edges = whole_screen, .autosize = Autosize::fill,
                       .img = backdrop::主地图})};
  for (const MapPlace& place : map_places) {
    // size() counts bytes, not characters, so the limit is measured from a name of two characters
    // instead of being written as 2. In UTF-8 渡口 has 6 bytes and 主角门派 has 12, so the first is
    // spread by 2 and the second drawn closer by 2 to fit its button.
    const bool is_short = place.name.size() <= std::string_view("渡口").size();
    // The place's name is used three times: for the node, for the caption and for the word sent on
    // a click. Renaming a place therefore changes what the listener hears. 主角门派 alone starts
    // hidden.
    nodes.push_back(sending(
        PictureButton({.name = place.name, .edges = edges_of(place, map_place_height),
                       .visible = place.name != "主角门派"},
                      picture::place_button, {place.name, 楷体(36), is_short ? 2.0 : -2.0}),
        place.name));
  }
  for (const MapPlace& spot : map_encounters) {
    // Only 战斗4 is rare. The word sent is the kind of fight, not the node's name: 战斗4 sends 战斗2 and
    // every other spot sends 战斗1. The spots are square, with their width used as height.
    const bool is_rare = spot.name == "战斗4";
    nodes.push_back(sending(
        Quad({.name = spot.name, .edges = edges_of(spot, spot.width), .mouseEnabled = true,
              .img = is_rare ? frame_list::rare_encounter : frame_list::encounter}),
        is_rare ? "战斗2" : "战斗1"));
  }
  return Entity({.name = "主地图地点", .edges = whole_screen}, nodes);
}

// The bars stand 11 px apart and their captions are 12 px tall, so the outer captions lean away from
// the middle one, by a pixel a bar, to leave a gap between each two.
NodeDef gauge(std::string_view name, Color color, double caption_lean) {
  // The ground is inset by 1 px on each side, which leaves the border showing. The bar is fixed at
  // its left edge and starts at full width, so narrowing it empties it from the right. The caption
  // is 54 wide at half scale and begins at -27, so it ends just where the gauge begins.
  return Entity({.name = name, .edges = centred({status_gauge_width, 9})}, {
      Quad({.name = "边框", .edges = flush, .anchor = Anchor::fill, .color = 0x656666, .img = plain_image}),
      Quad({.name = "底色", .edges = {1, -1, 1, -1}, .anchor = Anchor::fill, .color = 0xCCCCCC,
            .img = plain_image}),
      Quad({.name = "进度条", .pivot = {0, 0.5}, .edges = {0, status_gauge_width, 1, -1},
            .anchor = Anchor::up_left_edge, .color = color, .img = picture::bar_fill}),
      TextQuad({.name = "标签", .pivot = {0, 0.5}, .edges = {-27, 27, -12 + caption_lean, 12 + caption_lean},
                .anchor = Anchor::middle_left, .scale = 0.5, .text = name, .font = 宋体(24),
                .align = Align::left, .style = text_style::black}),
  });
}

NodeDef menu_strip() {
  NodeDefs hotspots;
  for (const auto& [word, left, right] : menu_words) {
    // Left and right are measured from the strip's left edge, not from its middle, and the hotspot
    // stays 4 px clear of the top and bottom.
    hotspots.push_back(saying(
        Hotspot({.name = word, .edges = {left, right, 4, -4}, .anchor = Anchor::up_left_edge}), word));
  }
  return Quad({.name = "透明按钮", .edges = centred(menu_strip_size, {0, -52}), .img = picture::menu_strip},
              hotspots);
}

NodeDef status_bar() {
  const auto line = [](std::string_view name, double y, Font font) {
    return Label({.name = name, .pivot = {0, 0.5}, .edges = {-40, 220, y - 16, y + 16}, .font = font,
                  .align = Align::left, .wordSpace = -1, .style = text_style::black});
  };
  // The pivot and the anchor are both the top left corner, so the bar keeps 2 px from the corner
  // of the screen whatever its size. In the column of gauges, padLeft = 27 makes the room their
  // captions need to the left, and three gauges of 9 with two gaps of 2 fill its height of 31
  // exactly.
  return Quad({.name = "主界面", .pivot = {0, 1},
               .edges = {2, 2 + status_bar_size.width, -2 - status_bar_size.height, -2},
               .anchor = Anchor::top_left, .img = picture::status_bar}, {
      Quad({.name = "头像", .edges = centred(status_portrait_size, status_portrait_at), .scale = {-1, 1}}),
      line("姓名", 25, 楷体(32)),
      line("称号", 9.5, 楷体(28)),
      Layout({.name = "属性", .edges = {-40, 90, -31, 0}, .layoutMode = LayoutMode::column,
              .padLeft = 27, .spacing = 2},
             {gauge("生命", 0x6262FF, 0.5), gauge("内力", 0xFF913D, -0.5), gauge("经验", 0x8BFFFF, -1.5)}),
      menu_strip(),
  });
}

NodeDef templates() {
  // It hangs from the top of a portrait, and covers that and the name under it.
  const NodeProps frame{.name = "像框", .edges = {-34, 34, -110.5, -5.5}, .anchor = Anchor::top_centre};
  // One definition goes into both kinds of person below, the one with a framed portrait and the
  // one with an unseen button, so their names sit alike.
  const NodeDef name = Label({.name = "姓名", .edges = centred({200, 40}, {0, -46}), .font = 楷体(36),
                              .style = text_style::black});
  // The parent is hidden, so no template shows where it stands. The fighter is also hidden itself,
  // so a copy of it stays unseen until it is made visible, and its frames do not loop. The click
  // handlers here send the default word.
  return Entity({.name = "组件模板", .edges = centred({100, 100}), .visible = false}, {
      Quad({.name = "静态头像框", .edges = centred({83, 99})},
           {Quad({.name = "像框", .edges = centred({99, 115}), .img = picture::portrait_frame})}),
      Quad({.name = "交互头像框", .edges = centred({64, 90}), .autosize = Autosize::fit},
           {sending(PictureButton(frame, picture::person_frame)), name}),
      Quad({.name = "交互隐藏按钮", .edges = centred({14, 0})},
           {sending(Instance("v_button", frame)), name}),
      // A taller kind that takes the click itself. No program copies it.
      sending(Quad({.name = "交互头像框1", .pivot = {0.5, 1}, .edges = centred({70, 116}), .mouseEnabled = true,
                    .autosize = Autosize::fit},
                   {Instance("v_button", {.name = "像框", .edges = centred({72, 116})}).with<c_handle_click>()})),
      sending(PictureButton({.name = "按钮_指令", .edges = centred({76, 35})}, picture::button)),
      sending(PictureButton({.name = "按钮_跳转", .edges = centred({108, 40})}, picture::jump_button)
                  .add({Quad({.name = "图片", .edges = {-46, -6, -20, 20}})})
                  .adjust<c_button>({.audio_press = sound::按钮})),
      Quad({.name = "战斗模型", .edges = centred({100, 100}), .visible = false, .autosize = Autosize::both,
            .img = frame_list::fighters})
          .with<c_framelist>({.循环播放 = false}),
  });
}

}  // namespace

NodeDef v_scene() {
  // The order is the order of drawing: backdrop, map, status bar, buttons, effects, and last the
  // colour mask, which has to cover them all. The mask starts hidden and with alpha 0, so both
  // must change before it is seen. The two button layouts have their pivot at the bottom right, so
  // they keep their distance from that corner; four commands of 35 with gaps of 1 take 143 of the
  // column's 160.
  return Entity({.edges = whole_screen}, {
      Quad({.name = "背景图片", .edges = {0, 0, -240, 240}, .anchor = Anchor::across_middle,
            .autosize = Autosize::fill}),
      world_map(),
      status_bar(),
      Layout({.name = "跳转", .pivot = {1, 0}, .edges = {-418, -18, 6, 56}, .anchor = Anchor::bottom_right,
              .spacing = 1, .align = Align::right}),
      Layout({.name = "指令", .pivot = {1, 0}, .edges = {-88, -6, 18, 178}, .anchor = Anchor::bottom_right,
              .layoutMode = LayoutMode::column, .spacing = 1, .align = Align::bottom_left}),
      Quad({.name = "序列帧动画", .edges = centred({100, 100}), .visible = false, .autosize = Autosize::both,
            .img = frame_list::scene_effects}),
      templates(),
      Quad({.name = "颜色遮罩", .edges = flush, .anchor = Anchor::fill, .visible = false, .alpha = 0,
            .img = plain_image}),
  }).with<c_scene>();
}
// clang-format on

}  // namespace lanchuan
