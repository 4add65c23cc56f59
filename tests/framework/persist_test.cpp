/*
 * Checks the binary save format and the compression of byte strings. persist turns a graph of
 * tables into bytes and unpersist rebuilds it, with shared tables, cycles and behaviours intact.
 * What cannot be written, such as functions, goes by a name in a Permanents map, and the reader
 * needs a map with the same names. The writer throws on failure, while the reader returns nothing
 * and can give a reason. Damaged, cut or oversized input must fail without leaving tables behind.
 */
#include "platform/value/persist.hpp"

#include <cmath>
#include <limits>

#include <gmock/gmock.h>

#include "platform/host/compression.hpp"

namespace lanchuan {
namespace {

using namespace std::string_literals;
using testing::EndsWith;
using testing::ThrowsMessage;

// Answers a read of a missing field with a fixed text and drops a write to one. A table with this
// behaviour therefore shows whether its fields were filled past the behaviour or through it.
class Defaults : public Behaviour {
  Value read_missing(Table&, const Value&) const override { return "default"; }
  void write_missing(Table&, const Value&, Value) const override {}
};

class Persist : public testing::Test {
 protected:
  // The sword and the heroine refer to each other, so their reference counts never reach zero;
  // without this their tables would last into the next test and upset its count of leftovers.
  ~Persist() override { Table::collect_cycles(); }

  // Builds a graph with a cycle, a table used as a key, a table reached by several ways, a
  // behaviour and a permanent table. The behaviour is set last because Defaults would swallow the
  // write of "owner".
  Value saved_game() const {
    const TableRef sword = make_record({{"名称", "铁剑"}, {"weight", 2.5}, {"use", program}});
    const TableRef heroine = make_record({{"weapon", sword}, {"silver", -300}, {sword, true}});
    sword->set("owner", heroine);
    sword->set_behaviour(defaults);
    return make_list({heroine, sword, globals});
  }

