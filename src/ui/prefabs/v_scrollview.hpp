// An empty vertical scroll view, with a bar beside it whose thumb can be dragged.
#pragma once

#include "ui/screen_definition.hpp"

namespace lanchuan {

NodeDef v_scrollview();

}  // namespace lanchuan
