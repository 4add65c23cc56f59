/*
 * Runs saves, loads and deletions of game slots against a test host and checks which game comes
 * back. A slot holds up to ten generations, files named like 2_0 to 2_9, and an info that lists
 * them newest first; a load follows that list. Many tests set the round in the game's record,
 * save, spoil a file, the info, the disk or the host, clear the live records and load, so the
 * round that returns tells which generation was read. Uploads and console lines collected by the
 * host show whether a save went through.
 */
#include <csignal>
#include <random>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "framework/actions/actions.hpp"
#include "framework/events/programs.hpp"
#include "framework/save/auto_save.hpp"
#include "framework/save/global_save.hpp"
#include "framework/save/save_diagnostics.hpp"
#include "framework/save/save_flags.hpp"
#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/save/slots.hpp"
#include "framework/save/snapshot.hpp"
#include "framework/store/data_module.hpp"
#include "framework/store/records.hpp"
#include "framework/store/transient_store.hpp"
#include "platform/host/compression.hpp"
#include "platform/value/persist.hpp"
#include "support/framework_rig.hpp"
#include "support/sample_tables.hpp"
#include "support/slot_host.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t script = 0x103C0001;

// Installs the script with slot 2 as the current one, so GF::Save() without a slot writes names
// such as 2_0 and the helpers default to the same slot.
class SlotSaves : public testing::Test, protected FrameworkRig, protected SlotHost {
 protected:
  SlotSaves() { install(script, 2); }

  static std::vector<std::string> names(std::int64_t slot = 2) {
    std::vector<std::string> listed;
    for (const Value& entry : GF::GetSaveInfo(slot)->elements()) {
      listed.push_back(entry["name"].as_text());
    }
    return listed;
  }
  // True for an empty list as well, so it proves something only beside a check of names().
  static bool all_verified(std::int64_t slot = 2) {
    const ValueList entries = GF::GetSaveInfo(slot)->elements();
    return std::ranges::all_of(entries,
                               [](const Value& entry) { return entry["verified"].is_true(); });
  }
  static Value main_save(std::int64_t slot = 2) {
    return GF::GetSaveInfo(slot)->raw_get("main_save");
  }
  bool exists(std::string_view name) const {
    return host.files.file_exists(GF::GetSavePath(std::string(name)));
  }
  static Value round() { return GF::QueryName(sample::game)["回合"]; }

  ValueList queued_names() const {
    ValueList queued;
    for (const EventRef& event : GF::srED().queue()) queued.push_back(event->name);
    return queued;
  }
};

TEST_F(SlotSaves, GenerationsRotateOldestFirstAndEachIsVerified) {
  GF::Save();
  EXPECT_EQ(names(), std::vector<std::string>{"2_0"});
  EXPECT_TRUE(all_verified());
  EXPECT_EQ(main_save(), "2_0");
  EXPECT_EQ(host.files.read(GF::GetSavePath("2_0")), uploads.back());

  for (int i = 1; i < 10; ++i) GF::Save();
  EXPECT_EQ(names().front(), "2_9");
  // A new round makes the eleventh save's bytes differ from the first one's, so the comparison
  // with the last upload below would catch a 2_0 that was not rewritten.
  GF::QueryName(sample::game).set("回合", 11);
  GF::Save();
  // With ten names in use the eleventh save takes over the oldest, 2_0, which moves from the end
  // of the list to its front.
  EXPECT_EQ(names(), (std::vector<std::string>{"2_0", "2_9", "2_8", "2_7", "2_6", "2_5", "2_4",
                                               "2_3", "2_2", "2_1"}));
  EXPECT_TRUE(all_verified());
  EXPECT_EQ(main_save(), "2_0");
  EXPECT_EQ(host.files.read(GF::GetSavePath("2_0")), uploads.back());
  EXPECT_EQ(uploads.size(), 11u);
}