  const std::shared_ptr<Behaviour> defaults = std::make_shared<Defaults>();
  const Value program = make_function([](Args) { return Value(); });
  // The function in here is in no Permanents map, so saving works only if the writer names this
  // table and does not go into it.
  const Value globals = make_record({{"unsaveable", make_function([](Args) { return Value(); })}});
  const Permanents permanents{{8, defaults}, {"use_item", program}, {"_ENV", globals}};
};

TEST_F(Persist, KeepsPlainValuesAndTheirKinds) {
  using Whole = std::numeric_limits<std::int64_t>;
  for (const Value& value : ValueList{Value(), true, false, 0, -1, 128, Whole::min(), Whole::max(),
                                      3.0, -0.0, 0.1, HUGE_VAL, "", "a\0\xff"s}) {
    const Value back = unpersist(persist(value)).value();
    EXPECT_EQ(back, value);
    // Floating-point comparison finds -0.0 equal to 0.0, so the text is compared too, which shows
    // the sign.
    EXPECT_EQ(back.to_text(), value.to_text());
  }
}

TEST_F(Persist, KeepsTheShapeOfAGraphAndBindsItsPermanents) {
  const Value game = unpersist(persist(saved_game(), permanents), permanents).value();
  const Value heroine = game[1], sword = game[2];
  EXPECT_EQ(heroine["weapon"], sword);
  EXPECT_EQ(sword["owner"], heroine);
  EXPECT_EQ(heroine[sword], Value(true));
  EXPECT_EQ(sword["名称"], Value("铁剑"));
  EXPECT_EQ(sword["use"], program);
  EXPECT_EQ(game[3], globals);
  EXPECT_EQ(sword.as_table()->behaviour(), defaults);
  // The behaviour must return to the sword alone, not to each table read.
  EXPECT_EQ(heroine.as_table()->behaviour(), nullptr);
}

TEST_F(Persist, TakesAnyDepth) {
  // Enough levels to overflow the stack if the writer, the reader or the release of the tables
  // called itself for each one.
  constexpr int depth = 200'000;
  const auto chain_to = [](Value end) {
    for (int i = 0; i < depth; ++i) end = make_list({end});
    return end;
  };
  const std::string bytes = persist(chain_to("end"));
  Value link = unpersist(bytes).value();
  for (int i = 0; i < depth; ++i) link = link[1];
  EXPECT_EQ(link, Value("end"));

  // The cut comes at the very end, so the reader has to give up a chain that is almost complete.
  EXPECT_FALSE(unpersist(bytes.substr(0, bytes.size() - 1)));
  EXPECT_THROW(persist(chain_to(program)), ScriptError);
}

// A record holding a list of `count` empty tables, in lists nested `depth` deep: 3 + count + depth
// tables in all, with the list of them `depth` + 2 steps from the root.
Value tables_within(int count, int depth) {
  ValueList many;
  for (int i = 0; i < count; ++i) many.push_back(make_list());
  Value nested = make_list({make_list(many)});
  for (int i = 0; i < depth; ++i) nested = make_list({nested});
  return make_record({{"tables", nested}});
}

TEST_F(Persist, WriterAndReaderKeepTheSameBounds) {
  // Each case sits exactly on its bound. Seven empty tables make 3 + 7 = 10 tables; depth 3 puts
  // the inner list 5 steps down; four empty tables make 1 + 1 + 4 = 6 fields.
  const struct {
    int count, depth;
    PersistBounds bounds;
    const char* failure;
  } cases[] = {
      {7, 0, {.tables = 10}, "too many tables"},
      {0, 3, {.depth = 5}, "tables are nested too deeply"},
      {4, 0, {.fields = 6}, "too many fields"},
  };
  for (const auto& [count, depth, bounds, failure] : cases) {
    SCOPED_TRACE(failure);
    const Value within = tables_within(count, depth);
    EXPECT_TRUE(unpersist(persist(within, {}, bounds), {}, nullptr, bounds));

    const Value beyond = tables_within(count + 1, depth + 1);
    // Written under the default bounds, so that the reader's own check is tested and not the
    // writer's.
    const std::string bytes = persist(beyond);
    std::string reason;
    EXPECT_FALSE(unpersist(bytes, {}, &reason, bounds));
    EXPECT_EQ(reason, failure);
    EXPECT_THROW(persist(beyond, {}, bounds), ScriptError);
  }
}

// Each key and each value a new empty table: a few bytes in the file for each table.
TEST_F(Persist, ABoundOnTablesStopsBeforeItsTablesAreMade) {
  std::string bytes = "LCV\x01\x06\x00\x80\x89\x7a"s;  // a table of two million fields
  bytes.append(4'000'000, '\x06');
  std::string reason;
  EXPECT_FALSE(unpersist(bytes, {}, &reason, {.tables = 1000}));
  EXPECT_EQ(reason, "too many tables");
  // The failed read must not leave half-built tables that hold each other.
  EXPECT_EQ(Table::collect_cycles(), 0u);
}

TEST_F(Persist, NamesThePlaceOfWhatIsNotPermanent) {
  const Value game = saved_game();
  // The inner lambda copies the game and the map, so it stays valid after the temporary map is
  // gone. ThrowsMessage needs such a callable to run.
  const auto write_with = [&](const Permanents& known) { return [=] { persist(game, known); }; };
  // The sword is also at root[1].weapon, but the shorter path root[2] is the one reported.
  EXPECT_THAT(write_with({{8, defaults}}),
              ThrowsMessage<ScriptError>(EndsWith("function at root[2].use")));
  // With no permanents at all, the sword's behaviour is reported before its function.
  EXPECT_THAT(write_with({}), ThrowsMessage<ScriptError>(EndsWith("root[2].<behaviour>")));
}

TEST_F(Persist, FailsWhereTheReaderLacksAPermanent) {
  const std::string bytes = persist(saved_game(), permanents);
  std::string failure;
  EXPECT_FALSE(unpersist(bytes, {{8, defaults}, {"_ENV", globals}}, &failure));
  EXPECT_THAT(failure, EndsWith("use_item"));
  // Here all names are known, but 8 gives a function where the file needs a behaviour.
  EXPECT_FALSE(unpersist(bytes, {{8, program}, {"use_item", program}, {"_ENV", globals}}));
}

TEST_F(Persist, RefusesMissingAndTrailingBytesAndLeavesNothingBehind) {
  const std::string bytes = persist(saved_game(), permanents);
  // Clears the cycle that saved_game left, so that the count at the end covers only the failed
  // reads.
  Table::collect_cycles();
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(unpersist(bytes.substr(0, size), permanents)) << size;
  }
  EXPECT_FALSE(unpersist(bytes + '\0', permanents));
  EXPECT_EQ(Table::collect_cycles(), 0u);
}

TEST_F(Persist, AnyChangedByteGivesASoundValueOrAFailure) {
  const std::string bytes = persist(saved_game(), permanents);
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (int byte = 0; byte < 256; ++byte) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(byte);
      if (const auto value = unpersist(damaged, permanents)) {
        // A damaged file may still be readable, for instance with another letter in a text. Then
        // the value must be whole enough to be saved and read again.
        EXPECT_TRUE(unpersist(persist(*value, permanents), permanents)) << at << ' ' << byte;
      }
    }
  }
  // No damaged file may write into the permanent table that all these reads share.
  EXPECT_EQ(globals.as_table()->fields().size(), 1u);
}

