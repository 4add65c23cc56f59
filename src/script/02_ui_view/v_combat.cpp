// The screen on which every battle is fought: the battlefield with the two fighters, their status
// panels and the opponent's gauge along the top, and the heroine's control panel in the lower left.
#include <fmt/core.h>

#include "script/01_data/events.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/combat_pictures.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/01_data/resources/moves.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_combat.hpp"
#include "ui/components/c_bmpfont.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_framelist.hpp"
#include "ui/components/c_layout_h.hpp"

namespace lanchuan {
namespace {

using namespace combat_layout;

// The fighters and effects autosize to their frames, so for them it is the centre that matters.
// The two nodes for damage keep this size.
constexpr Size sprite_size{100, 100};
// Each figure stands behind its sprite's centre, and faces the other.
constexpr Point opponent_sprite{opponent_stands_at.x + figure_stands_back, opponent_stands_at.y};
// The signs differ because the two face each other: the sprite's centre lies to the right of the
// opponent's footing and to the left of hers.
constexpr Point heroine_sprite{heroine_stands_at.x - figure_stands_back, heroine_stands_at.y};

// The panel's children are placed from its centre; the layout gives places on the screen.
constexpr Point panel_centre{-300 + panel_size.width / 2, -240 + panel_size.height / 2};
// Were the panel 400 by 100, its centre would be (-100, -190), and the place (-90, -200) on the
// screen would become (10, -10) on the panel.
constexpr Point on_panel(Point at) { return {at.x - panel_centre.x, at.y - panel_centre.y}; }

// A bar that grows rightwards from its left end, from 0 up to `length`.
Edges growing_from_left(Point centre, double length, double height, double scale, double width) {
  // `length` and `width` are measured before scaling, so the node needs its pivot at the left end
  // and the same horizontal scale. With the centre at 100, a length of 80 and a scale of 0.5, the
  // left end is 80; a full width of 80 is then drawn from 80 to 120. The height is not scaled.
  const double left = centre.x - length * scale / 2;
  return {left, left + width, centre.y - height / 2, centre.y + height / 2};
}

// Like `raises`, but the argument may be any value or none, and a control can start with its
// clicks switched off until something enables them.
c_handle_click::Props forwards(std::string_view event, Value first = {}, bool enabled = true) {
  return {.允许点击事件 = enabled, .事件名 = event, .事件参数一 = std::move(first)};
}

// clang-format off
NodeDef round_control(std::string_view name, Point at, const picture::CombatButton& looks,
                     const c_handle_click::Props& click) {
  // Hovering keeps the normal picture. The place is given on the screen and converted here, so
  // callers must not pass it through `on_panel` themselves.
  return Instance("v_button", {.name = name, .edges = centred(round_button, on_panel(at))})
      .adjust<c_button>({.customsize = true, .img_normal = looks.normal, .img_hover = looks.normal,
                         .img_press = looks.pressed, .img_disable = looks.disabled})
      .with<c_handle_click>(click);
}

// Ink with a pale edge reads on either bar and on the pale trough that a spent bar leaves. The
// figures take the life bar's tint, which leaves them dark, and the tint is light enough for them.
constexpr Shadow figure_shadow{.x = 1, .y = -1, .alpha = 170, .style = no_tint};
constexpr Color life_tint = 0x8C8CFF;

// The bar and, over its whole length, its figures. The heroine's panel is mirrored, and so must
// its figures be, to read the right way round.
NodeDef bar(std::string_view name, ResourceId picture, double y, Color tint, double text_scale) {
  // The pivot at the left end holds that end still while the width changes. The figures hang from
  // the same end, so they stay put as the bar shortens. Their box is twice the bar's length
  // because it is drawn at half scale: for a length of 100 it runs from -50 to 150, which shrinks
  // about its centre at 50 to 0 to 100.
  return Quad({.name = name, .pivot = {0, 0.5}, .edges = {-bar_length / 2, bar_length / 2, y - bar_height / 2,
               y + bar_height / 2}, .color = tint, .img = picture}, {
      TextQuad({.name = "数值", .edges = {bar_length / 2 - bar_length, bar_length / 2 + bar_length, -22, 22},
                .anchor = Anchor::middle_left, .scale = {text_scale, 0.5}, .shadow = figure_shadow,
                .text = "9999/9999", .font = 宋体(30), .wordSpace = -2, .style = text_style::black}),
  });
}

// One panel serves both fighters. The children have the same names in each, so a lookup has to
// start from the panel.
NodeDef status_panel(std::string_view name, Point at, bool mirrored, ResourceId portrait) {
  // Turning the whole plate turns its children too. The figures get a scale of -0.5, which the
  // plate's -1 makes 0.5 again. The portrait is turned in either case, so it shows mirrored on the
  // opponent's panel and as drawn on the heroine's. The bars are not turned back, and hers
  // therefore empty in the opposite direction.
  const double flip = mirrored ? -1 : 1;
  return Quad({.name = name, .edges = centred(plate_size, at), .scale = {flip, 1}, .img = picture::status_plate}, {
      Quad({.name = "头像", .edges = centred(portrait_size, portrait_at), .scale = {-1, 1}, .img = portrait}),
      Quad({.name = "背景", .edges = centred(bars_holder_size, bars_at), .scale = bars_scale,
            .img = picture::bars_holder}, {
          bar("生命条", picture::bar_fill, life_bar_y, life_tint, 0.5 * flip),
          bar("内力条", picture::force_bar, force_bar_y, no_tint, 0.5 * flip),
      }),
  }).with<c_combat_role_status>();
}

NodeDef battleground() {
  // Hidden sprites still have their place in the tree, so an effect needs only its frames and its
  // visibility set when a blow is struck.
  const auto sprite = [](std::string_view name, Point at, ResourceId frames, bool visible = true) {
    return Quad({.name = name, .edges = centred(sprite_size, at), .visible = visible, .autosize = Autosize::both,
                 .img = frames});
  };
  // An effect or a damage figure is named after the one who strikes but placed on the one who is
  // struck: 对手特效 and 对手伤害 sit at the heroine's sprite. The effects follow the fighters in the list
  // so as to lie over them. The edges need the prefix `combat_layout::` because the backdrops live
  // in a scope that is also called `battlefield`.
  return Quad({.name = "战场", .edges = combat_layout::battlefield, .img = battlefield::郊野}, {
      sprite("对手", opponent_sprite, frame_list::fighters),
      sprite("我方", heroine_sprite, frame_list::fighters),
      sprite("对手特效", heroine_sprite, frame_list::effects, false)
          .with<c_framelist>({.循环播放 = false}),
      sprite("我方特效", opponent_sprite, frame_list::effects, false).with<c_framelist>(),
      Entity({.name = "对手伤害", .edges = centred(sprite_size, heroine_sprite)}),
      Entity({.name = "我方伤害", .edges = centred(sprite_size, opponent_sprite)}),
  });
}

// One button for each entry of `style_page::tabs`. The index, from 0, picks the pictures; the word
// itself goes into the node's name and the event, so renaming a tab changes both.
NodeDef style_tabs() {
  NodeDefs tabs;
  for (int index = 0; const std::string_view tab : style_page::tabs) {
    // The toggled picture is the pressed one, so a tab that is toggled on keeps looking pressed.
    tabs.push_back(Instance("v_button", {.name = fmt::format("按钮_{}", tab), .edges = centred(tab_size)})
        .adjust<c_button>({.customsize = true, .img_normal = picture::style_tab(index),
                           .img_hover = picture::style_tab(index), .img_press = picture::style_tab_pressed(index),
                           .img_toggle = picture::style_tab_pressed(index)})
        .with<c_handle_click>(forwards(event::战斗_操作面板_切换武功类型, tab)));
    ++index;
  }
  // Five tabs and the four gaps between them: 30 wide and 2 apart, they take 158. The counts are
  // written out, so they must be changed along with `style_page::tabs`.
  const double width = 5 * tab_size.width + 4 * tab_spacing;
  return Layout({.name = "切换武功类型", .edges = centred({width, tab_size.height}, on_panel(tabs_at)),
                 .spacing = tab_spacing}, tabs);
}

// The slots are numbered from 1, in the node's name and in the text that the click sends. They
// start with clicks off, and 0 is left to the basic attack.
NodeDef art_slots() {
  NodeDefs slots;
  for (int slot = 1; slot <= 6; ++slot) {
    // The count hangs from the slot's bottom right corner, which is also its pivot, so its 44 by
    // 28 box is drawn as 22 by 14 without leaving that corner.
    slots.push_back(Quad({.name = fmt::format("武功{}", slot), .edges = centred(slot_size), .mouseEnabled = true,
                          .img = picture::empty_slot}, {
        Label({.name = "数量", .pivot = {1, 0}, .edges = {-44, 0, 0, 28}, .anchor = Anchor::bottom_right,
               .visible = false, .font = 宋体(24), .align = Align::bottom_right}),
    }).with<c_handle_click>(forwards(event::战斗_操作面板_选择武功, std::to_string(slot), false)));
  }
  // Six slots and five gaps, to match the loop above: slots of 32 set 4 apart take 212.
  const double width = 6 * slot_size.width + 5 * slot_spacing;
  return Layout({.name = "选择武功", .edges = centred({width, slot_size.height}, on_panel(slots_at)),
                 .spacing = slot_spacing}, slots);
}

NodeDef control_panel() {
  // The arrows send the page to show, "1" or "2", not a step, so a second click on the same arrow
  // asks for the same page again.
  const auto page_arrow = [](std::string_view name, Point at, ResourceId picture, std::string_view page) {
    return Quad({.name = name, .edges = centred(page_button, on_panel(at)), .mouseEnabled = true, .img = picture})
        .with<c_handle_click>(forwards(event::战斗_操作面板_翻页, page));
  };
  // The text keeps off the box's frame, as in every other box; three lines of 12 px still fit.
  constexpr double inset_x = 6, inset_top = 3;
  // The tooltip's place is given on the screen, so it is moved to the panel's centre and then
  // inset. The text node below doubles these edges about their centre, since it is drawn at half
  // scale: 10 to 50 becomes -10 to 70, which is drawn from 10 to 50.
  const Edges tip{tooltip.left - panel_centre.x + inset_x, tooltip.right - panel_centre.x - inset_x,
                  tooltip.bottom - panel_centre.y, tooltip.top - panel_centre.y - inset_top};
  // The panel sits in the lower left corner of the 600 by 480 screen, at (-300, -240). Its gauge
  // starts with no width. The attack button shares the event of the art slots, with "0" for the
  // basic attack, and like them starts with clicks off. The switch button shares the event of the
  // tabs, with 物品 as its word.
  return Quad({.name = "操作面板", .pivot = {0, 0},
               .edges = {-300, -300 + panel_size.width, -240, -240 + panel_size.height},
               .img = picture::control_panel}, {
      page_arrow("上一页", previous_page_at, picture::previous_page, "1"),
      page_arrow("下一页", next_page_at, picture::next_page, "2"),
      Quad({.name = "气槽", .pivot = {0, 0.5},
            .edges = growing_from_left(on_panel(charge_at), charge_length, charge_height, charge_scale, 0),
            .scale = {charge_scale, 1}, .img = picture::charge_fill}),
      round_control("按钮_查看属性", view_attributes_at, picture::view_attributes,
                   forwards(event::战斗_操作面板_查看属性)),
      round_control("按钮_逃跑", escape_at, picture::escape, forwards(event::战斗_操作面板_逃跑)),
      round_control("按钮_切换", switch_at, picture::switch_to_items,
                   forwards(event::战斗_操作面板_切换武功类型, "物品")),
      round_control("按钮_攻击", attack_at, picture::attack, forwards(event::战斗_操作面板_选择武功, "0", false)),
      style_tabs(),
      art_slots(),
      TextQuad({.name = "武功属性", .edges = {2 * tip.left - tip.centre().x, 2 * tip.right - tip.centre().x,
                                           2 * tip.bottom - tip.centre().y, 2 * tip.top - tip.centre().y},
                .visible = false, .scale = 0.5, .text = "武功 Lv1(0.0%)[br]耗内: 0     耗气: 0[br]威力: 0",
                .font = 楷体(24), .align = Align::top_left, .lineSpace = 2, .style = text_style::black}),
  }).with<c_combat_cpanel>();
}

// Starts hidden. The text covers 370 by 76 of the 420 by 110 box, which leaves 25 at either side
// and 17 above and below. The arrow reaches 8 past the right edge and 10 below the bottom one, and
// its pivot keeps that corner in place whatever size its frames have.
NodeDef dialogue_box() {
  constexpr Size box{420, 110};
  // High, where it hides the least of the fighters and none of the controls.
  return Quad({.name = "战斗对话", .edges = centred(box, {0, 84}), .visible = false,
               .img = picture::battle_dialogue_box}, {
      TextQuad({.name = "文本", .edges = doubled({370, 76}), .scale = 0.5, .text = "……", .wrap = true,
                .font = 楷体(36), .align = Align::top_left, .lineSpace = 6, .style = text_style::red}),
      Quad({.name = "等待", .pivot = {1, 0}, .edges = {-32, -10, 8, 30}, .anchor = Anchor::bottom_right,
            .autosize = Autosize::both, .img = frame_list::wait_arrow}),
  });
}
// clang-format on

}  // namespace

// clang-format off
// Black, so that the first battle fades in as every later one does.
NodeDef v_combat() {
  // Later children lie over earlier ones: the gauge's frame covers its fill, and the dialogue
  // covers the fighters and panels. Two nodes are called 气槽, the opponent's directly under this
  // root and the heroine's inside 操作面板, so look each up through its parent. Her status panel takes
  // the opponent's place with x negated, which keeps the two symmetrical. The banner, damage
  // number, dialogue, circle and result all start hidden. The root takes the pointer, so clicks
  // between the controls do not fall through to whatever is beneath.
  return Entity({.edges = centred(screen), .mouseEnabled = true, .color = 0x000000}, {
      Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .color = 0x000000, .img = plain_image}),
      battleground(),
      status_panel("对手状态", plate_at, false, portrait::母亲),
      Quad({.name = "气槽", .pivot = {0, 0.5},
            .edges = growing_from_left(enemy_gauge_at, enemy_gauge_length, enemy_gauge_height, enemy_gauge_scale, 0),
            .scale = {enemy_gauge_scale, 1}, .color = 0x0000FF, .img = plain_image}),
      Quad({.name = "气槽底板", .edges = centred(gauge_frame_size, enemy_gauge_at), .scale = {enemy_gauge_scale, 1},
            .img = picture::gauge_frame}),
      status_panel("我方状态", {-plate_at.x, plate_at.y}, true, portrait::主角),
      TextQuad({.name = "武功名称", .edges = doubled(banner_size, banner_at), .visible = false, .scale = 0.5,
                .text = "武功", .img = picture::art_banner, .font = 行书(56), .wordSpace = 4,
                .style = text_style::red}),
      control_panel(),
      Instance("v_bmpfont", {.name = "伤害数值", .visible = false, .color = 0x0000FF})
          .adjust<c_layout_h>({.alignment_h = AlignmentH::左})
          .adjust<c_bmpfont>({.text = "-666"}),
      dialogue_box(),
      Quad({.name = "圆圈", .edges = centred({48, 48}), .visible = false, .color = 0x0000FF,
            .img = picture::highlight_circle}),
      Quad({.name = "战斗结果", .edges = centred({100, 100}), .visible = false, .autosize = Autosize::both,
            .img = frame_list::scene_effects}),
  }).with<c_combat>();
}
// clang-format on

}  // namespace lanchuan