TEST_F(SlotSaves, AFreedNameIsIssuedBeforeANewOneAndNoNameTwice) {
  for (int i = 0; i < 3; ++i) GF::Save();
  // Leaves 2_2 and 2_0. The next save fills the gap with 2_1, the one after it finds 0 to 2 taken
  // and gets 2_3; the list goes by age, not by number.
  GF::DeleteSave(2, "2_1");
  GF::Save();
  GF::Save();
  EXPECT_EQ(names(), (std::vector<std::string>{"2_3", "2_1", "2_2", "2_0"}));
}

TEST_F(SlotSaves, ALoadBringsBackTheRecordsTheProjectDataAndTheProgramsFromTheirStart) {
  std::vector<std::string> steps;
  // The program sleeps at its wait when the save is made. A generation holds its name and
  // arguments but not the place it had reached, so after the load it says "start 7" again.
  GF::api().add("巡逻", [&](Args given) {
    steps.push_back("start " + given[0].to_text());
    GF::wait1("前进");
    steps.push_back("step");
    return Value();
  });
  GF::start_program("巡逻", {7});
  frame();
  GF::QueryName(sample::game).set("回合", 5);
  GF::QueryName(sample::sword).set("数量", 2);
  Runtime::current().projdata->raw_set("周目", 1);
  GF::SetQuitSave(false);
  GF::Save();

  // What was saved is undone first: the records are cleared, the program is let run to its end and
  // the project data is replaced, so what is found after the load came from the file.
  GF::clearDynamic();
  GF::trig_event("前进");
  frame();
  Runtime::current().projdata = Table::make();
  ASSERT_EQ(steps, (std::vector<std::string>{"start 7", "step"}));
  ASSERT_EQ(round(), 1);

  ASSERT_TRUE(GF::Load(script, 2));
  EXPECT_EQ(queued_names(),
            (ValueList{"loaded", "saved", "extrasaved", "所有动画播放结束", "界面_关闭月度演化"}));
  EXPECT_EQ(round(), 5);
  EXPECT_EQ(GF::QueryName(sample::sword)["数量"], 2);
  EXPECT_EQ(Runtime::current().projdata->raw_get("周目"), 1);
  EXPECT_FALSE(GF::GetQuitSave());
  EXPECT_EQ(upgrades, ValueList{2});
  EXPECT_EQ(GF::get_all_programinfo(), std::vector<std::string>{"巡逻"});
  frame();
  GF::trig_event("前进");
  frame();
  EXPECT_EQ(steps, (std::vector<std::string>{"start 7", "step", "start 7", "step"}));
}

// A program asleep when the game is loaded does not wake beside its restarted self.
TEST_F(SlotSaves, ALoadLeavesNoTimerOfTheProgramsItReplaces) {
  std::vector<std::string> steps;
  GF::api().add("打坐", [&](Args) {
    steps.push_back("start");
    GF::wait_time(1000);
    steps.push_back("wake");
    return Value();
  });
  GF::start_program("打坐", {});
  frame();
  GF::Save();
  // Half of the sleep of 1000 is over at the load. The 30 frames of 100 then cover both the 500
  // left of the old sleep and the whole new one, so a timer left over would add a second "wake".
  frame(500);
  ASSERT_TRUE(GF::Load(script, 2));
  for (int i = 0; i < 30; ++i) frame(100);
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "start", "wake"}));
}

TEST_F(SlotSaves, AGenerationCarriesTheQueuedEventsAndAtAPlaythroughsEndOnlyWhatOutlastsIt) {
  GF::trig_event("到达", 3);
  GF::QueryName(sample::game).set("回合", 5);
  GF::QueryName(sample::sword).set("数量", 2);
  GF::Save();
  const std::string mid_game = uploads.back();
  // Mode 2 marks the end of a playthrough: the save then leaves out the game's round, which is
  // back at 1 below, but keeps the sword's 2.
  game_mode = 2;
  GF::Save();
  const std::string at_the_end = uploads.back();

  GF::clearDynamic();
  // Emptied so that the one event found after the load must come from the buffer; LoadBuff itself
  // adds none of the events that loading a slot raises.
  GF::ClearEventQueue();
  ASSERT_TRUE(GF::LoadBuff(mid_game));
  ASSERT_EQ(GF::srED().queue().size(), 1u);
  EXPECT_EQ(GF::srED().queue().front()->arguments, ValueList{3});

  GF::clearDynamic();
  ASSERT_TRUE(GF::LoadBuff(at_the_end));
  EXPECT_EQ(round(), 1);
  EXPECT_EQ(GF::QueryName(sample::sword)["数量"], 2);
}

