// The pages that the player opens in play, over a shade that takes every click beside them.
#include <fmt/core.h>

#include "script/01_data/resources/menu_pictures.hpp"
#include "script/02_ui_view/common_nodes.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/03_ui_component/c_mainpanel.hpp"
#include "script/03_ui_component/c_mainpanel_save.hpp"
#include "ui/components/c_shadow.hpp"

namespace lanchuan {
namespace {

// clang-format off
NodeDef page(std::string_view name, Size size, ResourceId picture, const NodeDefs& parts) {
  // The close mark is added after the parts, so it lies over them, and its place is worked out
  // from the page's size, so a page of another size needs no change here. The page starts hidden,
  // and the caller adds its own component to what is returned.
  return Quad({.name = name, .edges = centred(size), .visible = false, .img = picture}, parts)
      .add({Hotspot({.name = "关闭", .edges = centred(close_mark_size, close_mark_at(size))})})
      .with<c_shadow>({.阴影偏移X = 1, .阴影偏移Y = 1, .阴影透明度 = 192});
}

// A box for one line of text, given by its two ends: line(-90, 4, y) is 94 wide around x = -43.
Edges line(double left, double right, double y) { return doubled({right - left, 26}, {(left + right) / 2, y}); }

NodeDef heroine_page() {
  using namespace role_page;
  const auto rank = [](std::string_view name, double left, double right) {
    return Label({.name = name, .edges = line(left, right, sect_y), .font = 行书(36), .wordSpace = -4,
                  .style = text_style::black});
  };
  const auto number = [](std::string_view name, double left, double right, double y, Align align) {
    return Label({.name = name, .edges = line(left, right, y), .font = 楷体(36), .align = align});
  };
  NodeDefs labels{Label({.name = "姓名", .edges = line(-90, 4, name_y), .font = 行书(40)}),
                  rank("门派", -94, -4), rank("称号", -4, 94)};
  for (const auto& [name, left, right, y, maximum] : figures) {
    const double middle = (left + right) / 2;
    // A figure with a maximum shares its span with it, leaving 12 px clear in the middle. From 10
    // to 90 the middle is 50, so the figure ends at 44, aligned right, and the maximum starts at
    // 56, aligned left. An empty maximum means a lone figure, which runs to 2 px short of the
    // right end.
    labels.push_back(number(name, left, maximum.empty() ? right - 2 : middle - 6, y, Align::right));
    if (!maximum.empty()) labels.push_back(number(maximum, middle + 6, right, y, Align::left));
  }
  return page("人物界面", size, picture::role_page, labels).with<c_mainpanel_role>();
}

NodeDef styles_page() {
  using namespace style_page;
  constexpr Shadow hard{.x = 1, .alpha = 255};
  const auto arrow = [](std::string_view word, ResourceId picture, double y) {
    // The arrow stands outside the page with its inner side against the right edge: for a page 200
    // wide and an arrow of 20, x is 110 and the arrow covers 100 to 120.
    return saying(Quad({.name = word, .edges = centred(arrow_size, {(size.width + arrow_size.width) / 2, y}),
                        .mouseEnabled = true, .img = picture}), word);
  };

  NodeDefs rows;
  // Rows are numbered from 1, so their names run from 武功1 to 武功6.
  for (int row = 1; row <= 6; ++row) {
    // The name's box is 260 wide at half scale and turns on its left edge, so on the page it
    // covers 130 px, from -59 to 71, about where the level's column begins.
    rows.push_back(Entity({.name = fmt::format("武功{}", row), .edges = centred(row_size), .mouseEnabled = true}, {
        Quad({.name = "图标", .edges = {-98, -62, -18, 18}, .img = picture::empty_slot}),
        TextQuad({.name = "名称", .pivot = {0, 0.5}, .edges = {-59, 201, -32, 32}, .scale = 0.5, .shadow = hard,
                  .font = 行书(52), .align = Align::left, .wordSpace = -1, .style = text_style::black}),
        TextQuad({.name = "等级", .edges = line(70, 97, 0), .scale = 0.5, .shadow = hard, .font = 行书(52),
                  .align = Align::right}),
    }));
  }
  NodeDefs parts{arrow("上一页", picture::previous_page, 40), arrow("下一页", picture::next_page, -40),
                 Layout({.name = "列表", .edges = {-98, 98, list_top - 236, list_top},
                         .layoutMode = LayoutMode::column, .spacing = row_gap}, rows)};
  // The index gives each tab its place, so the order of the tabs is their order on the page. The
  // word carries a prefix that the node's name lacks, which keeps these tabs apart from those of
  // the items page.
  for (int index = 0; const std::string_view tab : tabs) {
    parts.push_back(saying(Hotspot({.name = tab, .edges = centred(tab_size, tab_at(index++))}),
                           fmt::format("武功_{}", tab)));
  }
  return page("武功界面", size, picture::style_page, parts).with<c_mainpanel_kungfu>();
}

// Each cell has its name under it, and then the mark.
NodeDef item_grid(const NodeDef& mark) {
  using namespace item_page;
  NodeDefs cells;
  // Sixteen cells in four columns make four rows. All of them say the same word, so only the
  // node's name, 物品1 to 物品16, tells which cell was clicked. The mark is copied into each cell,
  // after the name.
  for (int cell = 1; cell <= 16; ++cell) {
    cells.push_back(saying(
        Quad({.name = fmt::format("物品{}", cell), .edges = centred(icon_size), .mouseEnabled = true}, {
            Label({.name = "名称", .edges = doubled({160, 16}, {0, -27}), .font = 楷体(20),
                   .style = text_style::black}),
            mark,
        }), "使用物品"));
  }
  return Grid("网格", {.first_at = first_cell_at, .cell = icon_size, .pitch = cell_pitch, .columns = 4,
                      .pad_left = grid_pad_left}, cells);
}

NodeDef items_page() {
  using namespace item_page;
  // The name serves as node name and caption, and with a prefix as the word: 丹药 says 物品_丹药. At 64
  // wide and 68 apart, the tabs have gaps of 4.
  const auto tab = [](std::string_view name, double x) {
    return saying(PictureButton({.name = name, .edges = centred({64, 28}, {x, head_y})}, picture::button,
                                {name, 楷体(36), 4}), fmt::format("物品_{}", name));
  };
  // Each word gets 40 px around x. At 50 and 94 they cover 30 to 70 and 74 to 114, clear of the
  // description, which ends at 24.
  const auto take_off = [](std::string_view name, double x) {
    return saying(Label({.name = name, .edges = line(x - 20, x + 20, foot_y), .mouseEnabled = true, .text = name,
                         .font = 楷体(32), .style = text_style::blue}), fmt::format("物品_{}", name));
  };
  return page("物品界面", size, picture::item_page, {
      item_grid(Label({.name = "数量", .edges = line(0, 34, -10), .font = 楷体(28), .align = Align::right,
                       .style = text_style::red})),
      Label({.name = "说明", .edges = line(-112, 24, foot_y), .font = 楷体(30), .align = Align::left,
             .style = text_style::blue}),
      take_off("卸兵", 50), take_off("卸甲", 94),
      tab("装备", -82), tab("丹药", -14), tab("事件", 54),
  }).with<c_mainpanel_item>();
}

NodeDef scriptures_page() {
  using namespace item_page;
  // This page takes its size and grid from item_page as well, so a change there moves both pages.
  // Its cells also have the same names and the same word as those of the items page; only the page
  // above them differs.
  return page("秘籍界面", size, picture::scripture_page, {
      item_grid(Quad({.name = "层数", .edges = centred({16, 16}, {18, -10})})),
      Label({.name = "学点", .edges = line(70, 108, foot_y), .font = 楷体(40), .align = Align::right,
             .style = text_style::blue}),
  }).with<c_mainpanel_item_scripture>();
}

NodeDef slots_page() {
  using namespace save_page;
  NodeDefs parts{
      Label({.name = "标题", .edges = line(-100, 100, 105), .font = 楷体(48), .wordSpace = 8,
             .style = text_style::red}),
      PictureButton({.name = "取消", .edges = centred({76, 32}, {0, -103})}, picture::button,
                    {"取消", 楷体(40), 8}),
  };
  for (int index = 0; const char* name : {"存档一", "存档二", "存档三"}) {
    parts.push_back(Entity({.name = name, .edges = centred(slot_size, slot_at(index++)), .mouseEnabled = true}, {
        Quad({.name = "背景", .edges = flush, .anchor = Anchor::fill, .visible = false, .color = 0xC9B5C4,
              .img = plain_image}),
        Label({.name = "信息", .edges = doubled({280, 40}), .font = 楷体(36), .align = Align::top_left,
               .lineSpace = 4, .style = text_style::black}),
    }));
  }
  // Built without page(), so it has neither close mark nor shadow; the cancel button stands in the
  // place of the mark.
  return Quad({.name = "存档界面", .edges = centred(size), .visible = false, .img = picture::save_page}, parts)
      .with<c_mainpanel_save>();
}

}  // namespace

NodeDef v_mainpanel() {
  // The blocker comes first, so the pages lie over it and still get their own clicks. It starts
  // hidden like the five pages, and the root does not ask for the mouse, so with nothing open the
  // panel holds back no click.
  return Entity({.edges = whole_screen}, {
      Hotspot({.name = "透明遮挡", .edges = flush, .anchor = Anchor::fill, .visible = false}),
      heroine_page(), styles_page(), items_page(), scriptures_page(), slots_page(),
  }).with<c_mainpanel>();
}
// clang-format on

}  // namespace lanchuan
