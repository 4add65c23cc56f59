#include "framework/save/global_save.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "platform/value/json.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t script = 0x103C0001;

class GlobalSave : public testing::Test, protected FrameworkRig {
 protected:
  GlobalSave() { use_version(3); }

  void use_version(int version) {
    GF::save_host().static_config = [version] { return make_record({{"Version", version}}); };
    GF::Init_GlobalConfig();
  }
  std::filesystem::path global_file() const { return GF::GetSavePath("/../globalsave.json"); }
  Value config_file() const {
    return from_json(host.files.read("save/config/config.json").value()).value();
  }
};

TEST_F(GlobalSave, AFileOfAnotherVersionOrNoneOrNotJsonLeavesTheDefaults) {
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);

  GF::SetGlobalValue("金元宝", 150);
  GF::SetGlobalValue("已搜集武学", make_list({"太极剑"}));
  ASSERT_TRUE(GF::SaveGlobalInfo());
  EXPECT_TRUE(host.files.file_exists("save/single/globalsave.json"));
  GF::ClearGlobalSave();
  EXPECT_TRUE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 150);
  EXPECT_EQ(GF::GetGlobalValue("已搜集武学")[1], "太极剑");
  EXPECT_EQ(GF::GetGlobalValue("自创武学数上限"), 20);

  use_version(4);
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(host.console.back(), "Version is not same!!!");
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);

  for (const char* text : {"{\"version\": 4, \"global\": {\"金元宝\": ", "[1, 2]", ""}) {
    ASSERT_TRUE(host.files.write(global_file(), text));
    EXPECT_FALSE(GF::InitSaveInfo()) << text;
    EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200) << text;
  }
  std::vector<std::string> errors;
  host.error_logged = [&errors](std::string_view text) { errors.emplace_back(text); };
  ASSERT_TRUE(host.files.write(global_file(), "{\"version\": 4"));
  GF::InitSaveInfo();
  EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("globalsave.json is not JSON")));
}

// What JSON cannot say, tables nested past its depth among them, fails that write alone.
TEST_F(GlobalSave, AValueThatJsonCannotSayFailsTheWriteAndLeavesTheFile) {
  ASSERT_TRUE(GF::SaveGlobalInfo());
  GF::SetConfig("音量", 80);
  const auto global_text = host.files.read(global_file());
  std::vector<std::string> errors;
  host.error_logged = [&errors](std::string_view text) { errors.emplace_back(text); };
  Value deep = 1;
  for (int i = 0; i < 200'000; ++i) deep = make_list({deep});
  const TableRef cycle = make_list();
  cycle->append(cycle);

  for (const Value& value : ValueList{deep, cycle, make_function([](Args) { return Value(); })}) {
    GF::SetGlobalValue("图鉴完成", value);
    EXPECT_FALSE(GF::SaveGlobalInfo()) << value;
    GF::SetConfig("音量", value);
    EXPECT_EQ(host.files.read(global_file()), global_text) << value;
    EXPECT_EQ(config_file()["音量"], 80) << value;
  }
  EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(6),
                                     testing::Each(testing::HasSubstr("Cannot write"))));

  ASSERT_TRUE(
      host.files.write(global_file(), std::string(200'000, '[') + std::string(200'000, ']')));
  EXPECT_FALSE(GF::InitSaveInfo());
  EXPECT_EQ(GF::GetGlobalValue("金元宝"), 200);
  cycle->clear();
}

TEST_F(GlobalSave, ASlotSummaryMakesOnlyWhatIsMissing) {
  GF::ClearGlobalSave();
  GF::SetGlobalSaveInfo(script, 5, "等级", 9);
  GF::SetGlobalSaveInfo(script, 2, Value(), 9);
  EXPECT_TRUE(GF::GetGlobalValue("存档信息").as_table()->fields().empty());

  GF::SetGlobalSaveInfo(script, 2, "等级", 9);
  const Value slots = GF::GetGlobalValue("存档信息")[std::to_string(script)];
  EXPECT_EQ(slots.as_table()->raw_length(), 4);
  EXPECT_EQ(slots[2]["等级"], 9);

  // A file written by an older game may list fewer slots.
  ASSERT_TRUE(host.files.write(
      global_file(),
      R"({"version": 3, "global": {"存档信息": {"272367617": [{"等级": 5}], "1": [{"等级": 1}]}}})"));
  ASSERT_TRUE(GF::InitSaveInfo());
  GF::SetGlobalSaveInfo(script, 3, "等级", 7);
  const Value summaries = GF::GetGlobalValue("存档信息");
  EXPECT_EQ(summaries[std::to_string(script)][1]["等级"], 5);
  EXPECT_EQ(summaries[std::to_string(script)][3]["等级"], 7);
  EXPECT_EQ(summaries["1"][1]["等级"], 1);
}

TEST_F(GlobalSave, TheConfigurationKeepsEverySettingAndSurvivesADamagedFile) {
  EXPECT_TRUE(config_file().as_table()->fields().empty());
  GF::SetConfig("音量", 80);
  GF::SetConfig("全屏", true);
  EXPECT_EQ(config_file()["音量"], 80);
  EXPECT_EQ(config_file()["全屏"], true);

  GF::Init_GlobalConfig();
  EXPECT_EQ(GF::GetConfig("音量"), 80);

  ASSERT_TRUE(host.files.write("save/config/config.json", "{\"音量\": "));
  GF::Init_GlobalConfig();
  EXPECT_EQ(GF::GetConfig("音量"), Value());
  EXPECT_TRUE(config_file().as_table()->fields().empty());
}

}  // namespace
}  // namespace lanchuan
