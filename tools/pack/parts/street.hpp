// What stands about in streets and yards. Each stands on the ground at `foot`.
#pragma once

#include <string_view>

#include "parts/ruled.hpp"

namespace lanchuan::pack {

// Trodden ground from `top` down, with a few flagstones showing.
void paving(Canvas& c, double top, Rgb color = paint::ochre, double opacity = 0.2);

// A lettered streamer, hung from an arm on a pole.
void standard(Canvas& c, Vec foot, double height, std::string_view text, Rgb cloth,
              Rgb letters = paint::ink);
// A three-cornered flag with a flame border, blown to the right. It bears one character or none.
void pennant(Canvas& c, Vec foot, double height, double size, Rgb cloth,
             std::string_view character = "");

void market_stall(Canvas& c, Vec foot, double width, Rgb awning);
void crate(Canvas& c, Vec foot, double width, Rgb wood = paint::timber);
void loaded_cart(Canvas& c, Vec foot, double width);
void war_drum(Canvas& c, Vec foot, double height);

// Someone far off, in a few strokes; `load` is a carrying pole with two baskets.
void passer_by(Canvas& c, Vec foot, double height, Rgb robe, bool load = false);

}  // namespace lanchuan::pack
