// Streets, gates and temples, seen from outside.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void paint_world_map(Canvas& c);
void paint_shaolin_gate(Canvas& c);

}  // namespace lanchuan::pack
