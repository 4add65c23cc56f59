// Hands the tables of nine-grid insets, font faces and text styles to the engine. Each loader takes
// a whole data module, as `GF::DBLoad` answers it.
#pragma once

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// A row holds a picture's identifier in `name`, and its four insets as its elements.
void loadGrid9(const Value& o_image);
// The rows become the face slots 0, 1, 2 and so on, in place of any earlier faces.
void loadFont(const Value& o_font);
// A style's number is the low byte of its row's identifier. A gap is filled with an empty style.
void loadFontStyle(const Value& o_fontstyle);

}  // namespace lanchuan::GF
