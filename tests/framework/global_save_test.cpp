/*
 * Checks that the settings file and the global save survive damage, other versions and values that
 * JSON cannot hold. Settings are written at each change, while global values stay in memory until
 * they are saved explicitly. A damaged file is copied beside the original before anything new is
 * written, and the tests compare that copy, the logged error and the values left in force. The
 * fixture runs on the test host's files and starts every test with version 3.
 */
#include "framework/save/global_save.hpp"

#include <cmath>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "platform/value/json.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

// In decimal this is 272367617, the key under which the JSON texts below list its save slots.
constexpr std::int64_t script = 0x103C0001;

class GlobalSave : public testing::Test, protected FrameworkRig {
 protected:
  GlobalSave() { use_version(3); }

  void use_version(int version) {
    // The version is captured by value because the function stays installed after this method
    // returns.
    GF::save_host().static_config = [version] { return make_record({{"Version", version}}); };
    GF::Init_GlobalConfig();
  }
  // The path still holds a parent step, so a test that looks for it in a message must normalise it
  // first.
  std::filesystem::path global_file() const { return GF::GetSavePath("/../globalsave.json"); }
  Value config_file() const {
    return from_json(host.files.read("save/config/config.json").value()).value();
  }
  std::map<std::string, std::string> kept_beside(const std::filesystem::path& file) const {
    return lanchuan::kept_beside(host.files, file);
  }
  std::vector<std::string> logged_errors() {
    // The first call also installs the collector, so errors logged before it are not seen. Each
    // call hands over what has gathered since the last one and empties the list, which is why
    // tests call it once just to start afresh.
    host.error_logged = [this](std::string_view text) { errors_.emplace_back(text); };
    return std::exchange(errors_, {});
  }

 private:
  std::vector<std::string> errors_;
};

// A depth of 2 gives [[]], so the depth equals the number of nested tables.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST_F(GlobalSave, AFileOfAnotherVersionOrNoneOrAnEmptyOneLeavesTheDefaults) {
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);

  GF::SetGlobalValue("金元宝", 150);
  GF::SetGlobalValue("已搜集武学", make_list({"太极剑"}));
  ASSERT_TRUE(GF::SaveGlobalInfo());
  EXPECT_TRUE(host.files.file_exists("save/single/globalsave.json"));
  // Clears the values in memory only; the file stays, and the load below brings 150 back.
  GF::ClearGlobalSave();
  EXPECT_TRUE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 150);
  EXPECT_EQ(GF::GetGlobalValue("已搜集武学")[1], "太极剑");
  EXPECT_EQ(GF::GetGlobalValue("自创武学数上限"), 20);

  // The file on disk still says 3, so the load is refused and the defaults replace the 150 read
  // before.
  use_version(4);
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(host.console.back(), "Version is not same!!!");
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);

  // An empty file holds nothing to keep, and is written over without a word.
  logged_errors();
  ASSERT_TRUE(host.files.write(global_file(), ""));
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_TRUE(GF::SaveGlobalInfo());
  EXPECT_THAT(logged_errors(), testing::IsEmpty());
  EXPECT_THAT(kept_beside(global_file()), testing::IsEmpty());
}

struct Unreadable {
  std::string file;
  std::string text;
  std::string reason;
};

