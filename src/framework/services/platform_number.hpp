// Which platform the game runs on.
#pragma once

#include "framework/runtime.hpp"

namespace lanchuan::GF {

// `desktop_platform` for the desktop build.
inline int GetOS() { return host().platform_number; }

}  // namespace lanchuan::GF
