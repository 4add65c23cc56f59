// The sequel's completion marker as the ending reads it: a compressed file that anything may have
// left in the log folder. Every slot file and framework generation is unpacked by the same reader
// before it is decoded. What unpacks must pack again to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/compression.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> plain = lanchuan::decompress(bytes);
  if (!plain) return 0;
  if (plain->size() > lanchuan::max_decompressed_size ||
      lanchuan::decompress(lanchuan::compress(*plain)) != plain) {
    std::fprintf(stderr, "unpacked %zu bytes that do not pack and unpack again\n", plain->size());
    std::abort();
  }
  return 0;
}