// Whatever the damage, the player's file is kept whole beside the new one.
TEST_F(GlobalSave, AFileThatCannotBeReadIsKeptBesideItAndTheDefaultsStand) {
  // 2 << 20 is 2097152 characters, twice the limit of 1048576 bytes, so the size alone is enough
  // for a refusal.
  const std::string oversized = "{\"音量\": \"" + std::string(2 << 20, 'x') + "\"}";
  const std::string settings = "save/config/config.json";
  const std::string global = global_file().lexically_normal().string();
  // Each row holds a file, its damaged text and a part of the expected reason. The zero byte row
  // gives its length, 11, since a plain literal would end at the zero. In the depth rows the
  // enclosing objects count too, so 64 nested lists inside the global file are already too deep.
  for (const Unreadable& row : std::vector<Unreadable>{
           {settings, "{\"音量\": 80, \"全屏\": ", "not JSON text at byte"},
           {settings, "5", "a number where the settings belong"},
           {settings, "\"音量\"", "a string where the settings belong"},
           {settings, "null", "null where the settings belong"},
           {settings, "{\"a\": \"\xff\"}", "not JSON text at byte"},
           {settings, std::string("{\"a\": 1}\0{}", 11), "a zero byte"},
           {settings, "  \n", "not JSON text at byte"},
           {settings, "{\"a\": " + nested(65) + "}", "nested more than 64 deep"},
           {settings, "[1e999]", "a number that no real can hold"},
           {settings, oversized, "larger than 1048576 bytes"},
           {global, "{\"version\": 3, \"global\": {\"金元宝\": 9", "not JSON text at byte"},
           {global, "[1, 2]", "a table where an object belongs"},
           {global, "7", "a number where an object belongs"},
           {global, "{\"version\": 3, \"global\": 5}", "a number as its \"global\""},
           {global, "{\"version\": 3, \"global\": [9]}", "a table as its \"global\""},
           {global, "{\"version\": 3}", "null as its \"global\""},
           {global, "{\"version\": 3, \"global\": " + nested(64) + "}", "nested more than 64"},
           {global, oversized, "larger than 1048576 bytes"},
       }) {
    SCOPED_TRACE(row.file + ": " + row.reason);
    // Copies kept for earlier rows are removed, so that exactly one is found below and the bound
    // on their number is never reached.
    for (const auto& [name, text] : kept_beside(row.file)) {
      host.files.remove(host.files.path(row.file).parent_path() / name);
    }
    ASSERT_TRUE(host.files.write(row.file, row.text));
    logged_errors();

    if (row.file == settings) {
      GF::Init_GlobalConfig();
      EXPECT_EQ(GF::GetConfig("音量"), Value());
      // Setting one value writes the whole file, which must work although the damaged text stood
      // there a moment ago.
      GF::SetConfig("全屏", true);
      EXPECT_EQ(config_file()["全屏"], true);
    } else {
      EXPECT_FALSE(GF::InitSaveInfo());
      EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);
      // Saving over the damaged file and loading it again shows that the game can go on with the
      // defaults.
      EXPECT_TRUE(GF::SaveGlobalInfo());
      EXPECT_TRUE(GF::InitSaveInfo());
    }
    const auto kept = kept_beside(row.file);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.begin()->second, row.text);
    // One message must tell the player which file was damaged, why, and under what name it was
    // kept.
    EXPECT_THAT(logged_errors(),
                testing::ElementsAre(testing::AllOf(
                    testing::HasSubstr(host.files.path(row.file).string()),
                    testing::HasSubstr(row.reason), testing::HasSubstr(kept.begin()->first))));
  }
}

// Text that another program would write is read as that program means it.
TEST_F(GlobalSave, AFileOfOddButSoundJsonIsRead) {
  // A leading byte order mark is skipped, the last of two equal keys wins, and an integer too long
  // for 64 bits becomes a real. A list is accepted as settings but has no entry under the name.
  for (const auto& [text, volume] : std::vector<std::pair<std::string, Value>>{
           {"\xEF\xBB\xBF{\"音量\": 80}", 80},
           {"{\"音量\": 80, \"音量\": 60}", 60},
           {"{\"音量\": 123456789012345678901234567890}", 123456789012345678901234567890.0},
           {"[5]", Value()},
       }) {
    ASSERT_TRUE(host.files.write("save/config/config.json", text));
    logged_errors();
    GF::Init_GlobalConfig();
    EXPECT_EQ(GF::GetConfig("音量"), volume) << text;
    EXPECT_THAT(logged_errors(), testing::IsEmpty()) << text;
  }
  EXPECT_THAT(kept_beside("save/config/config.json"), testing::IsEmpty());
}

// Each damaged file is kept under a name of its own, to a bound; past it the file stays untouched.
TEST_F(GlobalSave, KeptCopiesNeverReplaceOneAnotherAndAreBounded) {
  const std::string settings = "save/config/config.json";
  logged_errors();
  for (int round = 1; round <= 10; ++round) {
    // The closing brace is missing, so every round's text is damaged, and the number makes each
    // one different.
    const std::string text = "{\"音量\": " + std::to_string(round);
    ASSERT_TRUE(host.files.write(settings, text));
    GF::Init_GlobalConfig();
    GF::SetConfig("全屏", true);
    // Up to round 8 the damaged text is copied away and the new settings are written. In rounds 9
    // and 10 there is no room for a copy, so the write must be withheld and the file keeps its
    // text.
    EXPECT_EQ(host.files.read(settings) == text, round > 8) << round;
  }
  std::set<std::string> kept;
  // Gathered as a set of texts, so a copy that had replaced or repeated another would lower the
  // count.
  for (const auto& [name, text] : kept_beside(settings)) kept.insert(text);
  EXPECT_EQ(kept.size(), 8);
  EXPECT_TRUE(kept.contains("{\"音量\": 1"));
  EXPECT_TRUE(kept.contains("{\"音量\": 8"));
  EXPECT_THAT(logged_errors(),
              testing::Contains(testing::HasSubstr("it stays and is not written over")));

  // Once the player has made room, the next start keeps it too.
  for (const auto& [name, text] : kept_beside(settings)) {
    host.files.remove(host.files.path(settings).parent_path() / name);
  }
  // The file still holds the text of round 10, since the test itself wrote over round 9. With room
  // again, it is copied and an empty settings file takes its place.
  GF::Init_GlobalConfig();
  EXPECT_EQ(config_file().as_table()->fields().size(), 0);
  EXPECT_THAT(kept_beside(settings),
              testing::ElementsAre(testing::Pair(testing::_, "{\"音量\": 10")));
}

