#include <csignal>
#include <fstream>
#include <random>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/save/snapshot.hpp"
#include "menus/menu_rig.hpp"
#include "platform/host/compression.hpp"
#include "script/01_data/save_slots.hpp"

namespace lanchuan {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

// A game played a little and saved in the second slot.
std::string saved_game() {
  MenuRig game;
  game.begin_game();
  通用_变更物品数量(item::铁剑, 1);
  通用_变更人物属性(属性::等级, 方式::设为, 5);
  游戏数据().set_允许剧本事件(true);
  game.click("物品").click("物品1").click("关闭").click("存档").click_at(320, 236);
  EXPECT_THAT(game.text("存档二"),
              MatchesRegex(R"(记录二   5级 无门派[0-9]{4}\.[0-9]{2}\.[0-9]{2}  [0-9:]{8})"));
  EXPECT_EQ(game.text("存档一"), "记录一  未使用");
  game.click_at(320, 343).click("人物");
  EXPECT_TRUE(game.shows("人物界面"));
  return game.host().files.read("save/single/272367617/R_QV_2.sav").value();
}

void put_in_slot(int slot, std::string_view bytes) {
  ASSERT_TRUE(GF::host().files.write(slot_path(slot), bytes));
}

TEST(Saving, AnotherRunGoesOnWithWhatSheWore) {
  const std::string bytes = saved_game();
  MenuRig game;
  put_in_slot(3, bytes);
  game.click_at(295, 360).click_at(320, 180);
  EXPECT_TRUE(game.shows("读取记录"));

  game.click_at(320, 292).run_until_shown("主界面");
  EXPECT_EQ(game.text("主界面/姓名"), "叶澜");
  EXPECT_FALSE(场景系统_检查能否触发事件());
  EXPECT_EQ(主角().武器(), Item(item::铁剑));
  game.click("物品");
  EXPECT_EQ(game.text("网格"), "铁剑武");
}

// The save with a change to the snapshot's maps of records, by table.
std::string forged(const std::string& bytes,
                   const std::function<void(const Value& tables)>& change) {
  const Value record = *unpersist(*decompress(bytes), GF::snapshot_permanents());
  change(record["savedata"][1]);
  return compress(persist(record, GF::snapshot_permanents()));
}

Value game_record_in(const Value& tables) { return tables["o_base"][GameRecord::id]; }

std::string with_her(const std::string& bytes, const char* field, const Value& value) {
  return forged(bytes, [&](const Value& tables) {
    game_record_in(tables)["主角"].as_table()->raw_set(field, value);
  });
}

TEST(Saving, ADamagedOrForgedFileChangesNothing) {
  const std::string bytes = saved_game();
  MenuRig game;
  const auto her = [&](const char* field, const Value& value) {
    return with_her(bytes, field, value);
  };
  const auto in_game_record = [&](const char* field, const Value& value) {
    return forged(bytes, [&](const Value& tables) { game_record_in(tables).set(field, value); });
  };
  // The record under the identifier, reading through to a row beyond the table's last.
  const auto astray = [&](const char* table, const Value& id) {
    return forged(
        bytes, [&](const Value& tables) { tables[table][id].set("root", id.as_integer() + 0xff); });
  };
  const auto in_summary = [&](const char* field, const Value& value) {
    const Value record = *unpersist(*decompress(bytes), GF::snapshot_permanents());
    record.as_table()->raw_set(field, value);
    return compress(persist(record, GF::snapshot_permanents()));
  };
  const auto sword = [&](const char* field, const Value& value) {
    return forged(bytes,
                  [&](const Value& tables) { tables["o_item"][item::铁剑].set(field, value); });
  };
  // A summary beside many more tables, or tables nested far deeper, than any game saves.
  const auto with_tables = [](int count, int depth) {
    ValueList many;
    for (int i = 0; i < count; ++i) many.push_back(make_list());
    Value nested = make_list(many);
    for (int i = 0; i < depth; ++i) nested = make_list({nested});
    return compress(persist(make_record({{"lv", 5}, {"tables", nested}})));
  };
  using Whole = std::numeric_limits<std::int64_t>;
  std::string flipped = bytes;
  flipped[bytes.size() / 2] ^= 4;

  const std::string files[] = {
      "",
      bytes.substr(0, bytes.size() - 3),
      flipped,
      "not a save at all",
      compress(persist(42)),
      compress(persist(make_record({{"lv", "五"}}))),
      compress(persist(make_record(
          {{"savedata", make_list({make_record({{"o_other", make_list()}}), make_list()})}}))),
      her("生命", "满"),
      her("姓名", 5),
      her("武器", make_record({{"name", item::铁剑}})),
      her("__防具", "通用_退出游戏"),
      in_game_record("主角", 1),
      in_game_record("当前剧本", make_fargo("通用_退出游戏")),
      // What the load and the first pages follow must lead somewhere.
      astray("o_base", GameRecord::id),
      astray("o_item", item::铁剑),
      astray("o_item", item::布衣),
      her("头像", -1),
      her("头像", 0x5602ff00),
      her("头像", std::int64_t{1} << 40),
      in_game_record("当前剧本", make_fargo("剧情_无处")),
      in_game_record("下个剧本", make_fargo("剧情_无处")),
      // A save never holds what every game shares.
      in_game_record("对手", make_record({{"头像", -1}})),
      in_game_record("属性上限", make_record({{"生命", "许多"}})),
      forged(bytes, [](const Value& tables) { tables["o_item"][item::铁剑].set("图标", -1); }),
      // Whoever reads a nested record, or a leaf, through the row takes it for the row's kind.
      in_game_record("属性上限", 5),
      in_game_record("升级需经验", 5),
      in_game_record("对手", "x"),
      sword("类型", 5),
      sword("类型", "无此类"),
      forged(bytes,
             [](const Value& tables) { tables["o_item"][item::吐纳心法].set("练出武功", 5); }),
      // Numbers that no game reaches.
      her("力道", Whole::max()),
      her("力道", 1001),
      her("等级", Whole::max()),
      her("银两", Whole::min()),
      her("生命", Whole::max()),
      her("经验", -1),
      her("杀孽", Whole::max()),
      sword("装备加力道", Whole::max()),
      sword("数量", Whole::min()),
      in_summary("lv", Whole::max()),
      in_summary("lv", -1),
      // Texts that no name or date comes near, which every frame of a page would lay out.
      in_summary("force", std::string(300, 'x')),
      her("称号", std::string(300, 'x')),
      with_tables(9'000, 0),
      with_tables(0, 40),
      compress(persist(make_record({{"lv", 5}, {"name", std::string(max_slot_size, 'x')}}))),
  };
  const Heroine before = 主角();
  for (const std::string& file : files) {
    SCOPED_TRACE(&file - files);
    put_in_slot(1, file);
    game.click("风起云涌").click("存档一");
    EXPECT_EQ(game.text("存档一"), "记录一  已损坏");
    EXPECT_EQ(主角(), before);
    game.click("取消");
  }

  // The rules' own limits, and more tables than a game saves but within the margin, are sound.
  put_in_slot(1, forged(bytes, [](const Value& tables) {
                Table& heroine = *game_record_in(tables)["主角"].as_table();
                heroine.raw_set("力道", 1000);
                heroine.raw_set("银两", 90'000);
                heroine.raw_set("杀孽", 1'000'000);
                tables["o_item"][item::铁剑].set("装备加力道", 210);
              }));
  put_in_slot(2, with_tables(2'000, 20));
  game.click("风起云涌");
  EXPECT_EQ(game.text("存档二"), "记录二   5级 无门派");
  game.click("存档一").run_until_shown("主界面").click("人物");
  EXPECT_EQ(game.text("人物界面/力道"), "1210");
  EXPECT_EQ(主角().银两(), 90'000);
}

TEST(Saving, ASaveOfAnEarlierBuildTakesTheDefaultsOfWhatItLacks) {
  const std::string bytes = saved_game();
  MenuRig game;
  put_in_slot(1, forged(bytes, [](const Value& tables) {
                Table& heroine = *game_record_in(tables)["主角"].as_table();
                heroine.raw_set("称号", {});
                heroine.raw_set(属性::扫地僧, {});
                // And one that a later build may have added.
                heroine.raw_set("后来的字段", "有");
              }));
  game.click("风起云涌").click("存档一").run_until_shown("主界面");
  EXPECT_EQ(主角().称号(), "江湖小混混");
  EXPECT_EQ(主角()[属性::扫地僧], 1);
  EXPECT_EQ(主角().等级(), 5);
  EXPECT_EQ(主角().武器(), Item(item::铁剑));
  game.click("人物");
  EXPECT_TRUE(game.shows("人物界面"));
}

// The largest that any save can be, and a file that no memory would hold.
TEST(Saving, AFileLargerThanAnySaveIsDamagedWithoutBeingRead) {
  const std::string bytes = saved_game();
  MenuRig game;
  put_in_slot(3, bytes);
  const std::filesystem::path slot = game.host().files.path(slot_path(1));
  for (const std::uintmax_t size :
       {std::uintmax_t{max_slot_file_size} + 1, std::uintmax_t{1} << 40}) {
    SCOPED_TRACE(size);
    // Sparse: it takes no room on the disk.
    std::ofstream(slot, std::ios::trunc).close();
    std::filesystem::resize_file(slot, size);
    game.click("风起云涌").click("存档一");
    EXPECT_EQ(game.text("存档一"), "记录一  已损坏");
    game.click("取消");
  }
  game.click("风起云涌").click("存档三").run_until_shown("主界面");
  EXPECT_EQ(主角().等级(), 5);
}

// Names that a write in the slots' folder gives its temporary file, and names that only look alike:
// among them whole copies of saves that a player made, which no cleaning may touch.
TEST(Saving, ReadingTheSlotsRemovesWhatKilledSavesLeftAndNothingElse) {
  MenuRig game;
  const std::filesystem::path folder = game.host().files.path(slot_path(1)).parent_path();
  const auto put = [&](const std::string& name) {
    std::ofstream(folder / name) << name;
    return folder / name;
  };
  const std::string left_behind[] = {".R_QV_1.sav.lanchuan-tmp.a8Zk3Q",
                                     ".R_QV_3.sav.lanchuan-tmp.000000"};
  const std::string kept[] = {
      "R_QV_1.sav",
      "R_QV_2.sav",
      // The players' own copies, and what earlier builds named their temporaries.
      "R_QV_1.sav.backup",
      "R_QV_1.sav.bak001",
      "R_QV_2.sav.before",
      "R_QV_3.sav.2026ok",
      "R_QV_1.sav.a8Zk3Q",
      "R_QV_1.sav.tmp",
      // Near misses of a temporary's name.
      "R_QV_1.sav.lanchuan-tmp.a8Zk3Q",
      "..R_QV_1.sav.lanchuan-tmp.a8Zk3Q",
      ".R_QV_1.sav.lanchuan-tmp.a8Zk3",
      ".R_QV_1.sav.lanchuan-tmp.a8Zk3Qx",
      ".R_QV_1.sav.lanchuan-tmp.a8-k3Q",
      ".R_QV_1.sav.lanchuan-tmpxa8Zk3Q",
      ".R_QV_1.sav.lanchuan_tmp.a8Zk3Q",
      ".R_QV_1.savx.lanchuan-tmp.a8Zk3Q",
      ".R_QV_4.sav.lanchuan-tmp.a8Zk3Q",
      ".r_qv_1.sav.lanchuan-tmp.a8Zk3Q",
      ".lanchuan-tmp.a8Zk3Q",
  };
  for (const std::string& name : left_behind) put(name);
  for (const std::string& name : kept) put(name);
  // Only files are removed, and none that another running game is still writing.
  std::filesystem::create_directory(folder / ".R_QV_2.sav.lanchuan-tmp.dir000");
  std::filesystem::create_symlink(folder / "R_QV_1.sav",
                                  folder / ".R_QV_2.sav.lanchuan-tmp.link00");
  const int being_written =
      ::open(put(".R_QV_2.sav.lanchuan-tmp.b9Yj2P").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(being_written, LOCK_EX), 0);

  game.click("风起云涌");
  for (const std::string& name : left_behind)
    EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : kept) {
    std::ifstream file(folder / name);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), name);
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder / ".R_QV_2.sav.lanchuan-tmp.dir000"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder / ".R_QV_2.sav.lanchuan-tmp.link00"));
  EXPECT_TRUE(std::filesystem::exists(folder / ".R_QV_2.sav.lanchuan-tmp.b9Yj2P"));
  ::close(being_written);
}

TEST(Saving, AFailureIsShownAndLoggedAndKeepsTheFormerSave) {
  MenuRig game;
  game.begin_game().click("存档").click("存档一").click("取消");
  const std::string former = game.host().files.read(slot_path(1)).value();
  bool reported = false;
  game.start([&] {
    GF::wait1(Pattern{.name = "存档_操作结束"});
    reported = true;
  });

  // Nobody, not even root, can put a file in a folder's place.
  std::filesystem::create_directories(slot_path(2) / "in the way");
  game.click("存档").click("存档二");
  EXPECT_THAT(game.text("存档二"), HasSubstr("保存失败"));
  EXPECT_THAT(game.take_errors(),
              Contains(HasSubstr("slot 2 was not saved: " + slot_path(2).string() +
                                 " cannot be written: Is a directory")));

  主角().to_value().as_table()->set("银两", "许多");
  game.click("存档一");
  EXPECT_THAT(game.text("存档一"), MatchesRegex(".*无门派.*保存失败"));
  EXPECT_THAT(game.take_errors(), Contains(HasSubstr("slot 1 was not saved")));
  EXPECT_EQ(game.host().files.read(slot_path(1)), former);
  EXPECT_FALSE(reported);
}

TEST(Saving, ARestClosesThePageAndFreesTheButtons) {
  MenuRig game;
  game.begin_game().click("存档").press_key('\t');
  EXPECT_FALSE(game.shows("存档界面"));
  game.click("人物");
  EXPECT_TRUE(game.shows("人物界面"));
}

// Her silver in a slot's save.
std::int64_t silver_in(const SaveSlot& slot) {
  if (slot.savedata.is_nothing()) return -1;
  const Value heroine = slot.savedata[1]["o_base"][GameRecord::id]["主角"];
  return heroine["银两"].exact_integer().value_or(-1);
}

// Saves into the first slot through the open save page, each time with a tael more than the last,
// and says so on `told` after the first, until it is killed. It never returns.
[[noreturn]] void save_until_killed(MenuRig& game, std::int64_t silver, int told) {
  try {
    for (bool first = true;; first = false) {
      通用_变更人物属性(属性::银两, 方式::设为, static_cast<double>(++silver));
      game.click("存档一");
      if (first && ::write(told, "s", 1) != 1) break;
    }
  } catch (...) {
  }
  // Only a kill may end it; the parent counts anything else as a failure.
  ::_exit(1);
}

struct Survivor {
  std::string bytes;
  std::int64_t silver = 0;
};

// Kills a game many times at random moments while it saves, and after each kill checks that the
// slot holds the save from before it or one made since, whole. Answers the last.
Survivor saves_that_survive_kills() {
  MenuRig game;
  game.begin_game().click("存档").click("存档一");
  const std::filesystem::path slot = game.host().files.path(slot_path(1));
  std::int64_t silver = silver_in(read_slot(1));
  std::mt19937 random(7);
  int cut_short = 0;

  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int told[2];
    EXPECT_EQ(::pipe(told), 0);
    const pid_t saver = ::fork();
    if (saver == 0) save_until_killed(game, silver, told[1]);
    ::close(told[1]);
    // A kill of -1 would reach every process that it may.
    if (saver < 0) {
      ::close(told[0]);
      ADD_FAILURE() << "cannot fork";
      break;
    }
    char word = 0;
    const bool began = ::read(told[0], &word, 1) == 1;
    ::close(told[0]);
    // Any moment within the next few saves.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 30'000));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    if (!began || !WIFSIGNALED(status)) {
      ADD_FAILURE() << "the saver failed by itself";
      break;
    }

    // A temporary left behind is a write that the kill cut short.
    const auto others = [&] {
      return std::ranges::count_if(std::filesystem::directory_iterator(slot.parent_path()),
                                   [&](const auto& entry) { return entry.path() != slot; });
    };
    cut_short += others();
    const SaveSlot saved = read_slot(1);
    EXPECT_EQ(others(), 0) << "reading the slot leaves what the kill left";
    EXPECT_EQ(saved.state, SaveSlot::State::read);
    EXPECT_GT(silver_in(saved), silver) << "the save made before the kill came back";
    silver = std::max(silver, silver_in(saved));
  }
  // Else no kill came at the moment that matters, and the test proved nothing.
  EXPECT_GT(cut_short, 0);
  return {game.host().files.read(slot_path(1)).value_or(""), silver};
}

TEST(Saving, KillingTheGameWhileItSavesLeavesTheOldSaveOrTheNew) {
  const Survivor last = saves_that_survive_kills();
  MenuRig game;
  put_in_slot(1, last.bytes);
  game.click("风起云涌").click("存档一").run_until_shown("主界面");
  EXPECT_EQ(主角().银两(), last.silver);
}

}  // namespace
}  // namespace lanchuan
