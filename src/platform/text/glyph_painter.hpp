// Paints a font's glyph into its cell: half an em wide for a single-byte character, else one em.
#pragma once

#include "platform/text/font_library.hpp"
#include "platform/text/fonts.hpp"

namespace lanchuan {

// The size and the outline are in real pixels.
GlyphBitmap paint_glyph(const OpenFont& font, char32_t code, double size, double outline);

}  // namespace lanchuan
