#include "platform/render/page_painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/web/web_views.hpp"

namespace lanchuan {
namespace {

constexpr int page_face = 0;
// In real pixels. Larger text is magnified from this.
constexpr double largest_glyph = 320;
// In ems.
constexpr double bold_growth = 0.016, italic_lean = 0.2;

// In a frame whose origin is the page's top left corner, with y upwards as everywhere else.
Edges edges_of(const PageRect& box) { return {box.x, box.right(), -box.bottom(), -box.y}; }

Edges scroll_thumb(const WebView& view) {
  const Edges frame = view.rect();
  const double track = frame.height() - 4, page = view.page().height;
  const double length = std::max(16.0, track * frame.height() / page);
  const double top = frame.top - 2 - (track - length) * view.scroll() / (page - frame.height());
  return {frame.right - 5, frame.right - 2, top - length, top};
}

}  // namespace

void PagePainter::paint(Engine& engine, const Pen& pen) {
  std::erase_if(pictures_, [](const auto& keyed) { return keyed.first.expired(); });
  for (const auto& [handle, view] : engine.web_views().all()) {
    if (view.visible()) paint_view(view, engine.fonts(), pen);
  }
}

void PagePainter::paint_view(const WebView& view, Fonts& fonts, Pen pen) {
  const Edges frame = view.rect();
  Clip inside = *pen.clip;
  inside.narrow(frame, pen.transform);
  pen.clip = &inside;
  pen.tint = Tint::of(view.ground());
  boxes_.paint_box(frame, pen);

  Pen on_page = pen;
  on_page.transform = pen.transform * Transform{.dx = frame.left, .dy = frame.top + view.scroll()};
  const PageRect seen{0, view.scroll(), frame.width(), frame.height()};
  for (const PageMark& mark : view.page().marks) {
    if (!mark.box.within(seen).empty()) paint_mark(mark, seen, fonts, on_page);
  }

  if (view.page().height < frame.height() + 1) return;
  pen.tint = Tint::of(0x000000, 90);
  boxes_.paint_box(scroll_thumb(view), pen);
}

void PagePainter::paint_mark(const PageMark& mark, const PageRect& seen, Fonts& fonts, Pen pen) {
  std::optional<Clip> narrowed;
  if (mark.clip) {
    if (mark.clip->empty()) return;
    pen.clip = &narrowed.emplace(*pen.clip);
    narrowed->narrow(edges_of(*mark.clip), pen.transform);
  }
  pen.tint = Tint::of(mark.color, mark.alpha);
  const Edges box = edges_of(mark.box);
  if (const auto* words = std::get_if<PageMark::Words>(&mark.content)) {
    const PageRect shown = mark.clip ? seen.within(*mark.clip) : seen;
    paint_words(*words, box, {shown.x, shown.right()}, fonts, pen);
  } else if (const auto* bitmap = std::get_if<PageMark::Picture>(&mark.content)) {
    paint_picture(*bitmap, box, pen);
  } else if (const auto* tiles = std::get_if<PageMark::Tiles>(&mark.content)) {
    paint_tiles(*tiles, mark.box, mark.clip ? seen.within(*mark.clip) : seen, pen);
  } else {
    boxes_.paint_box(box, pen);
  }
}

void PagePainter::paint_words(const PageMark::Words& words, const Edges& box,
                              std::pair<double, double> shown, Fonts& fonts, const Pen& pen) {
  const double wanted = words.size * pen.scale().y, pixels = std::min(wanted, largest_glyph);
  const double zoom = wanted / pixels;
  Point at{box.left, box.centre().y - (em_above_baseline - 0.5) * words.size};
  Pen glyph_pen = pen;
  // A run may be far wider than the view, and only its glyphs there are drawn. A slanted glyph
  // leans out of its cell, and a bold one grows, by less than an em.
  const double from = shown.first - words.size, to = shown.second + words.size;
  for (const char32_t code : words.text) {
    const double advance = width_of({&code, 1}, words.size);
    if (at.x >= to) break;
    if (at.x + advance <= from) {
      at.x += advance;
      continue;
    }
    const GlyphAtlas::Slot slot = atlas_.find(
        fonts, glyph_key(page_face, code, pixels, words.bold ? bold_growth * pixels : 0));
    const Point real = pen.transform(at);
    glyph_pen.transform = {.xx = zoom,
                           .xy = words.italic ? italic_lean * zoom : 0,
                           .yy = zoom,
                           .dx = std::round(real.x),
                           .dy = std::round(real.y)};
    if (slot.box.width() > 0) glyph_pen.fill(canvas_, slot.box, slot.uv, {&atlas_.texture()});
    at.x += advance;
  }
}

void PagePainter::paint_tiles(const PageMark::Tiles& tiles, const PageRect& box,
                              const PageRect& seen, const Pen& pen) {
  const PageRect shown = box.within(seen);
  if (shown.empty() || !(tiles.width > 0 && tiles.height > 0)) return;
  const auto first = [](double from, double to, double length) {
    return static_cast<std::int64_t>(std::floor((to - from) / length));
  };
  const std::int64_t left = first(box.x, shown.x, tiles.width),
                     right = first(box.x, shown.right(), tiles.width),
                     top = first(box.y, shown.y, tiles.height),
                     bottom = first(box.y, shown.bottom(), tiles.height);
  // The page makes its small tiles larger, so that this is never reached in a view of the size
  // the game gives; where it could not, the rest of the box stays bare rather than hold the frame.
  constexpr std::int64_t most_tiles = 4096;
  std::int64_t drawn = 0;
  for (std::int64_t row = top; row <= bottom; ++row) {
    for (std::int64_t column = left; column <= right; ++column) {
      if (++drawn > most_tiles) return;
      const PageRect tile{box.x + column * tiles.width, box.y + row * tiles.height, tiles.width,
                          tiles.height};
      paint_picture(tiles.picture, edges_of(tile), pen);
    }
  }
}

void PagePainter::paint_picture(const PageMark::Picture& bitmap, const Edges& box, const Pen& pen) {
  auto kept = pictures_.find(bitmap);
  if (kept == pictures_.end()) {
    // Prepared once for as long as its page is shown: the first size it is drawn at decides.
    const int halvings = halvings_for(bitmap->width / (box.width() * pen.scale().x));
    kept = pictures_.emplace(bitmap, lanchuan::prepared(*bitmap, halvings, false)).first;
    ++prepared_;
  }
  pen.fill(canvas_, box, {0, 1, 1, 0}, {&kept->second.texture});
}

}  // namespace lanchuan
