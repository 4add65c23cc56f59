// Data modules: the game's tables, each known by a name and a number and built at its first use.
//
// A table is written as an array of structs and one function that turns a struct into a row:
//
//   TableRef to_row(const Style& style) {
//     return make_record({{"name", style.id}, {"名称", style.名称}, refer("模型", style.模型)});
//   }
//   GF::add_data_module({.name = "o_kungfu", .number = 0x1004,
//                        .build = [] { return make_rows(styles, to_row); }});
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/store/lazy_reference.hpp"
#include "framework/store/object_id.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan {

struct DataModule {
  std::string name;
  std::uint16_t number = 0;
  // Answers the list of rows. Each row holds its identifier, or a text, in the field `name`.
  std::function<TableRef()> build;
};

// The list of what `to_row` makes of each element.
template <class Range, class ToRow>
TableRef make_rows(const Range& elements, ToRow to_row) {
  TableRef rows = Table::make();
  std::int64_t position = 0;
  for (const auto& element : elements) rows->raw_set(++position, to_row(element));
  return rows;
}

// A field for `make_record` that reads as the current game's record of that identifier.
inline std::pair<Value, Value> refer(const Value& field, std::optional<ObjectId> record) {
  return {GF::escaped(field), record};
}

namespace GF {

// No two modules may share a name or a number.
void add_data_module(DataModule module);
bool has_data_module(std::string_view name);

// The table-id list, read either way. The name is empty for a number that no table bears.
std::string_view owner_of_table(std::int64_t number);
std::optional<std::uint16_t> number_of_table(std::string_view name);

// The module: a list of its definition name and its rows. The empty name gives nothing; a name
// that no module bears is a ScriptError, here and wherever a table is queried by its name.
Value DBLoad(std::string_view name);

Value getDBDefName(std::string_view name);
// The name of the table that owns the object's `root`, or the empty text.
std::string_view getDBName(const Value& object);

// A field of the schema row of that definition name; nothing where there is no such row.
Value GetDBDef(std::string_view definition, std::string_view key = "define");
bool IsStaticTable(std::string_view name);

// True for a table or an engine object.
bool IsTable(const Value& value);

}  // namespace GF
}  // namespace lanchuan
