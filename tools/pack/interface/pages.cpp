// The pages of the main panel, with their captions.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "script/01_data/resources/menu_pictures.hpp"

namespace lanchuan::pack {
namespace {

constexpr Rgb well_color = deep(paint::indigo, 0.35);

void sheet(Canvas& c) { panel(c, {{}, c.size()}, 2.5, 1.5); }

void close_mark(Canvas& c) {
  // The place comes from the screen's definition, measured from the middle with y upwards; box_on
  // turns it into the sheet's own coordinates, so the mark follows that definition.
  const Box mark = box_on(c, close_mark_at({c.size().x, c.size().y}), close_mark_size);
  lacquer(c, rounded(mark, 2), paint::cinnabar);
  for (const double side : {-3.6, 3.6})
    inlay(c, {mark.centre() - Vec{side, 3.6}, mark.centre() + Vec{side, 3.6}}, 1.6, paint::white);
}

// Dark, for figures in white.
void well(Canvas& c, const Box& box) { silk(c, box, well_color); }

// Light, for what stands on it in black.
void recess(Canvas& c, const Box& box) {
  paper_sheet(c, rounded(box, 2), mix(paint::paper, paint::silk, 0.55));
  inlay(c, closed(rounded(box, 2)), 0.5);
}

void heroine_page(Canvas& c) {
  using namespace role_page;
  sheet(c);
  lacquer(c, notched(box_on(c, {-43, name_y}, {94, 25}), 3), deep(paint::cinnabar, 0.45));
  for (const auto& [name, left, right, y, maximum] : figures) {
    // The well is centred between the two edges and one unit wider on each side: 10 and 50 give a
    // middle of 30 and a width of 42.
    const Box figure = box_on(c, {(left + right) / 2, y}, {right - left + 2, 19});
    well(c, figure);
    write(c, name, {figure.low.x - 17.5, figure.centre().y}, {.size = 15}, deep(paint::umber, 0.3));
    if (!maximum.empty())
      inlay(c, {figure.centre() + Vec{2.5, -6}, figure.centre() + Vec{-2.5, 6}}, 1, paint::silk);
  }
  close_mark(c);
  c.grain();
}

void styles_page(Canvas& c) {
  using namespace style_page;
  sheet(c);
  for (int index = 0; const std::string_view tab : tabs) {
    // Narrow enough that the close mark beside the last one covers none of it.
    const Box cell = box_on(c, tab_at(index++), tab_size);
    const Box tally{cell.low + Vec{1.4, 0.6}, cell.high - Vec{1.4, 0.6}};
    lacquer(c, notched(tally, 2.5));
    write(c, tab, tally.centre(), {.size = 17}, paint::silk);
  }
  for (int row = 0; row < 6; ++row) {
    // y is a definition's height, growing upwards, so each row subtracts. With a height of 30 and
    // a gap of 4 the centres lie 15, 49 and 83 below list_top.
    const double y = list_top - row_size.height / 2 - row * (row_size.height + row_gap);
    recess(c, box_on(c, {0, y}, row_size));
    well(c, box_on(c, {84.5, y}, {27, row_size.height}));
  }
  close_mark(c);
  c.grain();
}

void shelves(Canvas& c) {
  using namespace item_page;
  sheet(c);
  for (int cell = 0; cell < 16; ++cell) {
    // Filled row by row: cell 6 has column 6 % 4 = 2 and row 6 / 4 = 1. The row is subtracted
    // because y grows upwards here.
    const Point at{first_cell_at.x + cell % 4 * cell_pitch.width,
                   first_cell_at.y - cell / 4 * cell_pitch.height};
    // A negative inset grows the box, so a unit of the recess shows round an icon.
    recess(c, box_on(c, at, icon_size).inset(-1));
  }
  for (const double y : {head_y - 18, foot_y + 15})
    inlay(c, {place_on(c, {-114, y}), place_on(c, {114, y})});
  close_mark(c);
  c.grain();
}

void scriptures_page(Canvas& c) {
  using namespace item_page;
  // shelves() has already laid the close mark and the grain, so the captions below stay free of
  // grain and no second one is added.
  shelves(c);
  write(c, "武学秘籍", place_on(c, {0, head_y}), {.size = 22, .spacing = 4},
        deep(paint::cinnabar, 0.2));
  write(c, "点击秘籍修炼一层", place_on(c, {-52, foot_y}), {.size = 14, .hand = Hand::regular},
        paint::grey_ink);
  write(c, "学点", place_on(c, {58, foot_y}), {.size = 17}, deep(paint::umber, 0.3));
}

void slots_page(Canvas& c) {
  const Box all{{}, c.size()};
  panel(c, all, 3.5, 3);
  corner_frets(c, all.inset(11), 11, pale(paint::cinnabar, 0.25));
  for (int slot = 0; slot < 3; ++slot)
    recess(c, box_on(c, save_page::slot_at(slot), save_page::slot_size).inset(-1));
  c.grain();
}

// `way` is -1 for up.
void page_arrow(Canvas& c, double way) {
  const Vec middle = c.size() * 0.5;
  // The plate starts 4 units left of the sheet, as much as its corner radius, so both left corners
  // fall outside and the left edge is cut straight.
  lacquer(c, rounded({{-4, 0.5}, c.size() - Vec{0.5, 0.5}}, 4));
  // y grows downwards on the sheet. With way = -1 the base lies 5 below the middle and the tip 6
  // above it; 1 turns this over.
  c.fill({middle + Vec{-6, -5 * way}, middle + Vec{5, -5 * way}, middle + Vec{-0.5, 6 * way}},
         paint::gold);
  c.grain();
}

void empty_slot(Canvas& c) { cloud_curl(c, c.size() * 0.5 - Vec{3, 0}, 22, paint::ochre, 0.45); }

void layer_badge(Canvas& c, std::uint32_t layers) {
  // One numeral for each count, so `layers` must be 0 to 5; the loop in add_pages keeps to that.
  constexpr std::string_view numerals[] = {"〇", "一", "二", "三", "四", "五"};
  const Vec middle = c.size() * 0.5;
  c.fill(ellipse(middle, 7.6, 7.6), paint::silk);
  // The smaller disc leaves a silk rim of 0.7. Grey marks no layer, indigo 1 to 4, cinnabar the
  // full 5.
  c.fill(ellipse(middle, 6.9, 6.9), layers == 0  ? paint::grey_ink
                                    : layers < 5 ? paint::indigo
                                                 : paint::cinnabar);
  write(c, numerals[layers], middle, {.size = 10.5}, paint::white);
}

}  // namespace

void add_pages(Catalogue& catalogue) {
  catalogue.picture(picture::role_page, in_units(role_page::size), heroine_page);
  catalogue.picture(picture::style_page, in_units(style_page::size), styles_page);
  catalogue.picture(picture::item_page, in_units(item_page::size), shelves);
  catalogue.picture(picture::scripture_page, in_units(item_page::size), scriptures_page);
  catalogue.picture(picture::save_page, in_units(save_page::size), slots_page);

  const Vec arrow = in_units(style_page::arrow_size);
  catalogue.picture(picture::previous_page, arrow, [](Canvas& c) { page_arrow(c, -1); });
  catalogue.picture(picture::next_page, arrow, [](Canvas& c) { page_arrow(c, 1); });
  catalogue.picture(picture::empty_slot, in_units(item_page::icon_size), empty_slot);
  for (std::uint32_t layers = 0; layers <= 5; ++layers) {
    catalogue.picture(picture::layer_badge(layers), {16, 16},
                      [layers](Canvas& c) { layer_badge(c, layers); });
  }
}

}  // namespace lanchuan::pack
