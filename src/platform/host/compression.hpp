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
constexpr std::size_t compressed_bound(std::size_t size) {
  return size + (size >> 12) + (size >> 14) + (size >> 25) + 13;
}
inline constexpr std::size_t max_compressed_size = compressed_bound(max_decompressed_size);

// More bytes than `decompress` would give back are a ScriptError.
std::string compress(std::string_view bytes);

// Nothing if the bytes are damaged, cut short or followed by others, or hold more than `most`,
// which may only be lowered. The output stops growing one byte past it.
std::optional<std::string> decompress(std::string_view compressed,
                                      std::size_t most = max_decompressed_size);

}  // namespace lanchuan
