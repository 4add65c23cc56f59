// The identifier of a record: its table's number in the high half, its row's number in the low.
#pragma once

#include <cstdint>

namespace lanchuan {

enum class ObjectId : std::uint32_t {};

// A smaller number is never an identifier; beside a table name it is a row's position.
inline constexpr std::int64_t lowest_object_id = 10000;

// A copy made while the game runs bears its table's number plus this.
inline constexpr std::uint32_t copy_number_offset = 0x6000;

constexpr ObjectId make_object_id(std::uint32_t table_number, std::uint32_t row_number) {
  return ObjectId{table_number << 16 | row_number};
}

}  // namespace lanchuan
