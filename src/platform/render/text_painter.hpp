// Draws the text of a text node, from glyphs rasterised for the window's real pixels.
#pragma once

#include "platform/render/glyph_atlas.hpp"
#include "platform/render/picture_painter.hpp"

namespace lanchuan {

class TextPainter {
 public:
  TextPainter(Canvas& canvas, GlyphAtlas& atlas, PicturePainter& boxes)
      : canvas_(canvas), atlas_(atlas), boxes_(boxes) {}

  // `stage_scale` is the window's share in the pen's scale.
  void paint(const Node& node, const Pen& pen, Point stage_scale);
  // Rasterises the glyphs that `paint` will draw, and draws nothing: a new place's texts can be
  // rasterised while its pictures are still being decoded.
  void prepare(const Node& node, const Pen& pen, Point stage_scale);

 private:
  Canvas& canvas_;
  GlyphAtlas& atlas_;
  PicturePainter& boxes_;
};

}  // namespace lanchuan
