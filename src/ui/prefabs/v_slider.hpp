// A percentage bar with a handle at its right end, standing at 0.
#pragma once

#include "ui/screen_definition.hpp"

namespace lanchuan {

NodeDef v_slider();

}  // namespace lanchuan
