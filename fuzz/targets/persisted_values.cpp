// Bytes that claim to be a persisted graph of values, as every save file holds after decompression.
// What decodes must encode again and decode once more: a graph that the reader accepts but the
// writer cannot say would be a save that loads once and can never be saved again.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/persist.hpp"

namespace {

lanchuan::Permanents some_permanents() {
  lanchuan::Permanents permanents;
  permanents.add(lanchuan::Value(1), lanchuan::Value(lanchuan::Table::make()));
  permanents.add(lanchuan::Value("permanent"), lanchuan::Value(lanchuan::Table::make()));
  return permanents;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const lanchuan::Permanents permanents = some_permanents();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::optional<lanchuan::Value> value = lanchuan::unpersist(bytes, permanents);
  if (!value) return 0;
  const std::string again = lanchuan::persist(*value, permanents);
  std::string failure;
  if (!lanchuan::unpersist(again, permanents, &failure)) {
    std::fprintf(stderr, "a decoded graph does not decode once written: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
