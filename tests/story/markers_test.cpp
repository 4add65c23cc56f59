/*
 * Checks the small marker files by which this game and its sequel know of each other. 澜三_读档()
 * accepts log/l.txt only if it unpacks to the series word, and 澜二_存档() writes the same word,
 * packed, to log/lo.txt. The fixture moves into a temporary folder, so that a file read or written
 * outside the game's own area would be noticed.
 */
#include <filesystem>
#include <fstream>

#include "platform/host/compression.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

namespace fs = std::filesystem;

// The word of the series, which the sequel writes and reads as well.
constexpr std::string_view series_word = "澜川";

// Runs in a working folder of its own, so that a file that the markers must not touch can lie
// where a path on drive D would land.
struct Markers : testing::Test {
  // Members are built in their declared order before this body runs, so outside keeps the old
  // folder and working exists by the time it is entered.
  Markers() : outside(fs::current_path()) { fs::current_path(working.path()); }
  // Runs before the members are destroyed, so working is no longer the current folder when it is
  // taken down.
  ~Markers() override { fs::current_path(outside); }

  void put_in_working_folder(const char* name) { std::ofstream(working.path() / name) << "x"; }
  void put_in_area(std::string_view name, std::string_view bytes) {
    game.host().files.make_folder("log");
    // A failed assertion leaves only this helper, and the calling test runs on.
    ASSERT_TRUE(game.host().files.write(fs::path(name), bytes));
  }

  fs::path outside;
  TemporaryFolder working;
  StoryRig game;
};

TEST_F(Markers, TheSequelsMarkerCountsOnlyWhenItHoldsTheWord) {
  struct Case {
    const char* what;
    // No value means no file at all, which is a different case from a file with no bytes.
    std::optional<std::string> in_area;
    bool finished;
  };
  const Case cases[] = {
      {"nothing", std::nullopt, false},
      {"the word", compress(series_word), true},
      {"another word", compress("澜沧"), false},
      {"the word unpacked", std::string(series_word), false},
      {"the word cut short", compress(series_word).substr(0, 5), false},
      {"an empty file", "", false},
  };
  for (const Case& c : cases) {
    // One fixture serves all rows, so the file of the row before has to go first.
    game.host().files.remove("log/l.txt");
    if (c.in_area) put_in_area("log/l.txt", *c.in_area);
    EXPECT_EQ(澜三_读档(), c.finished) << c.what;
  }
}

TEST_F(Markers, NeitherLooksOutsideTheWritableArea) {
  // Where the path separator is a slash, this whole string is one plain file name, so the file
  // lies in the working folder itself.
  put_in_working_folder("d:\\l.txt");
  EXPECT_FALSE(澜三_读档());

  澜二_存档();
  EXPECT_FALSE(fs::exists(working.path() / "d:\\lo.txt"));
  // The one entry is the file put there above; saving must add nothing beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(working.path()), fs::directory_iterator()), 1);
}

TEST_F(Markers, OursIsTheWordUnderAnotherNameThanTheSequels) {
  澜二_存档();
  const std::optional<std::string> written = game.host().files.read("log/lo.txt");
  ASSERT_TRUE(written);
  EXPECT_EQ(decompress(*written), std::string(series_word));
  EXPECT_FALSE(澜三_读档()) << "our own marker is not the sequel's";

  // A marker that is already there is written over, whatever it held.
  put_in_area("log/lo.txt", "stale");
  澜二_存档();
  EXPECT_EQ(decompress(game.host().files.read("log/lo.txt").value_or("")),
            std::string(series_word));
}

TEST(Template, ShowsItsPlaceAndEndsOnTheFirstClickWithoutAHandOver) {
  StoryRig game;
  主角().set(属性::生命上限, 100);
  主角().set(属性::生命, 10);
  game.enter(剧情_模板);
  for (const char* shown : {"主界面", "大夫", "休息", "离开"}) EXPECT_TRUE(game.shows(shown));
  game.click("休息").run_for(100);
  // Empty because no other place is arrived at; the check on 下个剧本() below likewise finds none
  // lined up.
  EXPECT_EQ(game.arrived_at(), "");
  EXPECT_EQ(主角().生命(), 10) << "the first click ends it before any rest";
  EXPECT_EQ(游戏数据().下个剧本(), nullptr);
}

}  // namespace
}  // namespace lanchuan
