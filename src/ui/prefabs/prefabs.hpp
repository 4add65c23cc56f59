// The small definitions that screens make copies of.
#pragma once

#include "ui/screen_definition.hpp"

namespace lanchuan {

// A picture under a caption. It takes its size from the picture unless told `customsize`.
NodeDef v_button();
namespace common {
NodeDef v_button();
}

// A number in digit pictures, as wide as they are.
NodeDef v_bmpfont();
// Shows a row of `o_animation`.
NodeDef v_animation();
// A point at its parent's centre, to be given edges by its instance.
NodeDef v_empty();

}  // namespace lanchuan
