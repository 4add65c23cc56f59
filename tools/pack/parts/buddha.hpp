// The Buddha in meditation on a lotus: gilded in a living temple, bare clay in a ruined one.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// `foot` is the middle of the lotus's base.
void seated_buddha(Canvas& c, Vec foot, double height, Rgb body, Rgb robe);

}  // namespace lanchuan::pack
