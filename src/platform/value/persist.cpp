// The layout is flat, so that neither side recurses, however deep the graph:
//
//   graph  = signature, root value, then the body of each table in the order of first mention
//   body   = behaviour (nothing or a permanent), field count, then key and value of each field
//   value  = a tag, then what the tag's comment says
//
// Counts and numbers are written seven bits to a byte, the lowest first.
#include "platform/value/persist.hpp"

#include <bit>
#include <unordered_map>

#include <fmt/core.h>

namespace lanchuan {
namespace {

// The last byte is the version of the layout.
constexpr std::string_view signature = "LCV\x01";

// The numeric values are the bytes in the output, so changing the order or inserting a tag in the
// middle would change how existing bytes read.
enum class Tag : std::uint8_t {
  nothing,
  no,
  yes,
  integer,      // the number, with its sign in the lowest bit
  real,         // its 64 bits as a number
  text,         // the length, then the bytes
  new_table,    // takes the next table number
  known_table,  // the table's number
  permanent,    // its key, as a value
};

// Permanents::add accepts only such values, so numbers and texts are written out in full and need
// no lookup.
bool is_reference(const Value& value) { return value.is_table() || value.object(); }

// Works as a queue. Meeting a new table writes just a tag and appends the table to tables_; its
// body follows when write_graph gets to it. For a root table with one table inside, the output is
// the root's tag, the root's body with the inner table's tag in it, then the inner body. A Writer
// serves for one graph, as its bytes are moved out at the end.
class Writer {
 public:
  Writer(const Permanents& permanents, const PersistBounds& bounds)
      : permanents_(permanents), bounds_(bounds) {}

  std::string write_graph(const Value& root) {
    write_value(root, {});
    // Bodies add tables while the loop runs, so it goes by index and reads the size anew each
    // time.
    for (std::size_t number = 0; number < tables_.size(); ++number) write_body(number);
    return std::move(bytes_);
  }

 private:
  // Where a value was met: the last step of its path.
  struct Place {
    // For a field, `key` points into the fields of the table with number `table`, so the graph
    // must not change while it is written. At the root neither is used.
    enum class Role { root, field, key, behaviour } role = Role::root;
    std::size_t table = 0;
    const Value* key = nullptr;
  };

  struct Mention {
    const Table* table;
    Place place;
    std::size_t depth;
  };

  void write_body(std::size_t number) {
    // This refers to the table itself and not to its Mention, which may move when write_value
    // makes tables_ grow.
    const Table& table = *tables_[number].table;
    // The count runs over the whole graph: with a bound of 10, three tables of 4 fields fail at
    // the third, when the sum is 12.
    field_count_ += table.fields().size();
    if (field_count_ > bounds_.fields) fail("so many fields", tables_[number].place);

    write_value(table.behaviour(), {Place::Role::behaviour, number});
    write_number(table.fields().size());
    for (const auto& [key, value] : table.fields()) {
      write_value(key, {Place::Role::key, number});
      write_value(value, {Place::Role::field, number, &key});
    }
  }

  void write_value(const Value& value, const Place& place) {
    switch (value.kind()) {
      case Value::Kind::nothing: return write_tag(Tag::nothing);
      case Value::Kind::boolean: return write_tag(value.is_true() ? Tag::yes : Tag::no);
      case Value::Kind::integer: {
        const std::int64_t whole = value.as_integer();
        write_tag(Tag::integer);
        // Folds the sign into the lowest bit so that small negative numbers stay short: 3 becomes
        // 6, and -3 becomes -6 ^ -1 = 5. Numbers from -64 to 63 take one byte.
        return write_number(static_cast<std::uint64_t>((whole << 1) ^ (whole >> 63)));
      }
      case Value::Kind::real:
        write_tag(Tag::real);
        return write_number(std::bit_cast<std::uint64_t>(value.as_number()));
      case Value::Kind::text:
        write_tag(Tag::text);
        write_number(value.as_text().size());
        bytes_ += value.as_text();
        return;
      default: return write_reference(value, place);
    }
  }

  void write_reference(const Value& value, const Place& place) {
    // Permanents come first, so a permanent table is written as its key and its fields are not
    // visited. The key is an integer or a text, so the call to write_value does not lead back
    // here.
    if (const Value key = permanents_.key_of(value); !key.is_nothing()) {
      write_tag(Tag::permanent);
      return write_value(key, place);
    }
    if (!value.is_table()) fail(fmt::format("the {}", value.type_name()), place);

    // The number given is the index that push_back fills below. If a bound fails in between, the
    // exception ends the writing, so the entry without a Mention is not used.
    const auto [entry, is_new] = numbers_.try_emplace(value.as_table().get(), tables_.size());
    if (is_new) {
      // Met first in the body of the table it lies in, so by the shortest way from the root.
      const std::size_t depth =
          place.role == Place::Role::root ? 0 : tables_[place.table].depth + 1;
      if (tables_.size() >= bounds_.tables) fail("so many tables", place);
      // The root has depth 0 and the tables in its fields have 1, so a bound of 1 allows both but
      // nothing below them.
      if (depth > bounds_.depth) fail("so deep a table", place);
      tables_.push_back({entry->first, place, depth});
      return write_tag(Tag::new_table);
    }
    write_tag(Tag::known_table);
    write_number(entry->second);
  }

