#include "platform/text/glyph_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include FT_OUTLINE_H

#include "platform/text/markup.hpp"

namespace lanchuan {
namespace {

// FreeType counts lengths in 64ths of a pixel and factors in 65536ths.
FT_Pos to_length(double pixels) { return std::lround(pixels * 64); }
constexpr FT_Fixed unit_factor = 0x10000;

// Up to this size, strokes are moved onto rows of pixels; above it that would only distort them.
constexpr double largest_hinted_size = 30;

// Letters rise by this much more, in ems, which keeps their tails inside the line.
constexpr double latin_lift = 0.045;

// How far the font's Chinese characters must rise, in ems, to stand in the middle of the line.
double lift_of(FT_Face face) {
  if (FT_Load_Char(face, U'国', FT_LOAD_NO_SCALE) != 0 || face->glyph->glyph_index == 0) return 0;
  const FT_Glyph_Metrics& square = face->glyph->metrics;
  const double middle = (square.horiBearingY - square.height / 2.0) / face->units_per_EM;
  return em_above_baseline - 0.5 - middle;
}

// The share of a cell's spare room that goes before the glyph: quotes hug what they enclose.
double spare_share_before(char32_t code) {
  if (code == U'“' || code == U'‘') return 1;
  if (code == U'”' || code == U'’') return 0;
  return 0.5;
}

void fit_into_cell(FT_Outline& shape, char32_t code, double advance, double cell) {
  if (advance > cell) {
    const FT_Matrix squeeze{std::lround(cell / advance * unit_factor), 0, 0, unit_factor};
    FT_Outline_Transform(&shape, &squeeze);
  } else {
    FT_Outline_Translate(&shape, to_length((cell - advance) * spare_share_before(code)), 0);
  }
}

void thicken(FT_Outline& shape, double across, double up) {
  FT_Outline_EmboldenXY(&shape, to_length(across), to_length(up));
  FT_Outline_Translate(&shape, -to_length(across / 2), -to_length(up / 2));
}

// A stroke thinner than a pixel would come out grey, so small glyphs get more ink.
std::array<std::uint8_t, 256> ink_curve(double size) {
  const double exponent = std::clamp(0.7 + size / 100, 0.85, 1.0);
  std::array<std::uint8_t, 256> ink;
  for (std::size_t level = 0; level < ink.size(); ++level) {
    ink[level] = static_cast<std::uint8_t>(std::lround(255 * std::pow(level / 255.0, exponent)));
  }
  return ink;
}

GlyphBitmap copy_of(const FT_GlyphSlotRec& glyph, double size) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows),
                     glyph.bitmap_left, glyph.bitmap_top};
  const auto ink = ink_curve(size);
  bitmap.coverage.reserve(source.width * source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      bitmap.coverage.push_back(ink[source.buffer[y * source.pitch + x]]);
    }
  }
  return bitmap;
}

}  // namespace

GlyphBitmap paint_glyph(const OpenFont& font, char32_t code, double size, double outline) {
  const FT_Face face = font.face;
  const double lift = std::round((lift_of(face) + (is_half_width(code) ? latin_lift : 0)) * size);
  const FT_Int32 hinting = size <= largest_hinted_size
                               ? FT_LOAD_TARGET_LIGHT | FT_LOAD_FORCE_AUTOHINT
                               : FT_LOAD_NO_HINTING;
  if (FT_Set_Char_Size(face, 0, to_length(size), 72, 72) != 0) return {};
  if (FT_Load_Char(face, code, FT_LOAD_NO_BITMAP | hinting) != 0) return {};
  FT_GlyphSlotRec& glyph = *face->glyph;
  if (glyph.format != FT_GLYPH_FORMAT_OUTLINE || glyph.outline.n_points == 0) return {};

  const double advance = static_cast<double>(glyph.linearHoriAdvance) / unit_factor;
  fit_into_cell(glyph.outline, code, advance, is_half_width(code) ? size / 2 : size);
  FT_Outline_Translate(&glyph.outline, 0, to_length(lift));
  // A small character has no room between its strokes for more weight, least of all between the
  // level ones.
  const double weight = font.weight * size * std::clamp((size - 8) / 24, 0.0, 1.0);
  thicken(glyph.outline, weight + 2 * outline, weight * 0.7 + 2 * outline);
  if (FT_Render_Glyph(&glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
  return copy_of(glyph, size);
}

}  // namespace lanchuan
