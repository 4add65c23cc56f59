// Mountains, valleys, shores and caves.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void paint_mountain_valley(Canvas& c);

}  // namespace lanchuan::pack
