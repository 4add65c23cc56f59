// Queries of the record store. A static row is a table's data as it was built; a per-game record
// holds what the current game changed and reads the rest from its row (see fall_through.hpp).
//
// A key that is not a number, or that names nothing, gives nothing.
#pragma once

#include <string_view>

#include "framework/store/object_id.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan::GF {

// The current game's record of a row, or a registered copy; for a static table, the row itself.
// With a table name, a key below 10000 is the row's position.
Value QueryName(const Value& key, std::string_view table = {});
Value QueryIndex(std::string_view table, std::int64_t position);

// The table's records in row order, then its extra instances: one list until the next new game.
// In the editor both answer the given element of the module instead.
Value DBTable(std::string_view table, int element = 2);
// The table's static rows.
Value DBTable12(std::string_view table, int element = 2);

// Indexes the table's rows and makes their records, once for each game. Every query does this.
void QueryInit(std::string_view table);

Value QueryStaticByName(const Value& id, std::string_view table = {});
Value QueryStaticByIndex(std::int64_t position, std::string_view table);
Value QueryStatic(const Value& key, std::string_view table = {});
std::int64_t QuerySize(std::string_view table);

// Discards every per-game record: a new game. Whoever holds a record must fetch it again.
void clearDynamic();

}  // namespace lanchuan::GF
