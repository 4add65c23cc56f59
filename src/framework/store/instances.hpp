// Records made while the game runs: their identifiers, and their place among a table's records.
#pragma once

#include <string_view>

#include "framework/store/object_id.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan::GF {

// Registers the object under its `name` unless that is taken; by default in its root's table.
void DBAdd(const Value& object, std::string_view table = {});
void DBDelete(const Value& object);
bool hasID(std::string_view table, ObjectId id);

// A free identifier for a copy, taken only once something is registered under it. It is 0 when
// none is free or there is no such table.
ObjectId NewTextID(std::string_view table);
// A free root for an extra instance. Only fighting styles, roles and items may have those.
std::optional<ObjectId> getNewRoot(std::string_view table);

// Each makes the record a per-game record of the table, or raises a ScriptError for want of an
// identifier. The first wants a record that holds the `root` of a row; the second gives it a root
// of its own, as an extra instance.
void addNewInst2Dynamic(const TableRef& record, std::string_view table);
void addNewInst2Database(const TableRef& record, std::string_view table);

// Whether two records derive from the same row; false if either is nothing.
bool CompareInst(const Value& a, const Value& b);

}  // namespace lanchuan::GF