// A generation that did not reach its file must neither be listed nor become the one loaded.
TEST_F(SlotSaves, AFailedWriteLeavesTheSlotAsItWasAndTheLoadTakesTheWrittenOne) {
  GF::QueryName(sample::game).set("回合", 5);
  GF::Save();
  GF::QueryName(sample::game).set("回合", 6);
  ASSERT_TRUE(host.files.make_folder(GF::GetSavePath("2_1")));
  GF::Save();

  EXPECT_EQ(names(), std::vector<std::string>{"2_0"});
  EXPECT_TRUE(all_verified());
  EXPECT_EQ(main_save(), "2_0");
  EXPECT_EQ(uploads.size(), 1u);
  EXPECT_TRUE(std::ranges::any_of(host.console, [](const std::string& line) {
    return line.find("Cannot write save file: 2_1") != std::string::npos;
  }));

  for (const Value& wanted : {Value(), Value(make_record({{"verified", true}}))}) {
    GF::clearDynamic();
    EXPECT_TRUE(GF::Load(script, 2, wanted));
    EXPECT_EQ(round(), 5);
  }
}

// Entries whose files are gone (a save killed before it wrote its file, or a file removed by hand)
// hold no place of the ten, and the oldest generation goes only once the new one is written: so a
// save that fails on a full disk leaves every generation that loaded before it.
TEST_F(SlotSaves, ASaveThatFailsLeavesEveryGenerationThatLoaded) {
  struct Situation {
    const char* what;
    std::int64_t slot;
    int generations;
    int entries_without_files;
  };
  for (const auto& [what, slot, generations, entries_without_files] :
       {Situation{"one generation behind nine entries without files", 1, 1, 9},
        Situation{"ten generations", 3, 10, 0}}) {
    SCOPED_TRACE(what);
    for (int i = 0; i < generations; ++i) {
      GF::QueryName(sample::game).set("回合", i);
      GF::Save(slot);
    }
    const TableRef info = GF::GetSaveInfo(slot);
    for (int k = 9; k > 9 - entries_without_files; --k) {
      info->raw_set(info->raw_length() + 1,
                    make_record({{"name", fmt::format("{}_{}", slot, k)}, {"verified", false}}));
    }
    // The real ones the oldest, where a new save pushes one out.
    ValueList listed = info->elements();
    // Moves the real generations to the end: in slot 1 the list 1_0, 1_9 to 1_1 becomes 1_9 to
    // 1_1, 1_0. With ten of ten the middle is the end and the order stays.
    std::ranges::rotate(listed, listed.begin() + generations);
    for (std::size_t i = 0; i < listed.size(); ++i) info->raw_set(i + 1, listed[i]);
    ASSERT_TRUE(GF::WriteSaveInfo(slot, info));
    const std::vector<std::string> before = names(slot);

    // Records that need more room than the disk has left; the info still fits.
    std::mt19937 random(5);
    // Random letters out of 26 carry about 4.7 bits each, so even well compressed the 50,000 need
    // some 29,000 bytes, far above the limit of 8,000. One repeated letter would shrink to fit.
    std::string noise(50'000, ' ');
    for (char& letter : noise) letter = static_cast<char>('a' + random() % 26);
    GF::QueryName(sample::game).set("回合", noise);
    {
      const FileSizeLimit full_disk(8'000);
      GF::Save(slot);
    }
    EXPECT_EQ(names(slot), before);
    EXPECT_EQ(before.size(), static_cast<std::size_t>(generations));
    GF::clearDynamic();
    ASSERT_TRUE(GF::Load(script, slot));
    EXPECT_EQ(round(), generations - 1);
    ASSERT_TRUE(GF::LoadSaveFile(fmt::format("{}_0", slot)));
    EXPECT_EQ(round(), 0);
  }
}

// A kill between the info's write and the file's removal leaves the file of a deleted generation;
// a later save cut short once it has entered that name must not bring the deleted game back.
TEST_F(SlotSaves, ADeletedGameNeverLoadsAgain) {
  GF::QueryName(sample::game).set("回合", 5);
  GF::Save();
  GF::QueryName(sample::game).set("回合", 6);
  GF::Save();
  const std::string deleted = host.files.read(GF::GetSavePath("2_1")).value();
  GF::DeleteSave(2, "2_1");
  ASSERT_TRUE(host.files.write(GF::GetSavePath("2_1"), deleted));

  // Stands for a save cut short: the name is handed out and entered, but no file is written. The
  // old file must go at this point, or the entry would lead the load to the deleted round 6.
  EXPECT_EQ(GF::GetSaveName(2), "2_1");
  EXPECT_FALSE(exists("2_1"));
  GF::clearDynamic();
  ASSERT_TRUE(GF::Load(script, 2));
  EXPECT_EQ(round(), 5);
  EXPECT_EQ(names(), std::vector<std::string>{"2_0"});
}

// The info is what a load goes by, so a generation that it cannot list must not be written, and
// none that it lists may go.
TEST_F(SlotSaves, ASaveWhoseInfoCannotBeWrittenFailsAndTouchesNoGeneration) {
  for (int i = 0; i < 10; ++i) {
    GF::QueryName(sample::game).set("回合", i);
    GF::Save();
  }
  // Taken while it can still be read and handed to GetSaveName and DeleteSave below, so that they
  // work from the full list of ten although its file is gone.
  const TableRef info = GF::GetSaveInfo(2);
  const auto generations = [this] {
    std::vector<std::optional<std::string>> bytes;
    for (int k = 0; k < 10; ++k)
      bytes.push_back(host.files.read(GF::GetSavePath(fmt::format("2_{}", k))));
    return bytes;
  };
  const std::vector<std::optional<std::string>> before = generations();
  const std::size_t uploaded = uploads.size();
  // A folder in place of the info's file blocks both reading and writing it.
  ASSERT_TRUE(host.files.remove(GF::GetSavePath(2)));
  ASSERT_TRUE(host.files.make_folder(GF::GetSavePath(2)));

  GF::QueryName(sample::game).set("回合", 99);
  GF::Save();
  GF::Save();
  EXPECT_FALSE(GF::GetSaveName(2, info));
  GF::DeleteSave(2, "2_5", info);
  const std::vector<std::optional<std::string>> after = generations();
  for (int k = 0; k < 10; ++k) EXPECT_TRUE(after[k] == before[k]) << "2_" << k;
  EXPECT_EQ(uploads.size(), uploaded);
  EXPECT_TRUE(std::ranges::any_of(host.console, [](const std::string& line) {
    return line.find("Nothing was saved in slot 2") != std::string::npos;
  }));
}

TEST_F(SlotSaves, AnUnreadableGenerationIsSkippedAfterItsLoadEvents) {
  GF::QueryName(sample::game).set("回合", 5);
  GF::Save();
  GF::Save();
  ASSERT_TRUE(host.files.write(GF::GetSavePath("2_1"), "not a generation"));
  GF::clearDynamic();

  EXPECT_FALSE(GF::LoadSaveFile("2_1"));
  // The five load events are queued although the file could not be read, so a failed load does not
  // take them back.
  EXPECT_EQ(queued_names().size(), 5u);
  ASSERT_TRUE(GF::Load(script, 2));
  EXPECT_EQ(round(), 5);
  EXPECT_FALSE(GF::Load(script, 3));
}

// Bytes that decode are not yet a generation: what the writer never makes must not pass for one.
TEST_F(SlotSaves, AGenerationThatDecodesToSomethingElseIsSkippedForTheOlderOne) {
  GF::QueryName(sample::game).set("回合", 5);
  GF::Save();
  GF::Save();
  const auto context = [] {
    return make_record({{"programs", make_list()}, {"events", make_list()}});
  };
  // Each value breaks a rule of a generation: the flag at 6 must be there and be true itself, not
  // a text; programs at 1 need the records beside them; and a field that the writer does not make
  // is refused.
  const std::pair<const char*, Value> foreign[] = {
      {"an empty table", Table::make()},
      {"the slot's info", GF::GetSaveInfo(2)},
      {"a field beside the flag", make_record({{6, true}, {"name", "2_1"}})},
      {"a flag that is none", make_record({{6, "yes"}})},
      {"programs without the records", make_record({{1, context()}, {6, true}})},
  };
  for (const auto& [what, value] : foreign) {
    // Goes through persist and compress, so that decoding succeeds and the refusal has to come
    // from the check of the contents.
    ASSERT_TRUE(host.files.write(GF::GetSavePath("2_1"),
                                 compress(persist(value, GF::snapshot_permanents()))));
    GF::clearDynamic();
    EXPECT_FALSE(GF::LoadBuff(*host.files.read(GF::GetSavePath("2_1")))) << what;
    EXPECT_TRUE(GF::Load(script, 2)) << what;
    EXPECT_EQ(round(), 5) << what;
  }
}

TEST_F(SlotSaves, AnInfoThatCannotBeTrustedIsRebuiltFromTheFilesLongestFirst) {
  GF::Save();
  // The long text makes 2_1 the longer file, so a rebuilt list starts with it.
  GF::QueryName(sample::game).set("主角", make_record({{"姓名", std::string(300, 'x')}}));
  GF::Save();
  ASSERT_TRUE(host.files.write(GF::GetSavePath("victim"), "keep"));
  const auto named = [](Value name) { return make_list({make_record({{"name", name}})}); };
  const TableRef ten_of_the_victim = make_list();
  // A full list of ten makes a new save drop its oldest entry, which here would mean the victim's
  // file.
  for (int i = 0; i < 10; ++i) ten_of_the_victim->append(make_record({{"name", "../victim"}}));
  const std::pair<const char*, Value> forged[] = {
      {"damaged bytes", "garbage"},
      {"a path", named("../victim")},
      {"two digits", named("2_10")},
      {"another slot", named("3_0")},
      {"one name twice",
       make_list({make_record({{"name", "2_0"}}), make_record({{"name", "2_0"}})})},
      {"a path as main save",
       make_record({{1, make_record({{"name", "2_0"}})}, {"main_save", "../victim"}})},
      {"ten paths", ten_of_the_victim},
  };
  for (const auto& [what, info] : forged) {
    if (info.is_text()) {
      ASSERT_TRUE(host.files.write(GF::GetSavePath(2), info.as_text()));
    } else {
      GF::WriteSaveInfo(2, info);
    }
    // The save rebuilds the list as 2_1, 2_0 and adds 2_2; deleting that one returns the slot to
    // the same two files for the next forgery.
    GF::Save();
    GF::DeleteSave(2, "2_2");
    EXPECT_EQ(names(), (std::vector<std::string>{"2_1", "2_0"})) << what;
    EXPECT_TRUE(all_verified()) << what;
    EXPECT_EQ(host.files.read(GF::GetSavePath("victim")), "keep") << what;
  }
  EXPECT_EQ(GF::GetSaveInfo(2)->raw_get(2)["len"].as_integer(),
            static_cast<std::int64_t>(host.files.read(GF::GetSavePath("2_0"))->size()));
}

// Saves the game in slot 2 again and again, each time a round further and with the setting to
// match, and says so on `told` after the first, until it is killed. It never returns.
[[noreturn]] void save_until_killed(std::int64_t round, int told) {
  // An exception must not travel up into the copy of the test runner that the fork made, which
  // would go on with the tests in the child.
  try {
    for (bool first = true;; first = false) {
      GF::QueryName(sample::game).set("回合", ++round);
      // Set before the save, so that the setting on disk is at least as far as the saved round,
      // which the parent checks.
      GF::SetConfig("回合", round);
      GF::Save();
      if (first && ::write(told, "s", 1) != 1) break;
    }
  } catch (...) {
  }
  // Only a kill may end it; the parent counts anything else as a failure.
  ::_exit(1);
}

// Kills the game many times at random moments while it saves. Each time the files that its writes
// make are read again, which must leave no other file behind and load the game of a save at least
// as late as the one before the kill.
TEST_F(SlotSaves, KillingTheGameWhileItSavesLeavesNoTemporaryFileAndALoadableSlot) {
  GF::Save();
  const std::filesystem::path save_folder = host.files.path("save");
  // Allows the two json files, the slot's info "2" and names of three characters such as 2_0; any
  // other file counts as a stray.
  const auto strays = [&] {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(save_folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file() && name != "globalsave.json" && name != "config.json" &&
          name != "2" && !(name.size() == 3 && name.starts_with("2_")))
        found.push_back(name);
    }
    return found;
  };
  std::mt19937 random(11);
  std::int64_t last = 0;
  std::size_t cut_short = 0;
  for (int kill = 0; kill < 40; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // The parent closes its copy of the writing end after the fork, so a child that dies before
    // its first save ends the read with 0 bytes rather than leaving it to block.
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t saver = ::fork();
    if (saver == 0) save_until_killed(last, told[1]);
    ::close(told[1]);
    // A kill of -1 would reach every process that it may.
    if (saver < 0) {
      ::close(told[0]);
      FAIL() << "cannot fork";
    }
    char word = 0;
    const bool began = ::read(told[0], &word, 1) == 1;
    ::close(told[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
    ::kill(saver, SIGKILL);
    int status = 0;
    ::waitpid(saver, &status, 0);
    ASSERT_TRUE(began && WIFSIGNALED(status)) << "the saver failed by itself";

    // Counted before anything is read again, since the reading below clears strays away.
    cut_short += strays().size();
    GF::Init_GlobalConfig();
    GF::clearDynamic();
    ASSERT_TRUE(GF::Load(script, 2));
    EXPECT_EQ(strays(), std::vector<std::string>{})
        << "reading the files leaves what the kill left";
    // Strictly greater: with last at 7 the child saves 8 before it reports, so the kill can cost a
    // later round but not 8.
    EXPECT_GT(round().as_integer(), last);
    EXPECT_GE(GF::GetConfig("回合").as_integer(), round().as_integer());
    last = round().as_integer();
  }
  // Else no kill came at a moment that matters, and the test proved nothing.
  EXPECT_GT(cut_short, 0u);
}

TEST_F(SlotSaves, DeletionMovesTheMainSaveAndTheLastTakesTheInfoAndTheSummary) {
  for (int i = 0; i < 3; ++i) GF::Save();
  GF::DeleteSave(2, "2_2");
  EXPECT_EQ(main_save(), "2_1");
  EXPECT_FALSE(exists("2_2"));

  // Slot 2 alone is deleted, so slot 1's summary has to stay, also after InitSaveInfo, although
  // this test saves no generation there.
  GF::SetGlobalSaveInfo(script, 1, "等级", 9);
  GF::SetGlobalSaveInfo(script, 2, "等级", 4);
  bool announced = false;
  GF::api().add("听删除", [&](Args) {
    GF::wait1("save_delete", 2);
    return announced = true, Value();
  });
  GF::start_program("听删除");
  frame();
  GF::FullDeleteSave(2);
  frame();
  EXPECT_TRUE(announced);
  EXPECT_FALSE(exists("2_0") || exists("2_1") || host.files.file_exists(GF::GetSavePath(2)));
  EXPECT_TRUE(GF::GetSaveInfo(2)->fields().empty());
  EXPECT_EQ(GF::GlobalSaveRecord(script, 1)->raw_get("等级"), 9);
  EXPECT_TRUE(GF::GlobalSaveRecord(script, 2)->fields().empty());
  GF::InitSaveInfo();
  EXPECT_EQ(GF::GlobalSaveRecord(script, 1)->raw_get("等级"), 9);
}

TEST_F(SlotSaves, WithoutTheHostsPartASaveOrALoadStopsBeforeAnyFile) {
  GF::Save();
  const std::string saved = uploads.back();
  const std::pair<const char*, std::function<void()>> missing[] = {
      {"static_config", [] { GF::save_host().static_config = nullptr; }},
      {"gameMode", [] { GF::save_host().gameMode = nullptr; }},
      {"req_save", [] { GF::save_host().req_save = nullptr; }},
  };
  for (const auto& [hook, remove] : missing) {
    const SaveHost whole = GF::save_host();
    remove();
    GF::Init_GlobalConfig();
    // The inner try checks that the message names the hook and throws on, so EXPECT_THROW still
    // sees the type.
    EXPECT_THROW(
        try { GF::Save(); } catch (const ScriptError& error) {
          EXPECT_NE(std::string(error.what()).find(hook), std::string::npos) << error.what();
          throw;
        },
        ScriptError);
    EXPECT_EQ(names(), std::vector<std::string>{"2_0"}) << hook;
    GF::save_host() = whole;
    GF::Init_GlobalConfig();
  }
  GF::save_host().static_config = nullptr;
  GF::Init_GlobalConfig();
  // The saved game has the round 1; finding 5 after the failed load shows that it stopped before
  // it touched the records.
  GF::QueryName(sample::game).set("回合", 5);
  EXPECT_THROW(GF::LoadBuff(saved), ScriptError);
  EXPECT_EQ(round(), 5);
}

TEST_F(SlotSaves, TheAutomaticSaveFillsItsEntryAndReportsAMissingAnimationCheck) {
  GF::SetCanSave(true);
  // The automatic save needs a script function that tells whether an animation is running. Without
  // it nothing is saved and the error state is set.
  GF::PrepareSave(make_record({{"章节", 3}, {"name", "x"}}));
  frame();
  EXPECT_TRUE(names().empty());
  EXPECT_TRUE(GF::errorState());

  GF::api().add("动画是否正在播放", [](Args) { return Value(false); });
  // The given fields go into the entry, but the name among them does not: the generation is still
  // called 2_0.
  GF::PrepareSave(make_record({{"章节", 3}, {"name", "x"}}));
  frame();
  const TableRef info = GF::GetSaveInfo(2);
  EXPECT_EQ(names(), std::vector<std::string>{"2_0"});
  EXPECT_EQ(info->raw_get(1)["章节"], 3);

  GF::misc().set("nosave", true);
  GF::Save();
  EXPECT_EQ(names().size(), 1u);
}

TEST_F(SlotSaves, TheReplayRaisesWhatCameAfterTheSaveUpToTheLastRequestBeforeABattle) {
  GF::Save();
  ValueList heard;
  // Records the first argument of each event it hears, for 到达 and 离开 alike, so a replay that went
  // too far would show up as an extra value.
  GF::api().add("听", [&](Args) {
    for (;;) {
      GF::case_(1, {"到达"});
      GF::case_(2, {"离开"});
      GF::wait_case();
      heard.push_back(GF::event_argument(0));
    }
    return Value();
  });
  auto& journal = GF::journal().mainThreadEventList;
  const std::size_t at_save = journal.size();
  const auto game_id = static_cast<std::int64_t>(sample::game);
  // The load replays 到达, with the number turned back into its record. The request before the
  // battle is the cut: it and 离开 leave the journal, which ends one entry longer than at the save.
  journal.push_back({"到达", game_id});
  journal.push_back({"系统_计数式战斗前存档请求"});
  journal.push_back({"离开", 1});

  // The load calls this function before the replay, so the listener is already waiting when the
  // events come.
  GF::api().add("upgrade", [](Args) {
    GF::start_program("听");
    return Value();
  });
  ASSERT_TRUE(GF::Load(script, 2));
  EXPECT_EQ(heard, ValueList{GF::QueryName(sample::game)});
  EXPECT_EQ(journal.size(), at_save + 1);
  EXPECT_TRUE(GF::GetCanSave());

  // No request follows the save now, so nothing after it is kept and the journal returns to its
  // length at the save.
  journal.push_back({"离开", 1});
  ASSERT_TRUE(GF::Load(script, 2));
  EXPECT_EQ(journal.size(), at_save);
}

TEST_F(SlotSaves, AResetBuildsTheDataModulesAgainAndKeepsTheGameOnItsRows) {
  int builds = 0;
  const auto counted = [&builds] { return ++builds, make_list(); };
  GF::add_data_module({.name = "o_counted", .number = 0x1010, .build = counted});
  GF::add_data_module({.name = "counted", .number = 0x1011, .build = counted});
  GF::DBLoad("o_counted");
  GF::DBLoad("counted");
  GF::QueryName(sample::game).set("回合", 5);
  GF::ResetSave();
  GF::DBLoad("o_counted");
  GF::DBLoad("counted");
  // Two first builds and one after the reset: one of the two modules is built again, the other
  // outlasts the reset and its second DBLoad builds nothing.
  EXPECT_EQ(builds, 3);
  EXPECT_EQ(round(), 5);
  EXPECT_EQ(GF::QueryName(sample::game)["主角"]["生命"], 30);
}

// A script can nest tables deeper than any stack: the save and the load go down every level, the
// dumps as far as a reader can use.
TEST_F(SlotSaves, ATableNestedTwoHundredThousandDeepIsSavedLoadedAndDumped) {
  constexpr int depth = 200'000;
  const auto chain = [] {
    Value link = "end";
    for (int i = 0; i < depth; ++i) link = make_list({link});
    return link;
  };
  GF::QueryName(sample::game).set("回合", chain());
  GF::Save();
  GF::clearDynamic();
  ASSERT_TRUE(GF::Load(script, 2));
  Value link = round();
  for (int i = 0; i < depth; ++i) link = link[1];
  EXPECT_EQ(link, "end");

  GF::trig_event("到达", chain());
  GF::save_test("save/dump");
  EXPECT_TRUE(unpersist(host.files.read("save/dump_event").value(), GF::snapshot_permanents()));
  GF::test_log_newctx();
  // A full text dump would need more than 200,000 characters for as many levels; the cut shows as
  // "..." and keeps it below 100,000.
  for (const std::string& dump :
       {host.files.read("save/event.log").value(), GF::indented_record(chain())}) {
    EXPECT_NE(dump.find("..."), std::string::npos);
    EXPECT_LT(dump.size(), 100'000u);
  }
}

TEST_F(SlotSaves, TheDumpsShowTheContextAndTheRecordsAsTheSaveSeesThem) {
  start("巡逻", [] { GF::wait1("前进", GF::QueryName(sample::game)); });
  frame();
  GF::save_test("save/dump");
  for (const char* file : {"dump_obj", "dump_1", "dump__GF_srED", "dump_wait", "dump_name"}) {
    const auto bytes = host.files.read(std::string("save/") + file);
    ASSERT_TRUE(bytes) << file;
    EXPECT_TRUE(unpersist(*bytes, GF::snapshot_permanents())) << file;
  }
  const Value names =
      unpersist(*host.files.read("save/dump_name"), GF::snapshot_permanents()).value();
  EXPECT_EQ(names[1][1].as_table()->fields().begin()->second, "巡逻");

  GF::test_log_newctx();
  const std::string waits = host.files.read("save/wait.log").value();
  EXPECT_NE(waits.find("0x10050001--"), std::string::npos) << waits;
  EXPECT_NE(waits.find(" 巡逻"), std::string::npos) << waits;

  // A plain Latin key stands bare, a number in brackets and the Chinese key quoted in brackets;
  // 0x10060001 is shown in hexadecimal with a trailing --, while 1 stays decimal.
  EXPECT_EQ(GF::indented_record(make_record({{"n", 1}, {1, 0x10060001}, {"名", "铁剑"}})),
            "{n=1,\t[1] = 0x10060001--\n\t['名'] = 铁剑\n}\n");
}

}  // namespace
}  // namespace lanchuan
