// Pots, bottles and bowls, which medicines and wines share.
#pragma once

#include "icons/icons.hpp"

namespace lanchuan::pack {

enum class Vessel { phial, gourd, jar, pot };

// Stoppered with cloth, and labelled with one character unless the label is empty.
void vessel(Canvas& c, Vessel shape, Rgb glaze, Rgb stopper, std::string_view label = "");
void bowl(Canvas& c, Rgb glaze, Rgb contents);
void pill(Canvas& c, Vec centre, double radius, Rgb color);

}  // namespace lanchuan::pack
