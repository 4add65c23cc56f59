/*
 * Converts script values to MessagePack bytes and back, both by recursion. The Encoder appends to
 * one string, picks the shortest mark for each integer, text and table, and keeps a stack of open
 * tables to catch cycles and excess depth. The Decoder consumes a view from the front, where the
 * first byte of each value decides how much to take next. Whatever it cannot accept leaves by an
 * exception that from_msgpack turns into an empty result, whereas to_msgpack lets its ScriptError
 * reach the caller.
 */
#include "platform/value/msgpack.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/value/table.hpp"

namespace lanchuan {
namespace {

[[noreturn]] void cannot_write(const std::string& what) {
  throw ScriptError("cannot write " + what + " as MessagePack");
}

bool is_array(const Table::Fields& fields) {
  // This also keeps the code below from reading the ends of an empty map.
  if (fields.empty()) return true;
  // Keys are ordered by kind first, integers after booleans and before the rest.
  const Value& first = fields.begin()->first;
  const Value& last = fields.rbegin()->first;
  // Distinct integers in order that start at 1 and end at their own count leave no gap. Keys 1 and
  // 3 end at 3 with a count of 2, so they make a map.
  return first.is_integer() && last.is_integer() && first.as_integer() == 1 &&
         std::cmp_equal(last.as_integer(), fields.size());
}

class Encoder {
 public:
  std::string bytes;

  void encode(const Value& value) {
    switch (value.kind()) {
      case Value::Kind::nothing: return byte(0xc0);
      case Value::Kind::boolean: return byte(value.is_true() ? 0xc3 : 0xc2);
      case Value::Kind::integer: return integer(value.as_integer());
      case Value::Kind::real:
        byte(0xcb);
        // The bit pattern is written as it is, so the real comes back exactly.
        return big_endian(std::bit_cast<std::uint64_t>(value.as_number()), 8);
      case Value::Kind::text: return text(value.as_text());
      case Value::Kind::table: return table(*value.as_table());
      default: cannot_write(value.to_text());
    }
  }

 private:
  void byte(unsigned value) { bytes.push_back(static_cast<char>(value)); }

  void big_endian(std::uint64_t value, int width) {
    // The highest byte goes first: 0x012c with width 2 gives 01 2c. Bits above the width are
    // dropped, which integer() relies on for negative numbers.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) byte((value >> shift) & 0xff);
  }

  void integer(std::int64_t value) {
    if (value >= 0) {
      const auto whole = static_cast<std::uint64_t>(value);
      // The tests run from narrowest to widest, so the first that fits is the shortest form: 100
      // is the single byte 64, 200 is cc c8 and 300 is cd 01 2c.
      if (whole < 0x80) return byte(static_cast<unsigned>(whole));
      if (whole <= 0xff) return byte(0xcc), big_endian(whole, 1);
      if (whole <= 0xffff) return byte(0xcd), big_endian(whole, 2);
      if (whole <= 0xffffffff) return byte(0xce), big_endian(whole, 4);
      return byte(0xcf), big_endian(whole, 8);
    }
    // The conversion keeps two's complement, so the low bytes alone are the same number in a
    // narrower width. Thus -5 is the single byte fb, and -100 is d0 9c.
    const auto pattern = static_cast<std::uint64_t>(value);
    if (value >= -32) return byte(static_cast<unsigned>(pattern & 0xff));
    if (value >= std::numeric_limits<std::int8_t>::min()) return byte(0xd0), big_endian(pattern, 1);
    if (value >= std::numeric_limits<std::int16_t>::min())
      return byte(0xd1), big_endian(pattern, 2);
    if (value >= std::numeric_limits<std::int32_t>::min())
      return byte(0xd2), big_endian(pattern, 4);
    return byte(0xd3), big_endian(pattern, 8);
  }

  // A count in the shortest header of its kind: the short form's base and limit, then the marks
  // of 8 bits (0 where the kind has none) and of 16 bits; that of 32 bits follows the latter.
  void header(std::size_t count, unsigned short_base, std::size_t short_limit, unsigned mark8,
              unsigned mark16) {
    // The count is added to the base, so it must stay under the limit or it would run into the
    // next group of marks. A text of 5 bytes starts with a5, one of 40 with d9 28.
    if (count < short_limit) return byte(short_base + static_cast<unsigned>(count));
    if (mark8 != 0 && count <= 0xff) return byte(mark8), big_endian(count, 1);
    if (count <= 0xffff) return byte(mark16), big_endian(count, 2);
    if (count > 0xffffffff) cannot_write("something of more than 2^32 parts");
    return byte(mark16 + 1), big_endian(count, 4);
  }

  void text(const std::string& value) {
    header(value.size(), 0xa0, 32, 0xd9, 0xda);
    bytes += value;
  }

  void table(const Table& table) {
    // The stack holds the path from the root to this table, so a table shared by two branches
    // passes and is written in both.
    if (std::ranges::count(open_tables_, &table) > 0) cannot_write("a table that holds itself");
    if (open_tables_.size() == max_msgpack_depth) cannot_write("tables nested so deeply");
    open_tables_.push_back(&table);
    const Table::Fields& fields = table.fields();
    if (is_array(fields)) {
      header(fields.size(), 0x90, 16, 0, 0xdc);
      // The keys are left out, since the ascending order of the fields already gives each value
      // its position.
      for (const auto& [key, value] : fields) encode(value);
    } else {
      header(fields.size(), 0x80, 16, 0, 0xde);
      for (const auto& [key, value] : fields) {
        // encode would accept a table as a key, but the Decoder refuses one, so the key's kind is
        // tested first.
        if (!key.is_boolean() && !key.is_number() && !key.is_text()) {
          cannot_write("the key " + key.to_text());
        }
        encode(key);
        encode(value);
      }
    }
    open_tables_.pop_back();
  }

