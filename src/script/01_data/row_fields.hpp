// Two conveniences for turning the designed tables into rows.
#pragma once

#include <span>

#include "platform/value/table.hpp"

namespace lanchuan {

// A record of gains, in which a gain of 0 is no field at all.
inline TableRef without_zeros(std::initializer_list<std::pair<Value, Value>> fields) {
  TableRef record = Table::make();
  for (const auto& [name, amount] : fields) {
    if (amount != 0) record->raw_set(name, amount);
  }
  return record;
}

template <class Row>
std::vector<Row> joined(std::initializer_list<std::span<const Row>> tables) {
  std::vector<Row> rows;
  for (const auto& table : tables) rows.insert(rows.end(), table.begin(), table.end());
  return rows;
}

}  // namespace lanchuan
