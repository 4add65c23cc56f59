// Lossless compression with a checksum, so that a damaged file is told from a sound one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lanchuan {

// Keeps a small forged file from filling the memory.
inline constexpr std::size_t max_decompressed_size = 64 << 20;
// What `compress` may make of that many bytes at worst: so no sound buffer is larger.
inline constexpr std::size_t max_compressed_size =
    max_decompressed_size + (max_decompressed_size >> 12) + (max_decompressed_size >> 14) +
    (max_decompressed_size >> 25) + 13;

// More bytes than `decompress` would give back are a ScriptError.
std::string compress(std::string_view bytes);

// Nothing if the bytes are damaged, cut short or followed by others, or hold more than the bound.
std::optional<std::string> decompress(std::string_view compressed);

}  // namespace lanchuan
