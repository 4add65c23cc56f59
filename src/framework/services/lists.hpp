// List operations, with positions counted from 1.
//
// The `…Data` and `Remove…` operations know about call specs and data rows: they move a lazy
// reference as a reference, and keep the count `n` true. `Insert` and `Clear` are for plain lists.
#pragma once

#include <optional>

#include "platform/value/table.hpp"

namespace lanchuan::GF {

// Inserts at the position, by default at the end; ignores a value that is nothing. With `lazy`, the
// value is an identifier or a call spec and is stored as a reference.
void InsertData(const TableRef& list, std::optional<std::int64_t> position, const Value& value,
                bool lazy = false);

// Ignores a position outside the list.
void RemoveIndex(const TableRef& list, std::int64_t position);
inline constexpr auto& Remove = RemoveIndex;

// Removes the first element that is the value or shares its `name`; true if there was one.
bool RemoveData(const TableRef& list, const Value& value);

// Clears the field and the reference stored for it.
void RemoveKey(const TableRef& table, const Value& key);

// A record is recognised by its `name`, anything else by equality.
bool ContainData(const TableRef& list, const Value& value);

// Removes elements from the end, and stops once it has removed a false one.
void Clear(const TableRef& list);

// Inserts at the position, by default at the end. One outside the list is a ScriptError.
void Insert(const TableRef& list, std::optional<std::int64_t> position, const Value& value);

// A new list of the elements of both; a null list counts as empty.
TableRef ConnectArray(const TableRef& first, const TableRef& second);
inline constexpr auto& concat_table = ConnectArray;

}  // namespace lanchuan::GF
