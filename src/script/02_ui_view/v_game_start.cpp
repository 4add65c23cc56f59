// The title with its menu, and over it the panel on which the heroine is made.
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_game_start.hpp"

namespace lanchuan {
namespace {

using namespace start_menu;

// The literals join into one string, so each entry but the last must end in its own [br], or the
// next would run on in the same line. Breaks inside an entry are set by hand, with five spaces to
// indent the line that follows; a change of font or of the label's width calls for new ones.
constexpr std::string_view attribute_help =
    "[03]生命[02] 主角受到伤害时，[br]     生命减少。生命[br]     为0时，战败。[br]"
    "[03]内力[02] 拥有足够的内力[br]     才能使用更具威[br]     力的招式。[br]"
    "[03]力道[02] 影响普通攻击造[br]     成的伤害。[br]"
    "[03]护体[02] 影响受伤害程度[br]"
    "[03]身法[02] 影响出招速度。[br]"
    "[03]医疗[02] 用以治病、救人。[br]"
    "[03]用毒[02] 影响使毒效果。[br]"
    "[03]解毒[02] 影响解毒效果。[br]"
    "[03]拳掌[02] 拳掌类的功力。[br]"
    "[03]御剑[02] 兵器类的功力。[br]"
    "[03]暗器[02] 使暗器的功力。[br]"
    "[03]悟性[02] 影响主角修炼武[br]     功的效率。";

// clang-format off
NodeDef menu() {
  NodeDefs buttons;
  for (const std::string_view word : words) {
    // The count of buttons made so far is the index of this word, 0 for the first and 1 for the
    // second, so it must be read before the button is pushed. The order of the words therefore has
    // to match that of their pictures.
    const ButtonPictures pictures = word_pictures(static_cast<std::uint32_t>(buttons.size()));
    buttons.push_back(saying(PictureButton({.name = word, .edges = centred(word_size)}, pictures), word));
  }
  // The row shares its centre, {0, -120}, with the scroll drawn behind it in v_game_start, so the
  // two have to be moved together.
  return Layout({.name = "菜单", .edges = centred({196, word_size.height}, {0, -120}), .spacing = 4}, buttons);
}

NodeDef name_input(std::string_view name, Point at) {
  // A label becomes a field to type in by not being read-only, and it needs the mouse so that it
  // can be clicked.
  return Label({.name = name, .edges = doubled(name_field, at), .mouseEnabled = true, .readOnly = false,
                .font = 楷体(48), .style = text_style::black});
}

NodeDef values() {
  NodeDefs labels;
  for (const std::string_view attribute : attributes) {
    // Labels are pushed in the order of the attributes, and the grid places them by that order
    // alone: an attribute put in the middle shifts all those after it.
    labels.push_back(Label({.name = attribute, .edges = doubled(value_size), .text = "50", .font = 楷体(42),
                            .style = text_style::black}));
  }
  return Grid("属性", {.first_at = first_value_at, .cell = value_size, .pitch = value_pitch, .columns = 2},
              labels);
}

NodeDef portrait_chooser() {
  // The portrait is 62 by 74 in an entry of 67 by 80, so the ground, when shown, stays visible as
  // a rim of about 3 px around it. The entry's size must equal cellX and cellY below.
  const NodeDef entry = Entity({.edges = centred({67, 80}), .mouseEnabled = true}, {
      Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .visible = false, .color = highlight,
            .img = plain_image}),
      Quad({.name = "头像", .edges = centred({62, 74}), .scale = {-1, 1}}),
  });
  // The list is 430 wide and 255 tall. Six cells with gaps of 4 take 422 of the width, and three
  // rows with gaps of 5 take 250 of the height, so the portraits after the eighteenth are reached
  // by scrolling.
  return Quad({.name = "头像列表", .edges = centred({450, 300}), .mouseEnabled = true, .visible = false,
               .img = picture::list_box}, {
      Label({.name = "标题", .edges = doubled({200, 28}, {0, 129}), .text = "自选头像", .font = 楷体(44),
             .style = text_style::red}),
      ScrollList({.name = "列表", .edges = {-213, 217, -142, 113}},
                 Layout({.name = "content", .pivot = {0.5, 1}, .edges = {0, 0, -80, 0},
                         .anchor = Anchor::along_top, .layoutMode = LayoutMode::grid, .spacing = 4,
                         .cellX = 67, .cellY = 80, .lineSpace = 5}, {entry})),
  });
}

NodeDef creation_panel() {
  // The chooser comes last so that it covers the rest of the panel when it opens. The frame is 16
  // larger than the portrait each way, which leaves a border of 8 px, and it is flipped a second
  // time inside the flipped portrait, so it comes out the right way round.
  return Quad({.name = "调整属性", .edges = whole_screen, .mouseEnabled = true, .visible = false,
               .img = picture::creation_panel}, {
      name_input("姓名_姓", surname_at),
      name_input("姓名_名", given_name_at),
      Quad({.name = "头像", .edges = centred({83, 99}, {-208, 58}), .scale = {-1, 1}, .img = portrait::主角},
           {Quad({.name = "像框", .edges = centred({99, 115}), .scale = {-1, 1}, .img = picture::portrait_frame})}),
      values(),
      Label({.name = "属性介绍", .edges = doubled({180, 364}, {198, 24}), .text = attribute_help, .wrap = true,
             .font = 楷体(32), .align = Align::top_left, .lineSpace = 8}),
      PictureButton({.name = "选择头像", .edges = centred({99, 32}, {-208, -24})}, picture::button,
                    {"选择头像", 楷体(38)}),
      saying(PictureButton({.name = "随机属性", .edges = centred({72, 32}, {-26, -126})}, picture::seal_button,
                           {"随机", 楷体(40), 6, 0xFFFFFF}), "随机属性"),
      PictureButton({.name = "确定属性", .edges = centred({96, 38}, {200, -190})}, picture::button,
                    {"确定", 楷体(48), 8}),
      portrait_chooser(),
  });
}

}  // namespace

NodeDef v_game_start() {
  // Later children lie over earlier ones: the words of the menu must follow the scroll, and the
  // creation panel must follow everything it covers. Both clouds use one picture, mirrored for the
  // right-hand one. The 100 by 100 of the title and the scroll is only a starting size, since both
  // autosize to their frames.
  return Entity({.edges = whole_screen}, {
      // Keeps the clouds off the black margins.
      Quad({.name = "mask", .edges = whole_screen, .mask = true, .img = plain_image}),
      Quad({.name = "背景", .edges = whole_screen, .mouseEnabled = true, .img = picture::title_scene}),
      Quad({.name = "云左", .edges = centred(cloud_size, {-700, 10}), .img = picture::cloud_band}),
      Quad({.name = "云右", .edges = centred(cloud_size, {900, 170}), .scale = {-1, 1}, .img = picture::cloud_band}),
      Quad({.name = "标题", .edges = centred({100, 100}, {0, 130}), .autosize = Autosize::both,
            .img = frame_list::title}),
      Quad({.name = "副标题", .edges = centred(subtitle_size, {105, 48}), .img = picture::subtitle}),
      Quad({.name = "目录", .edges = centred({100, 100}, {0, -120}), .autosize = Autosize::both,
            .img = frame_list::menu_scroll}),
      menu(),
      creation_panel(),
  }).with<c_game_start>();
}
// clang-format on

}  // namespace lanchuan
