#include "platform/render/glyph_atlas.hpp"

#include <algorithm>
#include <utility>

namespace lanchuan {
namespace {

// A screen rarely shows more than a few hundred glyphs, which fit many times over: a taller
// texture would be megabytes of the game's memory in a software renderer.
constexpr int wide = 2048, high = 1024;
// Transparent texels around a glyph: one for its edge to fade into, and one between that and the
// neighbour.
constexpr int padding = 2;

}  // namespace

GlyphAtlas::GlyphAtlas(Canvas& canvas)
    : canvas_(canvas), texture_({wide, high}, Texture::Format::grey_alpha) {}

GlyphAtlas::Slot GlyphAtlas::find(Fonts& fonts, GlyphKey key) {
  if (std::exchange(fonts_revision_, fonts.revision()) != fonts.revision()) clear();
  if (const auto known = slots_.find(key); known != slots_.end()) return known->second;
  const Slot slot = add(fonts.bitmap(key));
  return slots_[key] = slot;
}

void GlyphAtlas::clear() {
  canvas_.flush();
  slots_.clear();
  next_x_ = row_top_ = row_height_ = 0;
}

GlyphAtlas::Slot GlyphAtlas::add(const GlyphBitmap& glyph) {
  const PixelSize cell{glyph.width + 2 * padding, glyph.height + 2 * padding};
  if (glyph.coverage.empty() || cell.width > wide || cell.height > high) return {};
  if (next_x_ + cell.width > wide) {
    next_x_ = 0;
    row_top_ += std::exchange(row_height_, 0);
  }
  if (row_top_ + cell.height > high) clear();
  row_height_ = std::max(row_height_, cell.height);
  const int left = std::exchange(next_x_, next_x_ + cell.width);

  std::vector<std::uint8_t> texels(2 * cell.width * cell.height);
  for (std::size_t grey = 0; grey < texels.size(); grey += 2) texels[grey] = 255;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      texels[2 * ((y + padding) * cell.width + x + padding) + 1] =
          glyph.coverage[y * glyph.width + x];
    }
  }
  texture_.write(left, row_top_, cell, texels.data());

  return {.box = {glyph.left - 1.0, glyph.left + glyph.width + 1.0, glyph.top - glyph.height - 1.0,
                  glyph.top + 1.0},
          .uv = {(left + 1.0) / wide, (left + cell.width - 1.0) / wide,
                 (row_top_ + cell.height - 1.0) / high, (row_top_ + 1.0) / high}};
}

}  // namespace lanchuan