// A value that the file could not hold is refused where it is set, and every other goes on saving.
TEST_F(GlobalSave, AValueThatJsonCannotHoldIsRefusedWhereItIsSet) {
  // These valid values are set first, so that each refusal can be seen to leave the old value in
  // force.
  GF::SetConfig("音量", 80);
  GF::SetGlobalValue("图鉴完成", 1);
  GF::SetGlobalSaveInfo(script, 1, "等级", 1);
  logged_errors();
  Value deep = 1;
  // Far deeper than any file may be, so the check has to stop at the limit and not follow the
  // nesting to its end.
  for (int i = 0; i < 200'000; ++i) deep = make_list({deep});
  // Alone within the depth JSON allows, but not once inside its file.
  const Value deep_for_the_file = from_json(nested(max_json_depth)).value();
  // A table that contains itself has no end, so a check without a depth limit would never return.
  const TableRef cycle = make_list();
  cycle->append(cycle);

  int refusals = 0;
  for (const Value& value :
       ValueList{deep, deep_for_the_file, cycle, std::nan(""), -HUGE_VAL, "\xff",
                 make_record({{"\xc3", 1}}), make_record({{true, 1}}), std::string(2 << 20, 'x'),
                 make_function([](Args) { return Value(); })}) {
    SCOPED_TRACE(testing::PrintToString(value).substr(0, 40));
    GF::SetConfig("音量", value);
    GF::SetGlobalValue("图鉴完成", value);
    GF::SetGlobalSaveInfo(script, 1, "等级", value);
    // Every value is tried in three places, and each refusal must log one error; the sum is
    // compared at the end.
    refusals += 3;
    EXPECT_EQ(GF::GetConfig("音量"), 80);
    EXPECT_EQ(GF::GetGlobalValue("图鉴完成"), 1);
    EXPECT_EQ(GF::GlobalSaveRecord(script, 1)->raw_get("等级"), 1);

    // The running count is different in every round, so reading it back proves a fresh write and
    // not an older one.
    GF::SetConfig("全屏", refusals);
    EXPECT_EQ(config_file()["全屏"], refusals);
    GF::SetGlobalValue("金元宝", refusals);
    ASSERT_TRUE(GF::SaveGlobalInfo());
    // Memory is cleared before the load, so the value compared next can only come from the file.
    GF::ClearGlobalSave();
    ASSERT_TRUE(GF::InitSaveInfo());
    EXPECT_EQ(GF::GetGlobalValue("金元宝"), refusals);
  }
  // Keys that the file would write alike, and keys that are no text, are refused as well.
  GF::SetConfig(1, "a");
  GF::SetConfig("1", "b");
  GF::SetGlobalValue("\xff", 1);
  GF::SetGlobalValue(true, 1);
  refusals += 3;
  EXPECT_EQ(GF::GetConfig(1), "a");
  EXPECT_EQ(GF::GetConfig("1"), Value());
  EXPECT_TRUE(GF::SaveGlobalInfo());
  const auto errors = logged_errors();
  EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(refusals),
                                     testing::Each(testing::HasSubstr("is not set, since"))));
  // The table holds a reference to itself, so it would never be freed unless it is emptied here.
  cycle->clear();
}

// What reaches the info through its tables in place is only found at the write, which then leaves
// the file as it was.
TEST_F(GlobalSave, AValuePutInPlaceThatJsonCannotSayFailsTheWriteAndLeavesTheFile) {
  GF::ClearGlobalSave();
  ASSERT_TRUE(GF::SaveGlobalInfo());
  const auto global_text = host.files.read(global_file());
  logged_errors();
  // Appending to the table directly bypasses the check made when a value is set, so the bad number
  // is first noticed by the save.
  GF::GetGlobalValue("已搜集武学").as_table()->append(std::nan(""));
  EXPECT_FALSE(GF::SaveGlobalInfo());
  EXPECT_EQ(host.files.read(global_file()), global_text);
  EXPECT_THAT(logged_errors(), testing::ElementsAre(testing::HasSubstr("Cannot write")));

  // At 400000 bytes the text is within the size limit, so it is the depth that gets it refused.
  ASSERT_TRUE(
      host.files.write(global_file(), std::string(200'000, '[') + std::string(200'000, ']')));
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);
}

