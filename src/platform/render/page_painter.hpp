// Draws the web views: the part of each one's page that is scrolled into it, and a scroll bar.
#pragma once

#include "platform/render/glyph_atlas.hpp"
#include "platform/render/picture_painter.hpp"
#include "platform/web/web_view.hpp"

namespace lanchuan {

class PagePainter {
 public:
  PagePainter(Canvas& canvas, GlyphAtlas& atlas, PicturePainter& boxes)
      : canvas_(canvas), atlas_(atlas), boxes_(boxes) {}

  // With the stage's pen, once a frame.
  void paint(Engine& engine, const Pen& pen);
  // Since the painter was made: each time a page's picture is readied for drawing, one more.
  std::size_t prepared() const { return prepared_; }

 private:
  void paint_view(const WebView& view, Fonts& fonts, Pen pen);
  // `seen` is the part of the page in the view.
  void paint_mark(const PageMark& mark, const PageRect& seen, Fonts& fonts, Pen pen);
  // Only the glyphs that lie between the two lengths across the page.
  void paint_words(const PageMark::Words& words, const Edges& box, std::pair<double, double> shown,
                   Fonts& fonts, const Pen& pen);
  void paint_picture(const PageMark::Picture& bitmap, const Edges& box, const Pen& pen);
  // Only the tiles that lie in `seen`.
  void paint_tiles(const PageMark::Tiles& tiles, const PageRect& box, const PageRect& seen,
                   const Pen& pen);

  Canvas& canvas_;
  GlyphAtlas& atlas_;
  PicturePainter& boxes_;
  // Each is kept until its page has gone.
  std::map<std::weak_ptr<const Bitmap>, Picture, std::owner_less<>> pictures_;
  std::size_t prepared_ = 0;
};

}  // namespace lanchuan