  void write_tag(Tag tag) { bytes_ += static_cast<char>(tag); }

  void write_number(std::uint64_t number) {
    // The top bit says that more bytes follow: 300 becomes ac 02, and zero is a single 00.
    for (; number >= 0x80; number >>= 7) bytes_ += static_cast<char>(number | 0x80);
    bytes_ += static_cast<char>(number);
  }

  // Not for the root, which has no step; the last two lines need the key that a field's place
  // carries.
  static std::string step_to(const Place& place) {
    if (place.role == Place::Role::key) return ".<key>";
    if (place.role == Place::Role::behaviour) return ".<behaviour>";
    if (place.key->is_text()) return "." + place.key->as_text();
    return "[" + place.key->to_text() + "]";
  }

  [[noreturn]] void fail(std::string_view what, Place place) const {
    std::vector<std::string> steps;
    // Walks from the fault outwards and then prints the steps reversed, as in root.items[3]. A
    // table is first met in one with a lower number, so the walk reaches the root even in a cyclic
    // graph.
    for (; place.role != Place::Role::root; place = tables_[place.table].place) {
      steps.push_back(step_to(place));
    }
    std::string message = fmt::format("cannot persist {} at root", what);
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) message += *step;
    throw ScriptError(message);
  }

  const Permanents& permanents_;
  const PersistBounds& bounds_;
  std::string bytes_{signature};
  // The index is the table's number, and numbers_ is the way back from a table to it. Entries are
  // not removed, since places refer to them by number.
  std::vector<Mention> tables_;
  std::unordered_map<const Table*, std::size_t> numbers_;
  std::size_t field_count_ = 0;
};

// Raises a ScriptError at the first thing that is wrong with the bytes.
class Reader {
 public:
  Reader(std::string_view bytes, const Permanents& permanents, const PersistBounds& bounds)
      : rest_(bytes), permanents_(permanents), bounds_(bounds), fields_left_(bounds.fields) {}

  // The tables of a graph that was not finished may refer to each other.
  ~Reader() {
    // Emptying the tables breaks the cycles between them. After a success the list is already
    // empty, so a finished graph keeps its fields.
    for (const TableRef& table : tables_) table->clear();
  }

  Value read_graph() {
    if (take(signature.size()) != signature) throw ScriptError("not a persisted value");
    Value root = read_value();
    // Tables get their numbers in the order of their tags, as in the Writer, so the next body
    // belongs to the next number. The list grows during the loop.
    for (std::size_t number = 0; number < tables_.size(); ++number) {
      // The tables that this body brings in lie one step further from the root.
      reading_depth_ = depths_[number] + 1;
      read_body(*tables_[number]);
    }
    if (!rest_.empty()) throw ScriptError("bytes follow the persisted value");
    // Without this the destructor would empty the graph that is being returned.
    tables_.clear();
    return root;
  }

 private:
  void read_body(Table& table) {
    table.set_behaviour(read_behaviour());
    const std::uint64_t count = read_number();
    // Tested before the subtraction, which would otherwise wrap around, and before any field is
    // read.
    if (count > fields_left_) throw ScriptError("too many fields");
    fields_left_ -= count;
    for (std::uint64_t i = 0; i < count; ++i) {
      const Value key = read_value();
      table.raw_set(key, read_value());
    }
    // A value of nothing or a repeated key leaves fewer fields than announced: two fields that
    // share key 1 leave one. The Writer produces neither.
    if (table.fields().size() != count) throw ScriptError("a field is empty or repeated");
  }

  std::shared_ptr<Behaviour> read_behaviour() {
    const Value value = read_value();
    auto behaviour = value.object<Behaviour>();
    // Nothing means a table without a behaviour; any other value that does not hold a Behaviour is
    // refused.
    if (!behaviour && !value.is_nothing()) throw ScriptError("a table's behaviour is not one");
    return behaviour;
  }

