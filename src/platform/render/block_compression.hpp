// Pictures squeezed into blocks of four by four texels that the graphics driver samples as they
// are: a quarter of the memory for a picture with alpha, an eighth for an opaque one.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/resource/bitmap.hpp"

namespace lanchuan {

// Eight bytes a block: two colours of five, six and five bits and the two between them.
std::vector<std::uint8_t> opaque_blocks(const Bitmap& bitmap);
// Sixteen bytes a block: alpha on its own line of eight values, then the colour as above.
std::vector<std::uint8_t> translucent_blocks(const Bitmap& bitmap);

// Bytes for a picture of that size, rounded up to whole blocks.
std::size_t block_bytes(int width, int height, bool opaque);

}  // namespace lanchuan
