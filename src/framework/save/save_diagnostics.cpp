/*
 * Writes the programs' state and the save snapshot for a developer, as persisted bytes or as text.
 * `ContextDescription` first copies the live event context into plain tables; the writers then
 * take that description apart, with one file for each name in `context_fields`. The results of the
 * writes are dropped, so a file that cannot be written does not stop the rest. The indented record
 * dump stands apart: it returns its text and writes no file.
 */
#include "framework/save/save_diagnostics.hpp"

#include <utility>

#include <fmt/format.h>

#include "framework/events/event_context.hpp"
#include "framework/log/table_dump.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/save/snapshot.hpp"
#include "platform/value/persist.hpp"

namespace lanchuan::GF {
namespace {

// These must match the keys that `describe` puts in its record, since each is looked up there by
// name and also names an output file.
constexpr std::string_view context_fields[] = {"event",     "wait",          "name",
                                               "last_arg",  "co_pool",       "mono_run",
                                               "mono_wait", "pending_start", "pending_running"};

// Identifiers are eight hexadecimal digits; only they are written so.
std::optional<std::string> as_identifier(const Value& value) {
  const auto whole = value.is_number() ? value.exact_integer() : std::nullopt;
  // The least value with eight digits is 0x10000000: 0x103C0008 is written in that form, while
  // 0x0FFFFFFF and negative numbers are left to the caller's plain text.
  if (!whole || *whole < 0x10000000 || *whole > 0xFFFFFFFF) return std::nullopt;
  return fmt::format("0x{:08X}", *whole);
}

std::string tabs(int level) { return std::string(static_cast<std::size_t>(level), '\t'); }

// With `coroutines` true the tables hold the coroutines themselves; with false each is given by
// its program's name, which is the form that `save_test` persists.
class ContextDescription {
 public:
  explicit ContextDescription(bool coroutines) : coroutines_(coroutines) {}

  TableRef describe() const {
    const EventContext& context = srED();
    const TableRef events = make_list();
    for (const EventRef& event : context.queue()) events->append(event_list(*event));

    const TableRef waits = Table::make();
    const TableRef names = Table::make();
    for (const StartRef& start : context.programs()) {
      // Keyed by name when coroutines are left out, so programs of the same name then share one
      // entry.
      names->raw_set(coroutine(start->co), start->name);
      for (const CaseRef& wait : context.waits_of(start->co)) {
        // Waits marked `mono` stay out of this table; the record gives the context's `mono_wait`
        // under a key of its own.
        if (wait->mono) continue;
        if (!waits->holds(wait->name)) waits->raw_set(wait->name, make_list());
        waits->raw_get(wait->name).as_table()->append(describe(wait));
      }
    }
    const TableRef pending = make_list();
    for (const StartRef& start : context.pending_starts()) {
      pending->append(make_record({{"co", coroutine(start->co)}, {"arg", make_list(start->arg)}}));
    }
    const TableRef last = context.info.event ? event_list(*context.info.event) : nullptr;
    return make_record({{"event", events},
                        {"wait", waits},
                        {"name", names},
                        {"last_arg", last},
                        {"co_pool", static_cast<std::int64_t>(context.co_pool.size())},
                        {"mono_run", context.mono_run() ? describe(context.mono_run()) : nullptr},
                        {"mono_wait", describe(context.mono_wait())},
                        {"pending_start", pending},
                        {"pending_running", describe(context.pending_running())}});
  }

 private:
  Value coroutine(const CoroutineRef& co) const {
    // A null coroutine passes through in either mode; when names are wanted, one whose program is
    // not found becomes nothing.
    if (coroutines_ || !co) return co;
    const StartRef start = srED().program_of(co);
    return start ? Value(start->name) : Value();
  }

  // The name comes first and the arguments after it: event `hit` with 5 and 7 gives {hit, 5, 7}.
  static TableRef event_list(const EventRecord& event) {
    ValueList all{event.name};
    all.insert(all.end(), event.arguments.begin(), event.arguments.end());
    return make_list(all);
  }

  TableRef describe(const CaseRef& wait) const {
    const TableRef entry = wait->to_list();
    entry->set("id", wait->id);
    entry->set("prior", wait->prior);
    entry->set("group", wait->group);
    entry->set("co", coroutine(wait->co));
    return entry;
  }

  TableRef describe(const CaseList& waits) const {
    const TableRef list = make_list();
    for (const CaseRef& wait : waits) list->append(describe(wait));
    return list;
  }

