/*
 * Exercises a seeded random generator and a file area rooted in a real temporary folder. The
 * generator starts from fixed seeds, so its statistical checks give the same answer on each run.
 * The file tests write and read back through one object, where false or an empty optional is the
 * report of failure.
 */
#include <map>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/value/script_error.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

TEST(RandomGenerator, DrawsEvenlyFromTheWholeRange) {
  RandomGenerator random(1);
  std::map<std::int64_t, int> counts;
  for (int i = 0; i < 5000; ++i) ++counts[random.between(-2, 2)];
  EXPECT_EQ(counts.size(), 5u);
  // With 5000 draws over five faces the mean is 1000 and the standard deviation sqrt(5000 * 0.2 *
  // 0.8), about 28, so 120 is over four deviations.
  for (int face = -2; face <= 2; ++face) EXPECT_NEAR(counts[face], 1000, 120) << face;

  double sum = 0;
  for (int i = 0; i < 5000; ++i) sum += random.fraction();
  EXPECT_NEAR(sum / 5000, 0.5, 0.02);

  EXPECT_EQ(random.between(7, 7), 7);
  // This range has 2^64 values, a count that wraps to zero in 64 bits.
  EXPECT_NE(random.between(INT64_MIN, INT64_MAX), random.between(INT64_MIN, INT64_MAX));
  EXPECT_THROW(random.between(1, 0), ScriptError);
}

TEST(RandomGenerator, GoesOnFromARestoredState) {
  RandomGenerator first(1), second(2);
  EXPECT_NE(first.fraction(), second.fraction());
  second.set_state(first.state());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(first.fraction(), second.fraction());

  first.set_state({});
  EXPECT_NE(first.fraction(), first.fraction());
}

TEST(WritableArea, ReplacesAWholeFile) {
  const TemporaryFolder folder;
  const WritableArea files(folder.path() / "not/made yet");
  EXPECT_FALSE(files.read("slot"));
  // The explicit length keeps the bytes after the NUL. The empty string must read back as present
  // but empty, unlike a missing file.
  for (const std::string& bytes : {std::string("a\0\r\nb", 5), std::string()}) {
    EXPECT_TRUE(files.write("slot", bytes));
    EXPECT_EQ(files.read(files.path("slot")), bytes);
  }
  EXPECT_TRUE(files.remove("slot"));
  EXPECT_FALSE(files.remove("slot"));
}

TEST(WritableArea, AFailedWriteChangesNothing) {
  const TemporaryFolder folder;
  const WritableArea files(folder.path());
  ASSERT_TRUE(files.write("slot", "old") && files.make_folder("folder"));

  const auto write_on_a_full_disk = [&] {
    // The limit ends with the lambda's scope, so later writes are not bound by it.
    const FileSizeLimit limit(10);
    return files.write("slot", std::string(100, 'x'));
  };
  EXPECT_FALSE(write_on_a_full_disk());
  EXPECT_FALSE(files.write("missing/slot", "new"));
  EXPECT_FALSE(files.write("folder", "new"));

  EXPECT_EQ(files.read("slot"), "old");
  EXPECT_FALSE(files.read("folder"));
  // The two are "slot" and "folder"; a leftover partial file would make three.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.path())), 2);
}

TEST(WritableArea, ReadsOnlyPlainFilesWithinTheBound) {
  const TemporaryFolder folder;
  const WritableArea files(folder.path());
  ASSERT_TRUE(files.write("slot", "12345"));
  EXPECT_EQ(files.read("slot", 5), "12345");
  EXPECT_FALSE(files.read("slot", 4));

  // Each would be read for ever, or never begin.
  ASSERT_EQ(::mkfifo(files.path("pipe").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", files.path("zeros"));
  for (const char* name : {"pipe", "zeros"}) EXPECT_FALSE(files.read(name)) << name;
}

}  // namespace
}  // namespace lanchuan
