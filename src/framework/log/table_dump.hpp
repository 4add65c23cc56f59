// Tables as text for a developer to read. Each dump shows the fields that a table holds, not those
// that its behaviour would supply, and copes with cycles.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>

#include "platform/value/table.hpp"

namespace lanchuan::GF {

// Tables may nest deeper than a stack or a reader can follow; a dump writes the tables below this
// many levels as "...".
inline constexpr std::size_t max_dump_depth = 64;
inline constexpr std::string_view cut_off = "...";

// Writes a line to the file, or with none to the console.
void common_print(std::string_view text, std::ostream* file = nullptr);

// An indented dump, a line at a time; by default to the console. It leaves out the key "class",
// tables under a key with "m_p" in it, and tables printed since the last dump at indent 0 began.
using LineFunction = std::function<void(std::string_view line)>;
void tabPrint(const Value& value, std::size_t indent = 0, LineFunction emit = {});

// A dump sorted by key, with each table's identity. It leaves out the key "拥有者".
void show_table(const Value& value, std::ostream* file = nullptr, bool hide_records = false);

// The table as nested braces; one met a second time reads "ot".
std::string table2String(const TableRef& table);

// Prints every frame of the running stack, innermost first.
void show_debug_info();

}  // namespace lanchuan::GF