TEST_F(GlobalSave, ASlotSummaryMakesOnlyWhatIsMissing) {
  GF::ClearGlobalSave();
  // Slot 5 is beyond the four there are, and the next call has nothing as its key. Both are
  // ignored, and neither may leave a half-made summary behind.
  GF::SetGlobalSaveInfo(script, 5, "等级", 9);
  GF::SetGlobalSaveInfo(script, 2, Value(), 9);
  EXPECT_TRUE(GF::GetGlobalValue("存档信息").as_table()->fields().empty());

  GF::SetGlobalSaveInfo(script, 2, "等级", 9);
  // The script's number is turned into text for the lookup, the form its key has in the file.
  const Value slots = GF::GetGlobalValue("存档信息")[std::to_string(script)];
  EXPECT_EQ(slots.as_table()->raw_length(), 4);
  EXPECT_EQ(slots[2]["等级"], 9);

  // A file written by an older game may list fewer slots.
  ASSERT_TRUE(host.files.write(
      global_file(),
      R"({"version": 3, "global": {"存档信息": {"272367617": [{"等级": 5}], "1": [{"等级": 1}]}}})"));
  ASSERT_TRUE(GF::InitSaveInfo());
  // The file lists only slot 1. The missing slots must be added without losing that record or the
  // entry of the other script.
  GF::SetGlobalSaveInfo(script, 3, "等级", 7);
  const Value summaries = GF::GetGlobalValue("存档信息");
  EXPECT_EQ(summaries[std::to_string(script)][1]["等级"], 5);
  EXPECT_EQ(summaries[std::to_string(script)][3]["等级"], 7);
  EXPECT_EQ(summaries["1"][1]["等级"], 1);

  // A list that a file holds as an object (the info's own, once a script has put a name in it)
  // keeps its records under their numbers, and every save after goes on being written.
  for (const char* text :
       {R"({"version": 3, "global": {"存档信息": {"272367617": {"1": {"等级": 5}, "说明": 1}}}})",
        R"({"version": 3, "global": {"存档信息": [{"1": {"等级": 5}}]}})"}) {
    ASSERT_TRUE(host.files.write(global_file(), text));
    ASSERT_TRUE(GF::InitSaveInfo());
    // In the second text the summaries are a list, so the script is found by its position, 1, and
    // not by its number.
    const Value id = std::string_view(text).find("272367617") == std::string_view::npos
                         ? Value(1)
                         : Value(script);
    GF::SetGlobalSaveInfo(id, 2, "等级", 7);
    EXPECT_EQ(GF::GlobalSaveRecord(id, 1)->raw_get("等级"), 5) << text;
    ASSERT_TRUE(GF::SaveGlobalInfo()) << text;
    // Checked again after a save and a load, since slot 1 came from an object and slot 2 was added
    // beside it.
    ASSERT_TRUE(GF::InitSaveInfo());
    EXPECT_EQ(GF::GlobalSaveRecord(id, 1)->raw_get("等级"), 5) << text;
    EXPECT_EQ(GF::GlobalSaveRecord(id, 2)->raw_get("等级"), 7) << text;
  }
}

TEST_F(GlobalSave, TheConfigurationKeepsEverySettingAndSurvivesADamagedFile) {
  // The file already exists here, because the fixture's set-up writes an empty one when it finds
  // none.
  EXPECT_TRUE(config_file().as_table()->fields().empty());
  GF::SetConfig("音量", 80);
  GF::SetConfig("全屏", true);
  EXPECT_EQ(config_file()["音量"], 80);
  EXPECT_EQ(config_file()["全屏"], true);

  // Reads the settings from the file again, so the 80 below has been through a write and a load.
  GF::Init_GlobalConfig();
  EXPECT_EQ(GF::GetConfig("音量"), 80);

  ASSERT_TRUE(host.files.write("save/config/config.json", "{\"音量\": "));
  GF::Init_GlobalConfig();
  EXPECT_EQ(GF::GetConfig("音量"), Value());
  // The damaged text has already been replaced by an empty object, before any setting is changed.
  EXPECT_TRUE(config_file().as_table()->fields().empty());
  EXPECT_EQ(kept_beside("save/config/config.json").size(), 1);
}

}  // namespace
}  // namespace lanchuan
