// One texture that holds the glyphs drawn lately, in rows. When it is full it starts afresh.
#pragma once

#include <unordered_map>

#include "platform/render/canvas.hpp"
#include "platform/text/fonts.hpp"

namespace lanchuan {

class GlyphAtlas {
 public:
  struct Slot {
    Edges box;  // in the glyph's pixels, from the pen; empty for a blank
    Edges uv;
  };

  // The canvas is flushed before a glyph that it may still need is overwritten.
  explicit GlyphAtlas(Canvas& canvas);

  Slot find(Fonts& fonts, GlyphKey key);
  void clear();

  const Texture& texture() const { return texture_; }
  std::size_t glyph_count() const { return slots_.size(); }

 private:
  Slot add(const GlyphBitmap& glyph);

  Canvas& canvas_;
  Texture texture_;
  std::unordered_map<GlyphKey, Slot> slots_;
  std::uint64_t fonts_revision_ = 0;
  int next_x_ = 0, row_top_ = 0, row_height_ = 0;
};

}  // namespace lanchuan
