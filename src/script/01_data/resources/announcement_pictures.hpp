// The announcement's backdrop, and the place on it that both its painter and its screen must know.
#pragma once

#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {
namespace picture {

inline constexpr ResourceId announcement_board{0x56010013};

}  // namespace picture

// From the screen's centre.
inline constexpr Edges announcement_page_edges{-164.5, 228.5, -162, 202};

}  // namespace lanchuan
