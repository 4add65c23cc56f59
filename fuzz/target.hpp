// What the fuzz targets share: how a finding ends the run, and the two forms of a file's bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/host/compression.hpp"

namespace lanchuan::fuzz {

// Ends the run as a finding, saying what was found.
[[noreturn]] inline void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A compressed file from a fuzzer's bytes. The first byte chooses the form of the rest: even, it is
// the file's content and is compressed here as the writer compresses it, so that the fuzzer
// reaches the decoder past the checksum; odd, it is the file itself. Nothing for no bytes.
inline std::string compressed_file(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  return data[0] % 2 == 0 ? compress(rest) : std::string(rest);
}

}  // namespace lanchuan::fuzz
