// Halls and rooms, seen from inside.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void paint_hall(Canvas& c);

}  // namespace lanchuan::pack