TEST(Compression, GivesBackWhatItWasGiven) {
  for (const std::string& bytes : {""s, "a\0b"s, std::string(4096, 'x'), std::string(99999, 'y')}) {
    EXPECT_EQ(decompress(compress(bytes)), bytes);
  }
}

TEST(Compression, NoticesDamage) {
  const std::string text = "风大浪急，风大浪急，这一趟少说也得十两。";
  const std::string packed = compress(text);
  EXPECT_FALSE(decompress(packed + '\0'));
  for (std::size_t at = 0; at < packed.size(); ++at) {
    EXPECT_FALSE(decompress(packed.substr(0, at))) << at;
    for (int bit = 0; bit < 8; ++bit) {
      std::string damaged = packed;
      // A failure is replaced by the text and so passes; only a result that differs from the text
      // without an error fails.
      damaged[at] ^= static_cast<char>(1 << bit);
      // The stream has a few bits of padding, which mean nothing.
      EXPECT_EQ(decompress(damaged).value_or(text), text) << at << ' ' << bit;
    }
  }
}

TEST(Compression, HasOneBoundForWritingAndReading) {
  std::string zeros(max_decompressed_size, '\0');
  EXPECT_TRUE(decompress(compress(zeros)) == zeros);
  // One byte over the limit. From here on zeros.size() is the limit plus one, which the checksums
  // below rely on.
  zeros += '\0';
  EXPECT_THROW(compress(zeros), ScriptError);

  // The same zeros as a sound stream of stored blocks, as a forger would write them.
  std::string forged = "\x78\x01";
  constexpr std::size_t block = 0x8000;
  // Fills the stream to exactly the limit, which holds only while the limit is a multiple of the
  // block size.
  for (std::size_t size = 0; size < max_decompressed_size; size += block) {
    // A stored block that is not the last: its length 0x8000 with the low byte first, the
    // complement 0x7fff, then the bytes.
    forged.append("\x00\x00\x80\xff\x7f"s).append(block, '\0');
  }
  // The Adler-32 of zeros, high byte first. Its low sum stays 1 and its high sum is the length
  // modulo 65521: 100,000 zeros give 34479, so the bytes are 86 af 00 01.
  const auto checksum = [](std::size_t size) {
    return std::string{static_cast<char>(size % 65521 >> 8), static_cast<char>(size % 65521), 0, 1};
  };
  // An empty last block ends the stream at the limit, and it is accepted.
  EXPECT_TRUE(decompress(forged + "\x01\x00\x00\xff\xff"s + checksum(zeros.size() - 1)));
  // The last block adds one zero and the checksum fits, so only the size can be the reason for the
  // refusal.
  EXPECT_FALSE(decompress(forged + "\x01\x01\x00\xfe\xff\x00"s + checksum(zeros.size())));

  // A reader that knows its files to be smaller sets a lower bound, and no higher one.
  const std::string packed = compress(std::string(5000, 'x'));
  EXPECT_TRUE(decompress(packed, 5000));
  EXPECT_FALSE(decompress(packed, 4999));
  EXPECT_FALSE(decompress(forged + "\x01\x01\x00\xfe\xff\x00"s + checksum(zeros.size()),
                          std::numeric_limits<std::size_t>::max()));
}

}  // namespace
}  // namespace lanchuan
