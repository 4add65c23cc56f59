// Turns the records that a table refers to into identifier records, `{i_d = identifier}`, and back,
// so that the table can be written out without taking the record store along.
#pragma once

#include "platform/value/table.hpp"

namespace lanchuan::GF {

// Works in place, and strips the behaviour of every table that it works through. The cache maps the
// tables met so far to what stands for them.
void Obj2ID(const TableRef& table, const TableRef& cache = Table::make());

// Works in place. An identifier that names no record is reported and leaves its field empty.
void ID2Obj(const TableRef& table);

}  // namespace lanchuan::GF
