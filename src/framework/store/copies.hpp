// Deep copies of records and of plain tables. A copy takes the behaviour of its source, and lazy
// references are copied as they are stored. Cycles and any depth of nesting are safe.
#pragma once

#include <unordered_map>

#include "platform/value/table.hpp"

namespace lanchuan {

// The tables met so far, each with its copy. Only calls that share their work need to pass one.
using SeenTables = std::unordered_map<TableRef, TableRef>;

namespace GF {

// A table met for the second time is not copied again: the target gets the source's own.
void deepcopy(const TableRef& source, const TableRef& target, SeenTables* seen = nullptr);

// Reproduces shared structure. A row or a row's record inside the source is shared, not copied;
// a copy inside it is copied again, under a new identifier.
void deepCopyInst(const TableRef& source, const TableRef& target, SeenTables* seen = nullptr);

// Without a target, the copy is registered under a new identifier (a ScriptError if none is free).
// A target keeps its own `name`, if it has one.
TableRef CopyInst(const TableRef& record, SeenTables* seen = nullptr, TableRef target = nullptr);

// Copies the record's static row into the target and writes the record's own fields over it.
void readAllData(const TableRef& record, const TableRef& target);

}  // namespace GF
}  // namespace lanchuan