  Value read_value() {
    switch (const Tag tag = read_tag()) {
      case Tag::new_table:
        if (tables_.size() >= bounds_.tables) throw ScriptError("too many tables");
        if (reading_depth_ > bounds_.depth) throw ScriptError("tables are nested too deeply");
        // Grows in step with tables_, so that read_graph finds a table's depth under the same
        // number.
        depths_.push_back(reading_depth_);
        // The table is handed out still empty and filled when its body comes up, which is what
        // lets cycles and forward links work without recursion.
        return tables_.emplace_back(Table::make());
      case Tag::known_table: {
        const std::uint64_t number = read_number();
        if (number >= tables_.size()) throw ScriptError("a reference to an unknown table");
        return tables_[number];
      }
      case Tag::permanent: {
        // Uses read_plain and not read_value, so a key cannot be a table or another permanent, and
        // the reading cannot nest.
        const Value key = read_plain(read_tag());
        Value value = permanents_.value_of(key);
        if (value.is_nothing()) throw ScriptError("no permanent value " + key.to_text());
        return value;
      }
      default: return read_plain(tag);
    }
  }

  Value read_plain(Tag tag) {
    switch (tag) {
      case Tag::nothing: return {};
      case Tag::no: return false;
      case Tag::yes: return true;
      case Tag::integer: {
        const std::uint64_t folded = read_number();
        // Undoes the Writer's folding: 5 gives 2 ^ -1 = -3, and 6 gives 3 ^ 0 = 3.
        return static_cast<std::int64_t>((folded >> 1) ^ -(folded & 1));
      }
      case Tag::real: return std::bit_cast<double>(read_number());
      case Tag::text: return take(read_number());
      default: throw ScriptError("an unknown kind of value");
    }
  }

  // The enum has a fixed underlying type, so every byte is a valid Tag value; read_plain refuses
  // those without a meaning.
  Tag read_tag() { return static_cast<Tag>(read_byte()); }

  std::uint64_t read_number() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint64_t byte = read_byte();
      // The tenth byte has room for one bit only. A byte that announces an eleventh is above 1 as
      // well, so the shift never goes past 63.
      if (shift == 63 && byte > 1) throw ScriptError("a number is too large");
      number |= (byte & 0x7f) << shift;
      if (byte < 0x80) return number;
    }
  }

  std::uint8_t read_byte() { return static_cast<std::uint8_t>(take(1).front()); }

  std::string_view take(std::uint64_t count) {
    // The one place where length is checked; read_byte and the texts depend on it. The view
    // returned points into the caller's bytes.
    if (count > rest_.size()) throw ScriptError("the persisted value is cut short");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
  }

  std::string_view rest_;
  const Permanents& permanents_;
  const PersistBounds& bounds_;
  std::vector<TableRef> tables_;
  std::vector<std::size_t> depths_;
  // The depth for tables whose tags are being read now: 0 while the root is read, then one more
  // than that of the table whose body is open.
  std::size_t reading_depth_ = 0;
  std::size_t fields_left_;
};

Value look_up(const Table::Fields& entries, const Value& key) {
  const auto found = entries.find(key);
  return found == entries.end() ? Value() : found->second;
}

}  // namespace

Permanents::Permanents(std::initializer_list<std::pair<Value, Value>> keys_and_values) {
  for (const auto& [key, value] : keys_and_values) add(key, value);
}

void Permanents::add(const Value& key, const Value& value) {
  // Keys are limited to the kinds that Reader can read through read_plain.
  if (!(key.is_integer() || key.is_text()) || !is_reference(value)) {
    throw ScriptError(fmt::format("{} cannot be permanent as {}", value.to_text(), key.to_text()));
  }
  if (!values_by_key_.try_emplace(key, value).second) {
    throw ScriptError(fmt::format("there is a permanent value {} already", key.to_text()));
  }
  // A value added under two keys keeps the first for writing, while reading accepts both.
  keys_by_value_.try_emplace(value, key);
}

Value Permanents::value_of(const Value& key) const { return look_up(values_by_key_, key); }
Value Permanents::key_of(const Value& value) const { return look_up(keys_by_value_, value); }

std::string persist(const Value& root, const Permanents& permanents, const PersistBounds& bounds) {
  return Writer(permanents, bounds).write_graph(root);
}

std::optional<Value> unpersist(std::string_view bytes, const Permanents& permanents,
                               std::string* failure, const PersistBounds& bounds) {
  try {
    // A persisted nothing gives an optional that holds nothing, unlike the empty optional of a
    // failure.
    return std::make_optional(Reader(bytes, permanents, bounds).read_graph());
  } catch (const ScriptError& error) {
    // The Reader is already destroyed here and its unfinished tables are emptied. A null `failure`
    // means that the caller does not want the reason; on success the text is left as it was.
    if (failure) *failure = error.what();
    return std::nullopt;
  }
}

}  // namespace lanchuan
