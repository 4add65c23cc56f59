/*
 * Lays frames out in rows on one page, paints each over a pale box under its label, and saves the
 * page as a PNG. The layout runs first, because its final extent sets the size of the cairo
 * surface that the drawing then fills. Cells hold pointers into the caller's entries, so the
 * entries must stay in place until the page is written. Layout and drawing both measure a frame
 * with the same helper, which keeps the box and the picture inside it aligned.
 */
#include "contact_sheet.hpp"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <cairo.h>

namespace lanchuan::pack {
namespace {

constexpr double page_width = 2000, gap = 6, label_height = 14;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

struct Cell {
  const SheetEntry* entry;
  const Frame* frame;
  Vec corner;  // on the page
  Area shown;  // of the entry's canvas, in real pixels
};

// Where the frame lies on its canvas, in real pixels.
Area area_of(const Frame& frame, const Made& made) {
  // The offset counts y upwards while the canvas counts it downwards, hence the sign. A frame with
  // a source rectangle takes its size from that, otherwise from the whole canvas.
  const Vec centre = (made.origin + Vec{frame.offset.x, -frame.offset.y}) * pixels_per_unit;
  const Vec size = frame.source ? Vec{1.0 * frame.source->width, 1.0 * frame.source->height}
                                : made.size * pixels_per_unit;
  const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
  const Vec low = centre - size * 0.5, high = centre + size * 0.5;
  return {whole(low.x), whole(low.y), whole(high.x), whole(high.y)};
}

// The frames of an action are all shown in the box around them, so that their motion can be seen.
Area area_of_all(const Made& made) {
  // Needs at least one frame; lay_out skips entries that have none.
  Area all = area_of(made.frames.front(), made);
  for (const Frame& frame : made.frames) {
    const Area one = area_of(frame, made);
    all = {std::min(all.left, one.left), std::min(all.top, one.top), std::max(all.right, one.right),
           std::max(all.bottom, one.bottom)};
  }
  return all;
}

std::vector<Cell> lay_out(const std::vector<SheetEntry>& entries, double zoom, Vec& page) {
  std::vector<Cell> cells;
  Vec pen{gap, label_height};
  for (const SheetEntry& entry : entries) {
    if (entry.made.frames.empty()) continue;
    const Area shown = area_of_all(entry.made);
    const Vec size = Vec{1.0 * shown.width(), 1.0 * shown.height()} * zoom;
    for (const Frame& frame : entry.made.frames) {
      const bool starts_action = entry.made.frames.size() > 1 && &frame == entry.made.frames.data();
      // A cell wider than the page still gets a place, since a row that is still empty never
      // wraps. At zoom 1, cells 480 wide start at 6, 492, 978 and 1464; a fifth would end at 2430,
      // past 2000, and opens a new row.
      if (pen.x > gap && (starts_action || pen.x + size.x > page_width)) {
        pen = {gap, std::ceil(page.y) + label_height};
      }
      cells.push_back({&entry, &frame, pen, shown});
      pen.x += std::ceil(size.x) + gap;
      page = {std::max(page.x, pen.x), std::max(page.y, pen.y + size.y + gap)};
    }
  }
  return cells;
}

void draw(cairo_t* cairo, const Cell& cell, cairo_surface_t* picture, double zoom) {
  cairo_save(cairo);
  cairo_translate(cairo, cell.corner.x, cell.corner.y);
  cairo_set_source_rgb(cairo, 1, 1, 1);
  cairo_move_to(cairo, 0, -3);
  cairo_show_text(cairo, cell.entry->label.c_str());
  // The text leaves a current point behind, which must not leak into the next shape. The label is
  // drawn before the scaling, so its size does not depend on the zoom.
  cairo_new_path(cairo);

  cairo_scale(cairo, zoom, zoom);
  // Darker than paper and lighter than ink, so that both show on it.
  cairo_set_source_rgb(cairo, 0.78, 0.75, 0.67);
  cairo_rectangle(cairo, 0, 0, cell.shown.width(), cell.shown.height());
  cairo_fill(cairo);

  const Area area = area_of(*cell.frame, cell.entry->made);
  const PixelRect source = cell.frame->source.value_or(PixelRect());
  cairo_translate(cairo, area.left - cell.shown.left, area.top - cell.shown.top);
  // Shifting the picture by the source corner brings this frame's part to the origin, and the
  // rectangle below keeps its neighbours on the sheet out.
  cairo_set_source_surface(cairo, picture, -source.x, -source.y);
  cairo_rectangle(cairo, 0, 0, area.width(), area.height());
  cairo_fill(cairo);
  cairo_restore(cairo);
}

}  // namespace

void write_contact_sheet(const std::vector<SheetEntry>& entries,
                         const std::filesystem::path& folder, double zoom,
                         const std::filesystem::path& file) {
  Vec size{1, 1};
  const std::vector<Cell> cells = lay_out(entries, zoom, size);
  const Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(size.x),
                                                static_cast<int>(size.y)),
                     cairo_surface_destroy);
  cairo_t* cairo = cairo_create(page.get());
  cairo_set_source_rgb(cairo, 0.25, 0.24, 0.23);
  cairo_paint(cairo);
  cairo_set_font_size(cairo, label_height - 2);

  Surface picture(nullptr, cairo_surface_destroy);
  for (const Cell& cell : cells) {
    // All frames of an entry are cut from the picture of its first one. This relies on lay_out
    // keeping an entry's cells together and in order.
    if (cell.frame == cell.entry->made.frames.data()) {
      picture.reset(
          cairo_image_surface_create_from_png(file_for(folder, cell.frame->picture).c_str()));
    }
    draw(cairo, cell, picture.get(), zoom);
  }
  cairo_destroy(cairo);
  if (cairo_surface_write_to_png(page.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace lanchuan::pack
