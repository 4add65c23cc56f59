// The game's two pieces.
#pragma once

#include "sounds/track.hpp"

namespace lanchuan::pack {

// A minute that loops.
Track title_piece();
// 100 seconds: the story times the scene by it.
Track duet();

}  // namespace lanchuan::pack
