/*
 * Turns values into readable text in three layouts: an indented dump, a dump sorted by key, and
 * nested braces in one string. Each walks a table's fields recursively and keeps a record of the
 * tables it has met, so that cycles end. For the sorted and the nested layout that record lasts
 * one call, while the indented one keeps it in the runtime's state, where it carries over between
 * calls. The stack dump makes a record of each frame and hands it to the sorted layout.
 */
#include "framework/log/table_dump.hpp"

#include <map>
#include <ostream>
#include <set>

#include <fmt/core.h>

#include "framework/calls/frames.hpp"
#include "framework/runtime.hpp"

namespace lanchuan::GF {
namespace {

// Weak, so that having been printed keeps no table alive.
struct PrintedTables : std::set<std::weak_ptr<Table>, std::owner_less<>> {};

void print_indented(const Value& value, std::size_t indent, const LineFunction& emit,
                    std::size_t depth = 0) {
  const std::string prefix(indent, ' ');
  if (!value.is_table()) return emit(prefix + value.to_text() + ",");

  for (const auto& [key, field] : value.as_table()->fields()) {
    if (key.is_table() || key == "class") continue;
    const std::string name = key.to_text();
    if (!field.is_table()) {
      emit(prefix + name + " = " + field.to_text() + ",");
    } else if (depth + 1 == max_dump_depth) {
      // Tested before the table is marked as printed, so one cut off here can still be written out
      // where it turns up at a lesser depth.
      emit(prefix + name + " = " + std::string(cut_off) + ",");
    } else if (name.find("m_p") == name.npos &&
               state<PrintedTables>().insert(field.as_table()).second) {
      emit(prefix + name + " = ");
      emit(prefix + "{");
      print_indented(field, indent + 4, emit, depth + 1);
      emit(prefix + "},");
    }
  }
}

// `seen` gathers the tables already handed to `contents`, not just the enclosing ones, so a table
// shared by two keys is expanded under the first and shown with a `*` under the second.
struct SortedDump {
  std::ostream* file;
  bool hide_records;
  std::set<TableRef> seen;

  void line(std::size_t indent, const std::string& text) const {
    common_print(std::string(indent, ' ') + text, file);
  }

  void contents(const Value& value, std::size_t indent, std::size_t depth = 0) {
    if (value.is_table()) seen.insert(value.as_table());
    if (!value.is_table() || (hide_records && value["root"].is_true())) {
      return line(indent, value.to_text());
    }
    // Sorted as text, so "10" comes before "2"; a multimap, so that different keys with the same
    // text all stay.
    std::multimap<std::string, Value> sorted;
    for (const auto& [key, field] : value.as_table()->fields())
      sorted.emplace(key.to_text(), field);
    sorted.erase("拥有者");
    for (const auto& [key, field] : sorted) entry(key, field, indent, depth);
  }

  void entry(const std::string& key, const Value& field, std::size_t indent, std::size_t depth) {
    const std::string label = "[" + key + "] => ";
    if (field.is_text()) return line(indent, label + '"' + field.as_text() + '"');
    if (!field.is_table()) return line(indent, label + field.to_text());
    if (seen.contains(field.as_table())) return line(indent, label + "*" + field.to_text());
    if (depth + 1 == max_dump_depth) return line(indent, label + std::string(cut_off));

    line(indent, label + field.to_text() + " {");
    // The label is six bytes longer than the key. For key `hp` at indent 2 the value starts at
    // offset 10: the closing brace goes there, and the contents two further in, at 12.
    contents(field, indent + key.size() + 8, depth + 1);
    line(indent + key.size() + 6, "}");
  }
};

std::string nested_text(const Value& value, std::set<TableRef>& written, std::size_t depth = 0) {
  if (value.is_text()) return "'" + value.as_text() + "'";
  if (!value.is_table()) return value.to_text();
  // Tables stay in `written` after their brace closes, so a second mention reads "ot" even where
  // there is no cycle.
  if (!written.insert(value.as_table()).second) return "ot";
  if (depth == max_dump_depth) return std::string(cut_off);

  std::string text = "{";
  for (const auto& [key, field] : value.as_table()->fields()) {
    text += key.is_number() ? "[" + key.to_text() + "]" : key.to_text();
    text += "=" + nested_text(field, written, depth + 1) + ",\n";
  }
  return text + "}\n\n";
}

TableRef description_of(const CallFrame& frame) {
  return make_record({{"name", frame.name},
                      {"source", frame.line.file_name()},
                      {"currentline", frame.line.line()},
                      {"linedefined", frame.defined_at.line()},
                      {"arguments", make_list(frame.arguments)}});
}

}  // namespace

void common_print(std::string_view text, std::ostream* file) {
  if (!file) return host().print(text);
  *file << text << '\n';
}

void tabPrint(const Value& value, std::size_t indent, LineFunction emit) {
  if (!emit) emit = host().print;
  if (indent > 0) return print_indented(value, indent, emit);

  // A call with an indent above 0 has returned by now, and so still skips what the dump before it
  // printed.
  state<PrintedTables>().clear();
  emit("");
  print_indented(value, 0, emit);
  emit("");
}

void show_table(const Value& value, std::ostream* file, bool hide_records) {
  if (value.is_table()) common_print(value.to_text() + " {", file);
  SortedDump{file, hide_records}.contents(value, 2);
  if (value.is_table()) common_print("}", file);
  common_print("", file);
}

std::string table2String(const TableRef& table) {
  std::set<TableRef> written;
  return nested_text(table, written);
}

void show_debug_info() {
  const std::vector<CallFrame> frames = call_stack().frames;
  for (std::size_t number = 1; number <= frames.size(); ++number) {
    common_print(fmt::format("NO.{}", number));
    show_table(description_of(frames[frames.size() - number]), nullptr, true);
  }
}

}  // namespace lanchuan::GF