  bool coroutines_;
};

std::string platform_text(const Value& number) {
  return host().texts.get(number.exact_integer().value_or(0));
}

// One tab a level; a coroutine is given with its program's name, a record by its identifier.
void dump_context_value(const Value& value, int level, std::string& out) {
  // The order of the tests matters. A table with both `name` and `root` counts as a record only
  // below level 0, so the value asked for is itself opened up. Records are tested ahead of the
  // depth limit, so one that deep is still named. Tables already met are not remembered: the limit
  // is what stops a cycle that passes through no record.
  if (value.kind() == Value::Kind::object && value.object<Coroutine>()) {
    const StartRef start = srED().program_of(value.object<Coroutine>());
    out += value.to_text() + ' ' + (start ? start->name : std::string());
  } else if (value.is_table() && level > 0 && value.as_table()->holds("name") &&
             value.as_table()->holds("root")) {
    const Value& id = value.as_table()->raw_get("name");
    out += as_identifier(id).value_or(id.to_text()) + "--" + platform_text(id);
  } else if (value.is_table() && std::cmp_greater_equal(level, max_dump_depth)) {
    out += cut_off;
  } else if (value.is_table()) {
    out += "{\n";
    for (const auto& [key, field] : value.as_table()->fields()) {
      out += tabs(level + 1);
      // Keys take the same path, so a coroutine used as a key also shows its program's name.
      dump_context_value(key, level + 1, out);
      out += " = ";
      dump_context_value(field, level + 1, out);
      out += '\n';
    }
    out += tabs(level) + '}';
  } else {
    out += as_identifier(value).value_or(value.to_text());
  }
}

void write_persisted(const std::string& name, const Value& value, const Permanents& permanents) {
  // The value ends up two lists deep, as {{value}}, so a reader has to unwrap it twice.
  const std::string bytes = persist(make_list({make_list({value})}), permanents);
  std::ignore = host().files.write(name, bytes);
}

}  // namespace

TableRef describe_program_context(bool coroutines) {
  return ContextDescription(coroutines).describe();
}

void save_test(std::string_view file) {
  const std::string name(file);
  const Permanents permanents = snapshot_permanents();
  const Value snapshot = save_ofile();
  write_persisted(name + "_obj", snapshot, permanents);
  for (std::int64_t element = 1; element <= 2; ++element) {
    write_persisted(fmt::format("{}_{}", name, element), snapshot[element], permanents);
  }
  const TableRef context = describe_program_context(false);
  write_persisted(name + "__GF_srED", context, permanents);
  for (const std::string_view field : context_fields) {
    write_persisted(fmt::format("{}_{}", name, field), context->raw_get(field), permanents);
  }
}

void show_table_log() {
  MakeDirIfNotExist("save");
  for (const auto& [key, map] : save_ofile().as_table()->fields()) {
    std::ignore =
        host().files.write(fmt::format("save/{}.log", key.to_text()), key.to_text() + "\n");
  }
}

void test_log_newctx() {
  MakeDirIfNotExist("save");
  const TableRef context = describe_program_context();
  for (const std::string_view field : context_fields) {
    std::string dump = std::string(field) + '\n';
    dump_context_value(context->raw_get(field), 0, dump);
    std::ignore = host().files.write(fmt::format("save/{}.log", field), dump + '\n');
  }
}

std::string indented_record(const Value& record, int level) {
  if (!record.is_table()) return as_identifier(record).value_or(record.to_text());
  const Table& table = *record.as_table();
  // Tables at levels 0 to 3 are opened up; from level 4 on, one with a `name` shrinks to that
  // name, so records that refer to others do not pull in their whole contents.
  if (level > 3 && table.holds("name")) return table.raw_get("name").to_text() + '\n';
  if (std::cmp_greater_equal(level, max_dump_depth)) return std::string(cut_off) + '\n';

  // `n` moves up beside the opening brace, which is why the loop skips it.
  std::string out = table.holds("n") ? "{n=" + table.raw_get("n").to_text() + "," : "{\n";
  for (const auto& [key, value] : table.fields()) {
    if (key == Value("n") || key == Value("cache") || key == Value("skillstack")) continue;
    out += tabs(level + 1);
    out += key.is_number() ? "[" + key.to_text() + "] = " : "['" + key.to_text() + "'] = ";
    if (value.is_table()) {
      // A nested table's text ends in a newline on every path, so none is added here, unlike for
      // the plain values below.
      out += indented_record(value, level + 1);
    } else if (const auto id = as_identifier(value)) {
      out += *id + "--" + platform_text(value) + '\n';
    } else {
      out += value.to_text() + '\n';
    }
  }
  return out + tabs(level) + "}\n";
}

}  // namespace lanchuan::GF