  std::vector<const Table*> open_tables_;
};

// Thrown inside the Decoder and caught in from_msgpack, so it does not reach callers.
struct Malformed {};

class Decoder {
 public:
  explicit Decoder(std::string_view bytes) : rest_(bytes) {}

  bool at_end() const { return rest_.empty(); }

  // The depth is the number of tables around this value, 0 for the outermost. The range tests go
  // first because those marks carry a small number or a count in themselves: 93 opens an array of
  // 3 elements.
  Value decode(std::size_t depth) {
    const unsigned mark = take(1);
    if (mark < 0x80) return static_cast<std::int64_t>(mark);
    // The last 32 marks are the numbers -32 to -1: fb is 251 - 256 = -5.
    if (mark >= 0xe0) return static_cast<std::int64_t>(mark) - 0x100;
    if (mark < 0x90) return map(mark - 0x80, depth);
    if (mark < 0xa0) return array(mark - 0x90, depth);
    if (mark < 0xc0) return text(mark - 0xa0);
    switch (mark) {
      case 0xc0: return {};
      case 0xc2: return false;
      case 0xc3: return true;
      case 0xc4: return text(take(1));
      case 0xc5: return text(take(2));
      case 0xc6: return text(take(4));
      case 0xca:
        return static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(take(4))));
      case 0xcb: return std::bit_cast<double>(take(8));
      case 0xcc: return static_cast<std::int64_t>(take(1));
      case 0xcd: return static_cast<std::int64_t>(take(2));
      case 0xce: return static_cast<std::int64_t>(take(4));
      case 0xcf: {
        const std::uint64_t whole = take(8);
        // Beyond the integers a value holds, the nearest real is the best reading.
        if (std::in_range<std::int64_t>(whole)) return static_cast<std::int64_t>(whole);
        return static_cast<double>(whole);
      }
      // Narrowing to the signed type first brings the sign back: 9c is 156 as taken, but -100 as
      // an int8_t.
      case 0xd0: return static_cast<std::int64_t>(static_cast<std::int8_t>(take(1)));
      case 0xd1: return static_cast<std::int64_t>(static_cast<std::int16_t>(take(2)));
      case 0xd2: return static_cast<std::int64_t>(static_cast<std::int32_t>(take(4)));
      case 0xd3: return static_cast<std::int64_t>(take(8));
      case 0xd9: return text(take(1));
      case 0xda: return text(take(2));
      case 0xdb: return text(take(4));
      case 0xdc: return array(take(2), depth);
      case 0xdd: return array(take(4), depth);
      case 0xde: return map(take(2), depth);
      case 0xdf: return map(take(4), depth);
      // Extension types and the one mark that the format leaves unused end here.
      default: throw Malformed{};
    }
  }

 private:
  std::uint64_t take(int width) {
    if (rest_.size() < static_cast<std::size_t>(width)) throw Malformed{};
    std::uint64_t value = 0;
    for (int index = 0; index < width; ++index) {
      // The cast to unsigned char keeps bytes from 0x80 up from spreading sign bits over the
      // number.
      value = value << 8 | static_cast<unsigned char>(rest_[index]);
    }
    rest_.remove_prefix(width);
    return value;
  }

  Value text(std::uint64_t length) {
    if (rest_.size() < length) throw Malformed{};
    std::string value(rest_.substr(0, length));
    rest_.remove_prefix(length);
    return value;
  }

  // Every element takes a byte at least, so a count beyond the bytes left is a lie, and is caught
  // before it can ask for room.
  void check_count(std::uint64_t elements, std::size_t depth) const {
    // The depth test matches the Encoder's: 64 tables may nest, and a 65th is refused even if
    // empty.
    if (elements > rest_.size() || depth == max_msgpack_depth) throw Malformed{};
  }

  Value array(std::uint64_t count, std::size_t depth) {
    check_count(count, depth);
    TableRef table = Table::make();
    for (std::uint64_t position = 1; position <= count; ++position) {
      // A nil element still uses up its position, so later elements keep their keys.
      table->raw_set(static_cast<std::int64_t>(position), decode(depth + 1));
    }
    return table;
  }

  Value map(std::uint64_t count, std::size_t depth) {
    // Each pair needs two bytes or more. The count comes from at most 32 bits, so doubling it
    // cannot overflow.
    check_count(2 * count, depth);
    TableRef table = Table::make();
    for (std::uint64_t pair = 0; pair < count; ++pair) {
      // Key and value are read in separate statements because the order in which call arguments
      // are evaluated is not fixed.
      const Value key = decode(depth + 1);
      if (!key.is_boolean() && !key.is_number() && !key.is_text()) throw Malformed{};
      Value value = decode(depth + 1);
      table->raw_set(key, std::move(value));
    }
    return table;
  }

  // A view into the caller's bytes, which must outlive the Decoder. It shrinks from the front as
  // values are read.
  std::string_view rest_;
};

}  // namespace

std::string to_msgpack(const Value& value) {
  Encoder encoder;
  encoder.encode(value);
  // A member is not moved by a plain return, so the move avoids copying the whole output.
  return std::move(encoder.bytes);
}

std::optional<Value> from_msgpack(std::string_view bytes) {
  try {
    Decoder decoder(bytes);
    Value value = decoder.decode(0);
    // Bytes left after the first value make the whole input invalid. A lone nil is valid and gives
    // an optional that holds nothing.
    if (!decoder.at_end()) return std::nullopt;
    return value;
  } catch (const Malformed&) {
    return std::nullopt;
  } catch (const ScriptError&) {
    // A key that is not a number, which a table cannot hold.
    return std::nullopt;
  }
}

}  // namespace lanchuan
