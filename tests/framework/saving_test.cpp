/*
 * Checks where saves are put, the flags that allow them, and the automatic save. PrepareSave only
 * leaves a request; a later GF::main serves it if saving is allowed and no animation is playing.
 */
#include <gtest/gtest.h>

#include "framework/calls/calls.hpp"
#include "framework/runtime.hpp"
#include "framework/save/auto_save.hpp"
#include "framework/save/save_flags.hpp"
#include "framework/save/save_paths.hpp"
#include "framework/services/online_state.hpp"
#include "framework/store/records.hpp"
#include "script/01_data/data_modules.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

class Saving : public testing::Test {
 protected:
  Saving() { load_data_modules(); }

  TestHost host;
  Runtime runtime{host};
};

TEST_F(Saving, PathsLieInTheScriptsOrTheOnlinePlayersFolder) {
  const auto expect_path = [&](const Value& file, const char* expected) {
    const auto path = GF::GetSavePath(file);
    EXPECT_EQ(path.lexically_normal(), host.files.path(expected));
    // Writing to the path shows that it can be used, missing folders included.
    EXPECT_TRUE(host.files.write(path, "x")) << expected;
  };
  expect_path("R_QV_2.sav", "save/single/272367617/R_QV_2.sav");
  // The leading "/.." must not lead out of the save folder.
  expect_path("/../info", "save/single/info");
  GF::set_serverid("server");
  expect_path(1, "save/single/272367617/1");
  GF::player_id() = 42;
  expect_path(1, "save/netplay/42/272367617/1");
  GF::player_id() = "../..";
  // The first dot and the slash are escaped, so the player's name stays a single folder.
  expect_path(1, "save/netplay/%2E.%2F../272367617/1");
}

TEST_F(Saving, FlagsReturnToTheirDefaultsInANewGame) {
  GF::SetQuitSave(false);
  GF::SetCanSave(true);
  EXPECT_TRUE(!GF::GetQuitSave() && GF::GetCanSave());
  GF::clearDynamic();
  EXPECT_TRUE(GF::GetQuitSave() && !GF::GetCanSave());
}

TEST_F(Saving, ARequestIsServedOnceAndOnlyWhenAllowed) {
  load_gfsave();
  std::string done;
  bool animating = false;
  GF::auto_save().save_slot = [&] { done += "save "; };
  GF::auto_save().verify_slot = [&] { done += "verify "; };
  GF::api().add("动画是否正在播放", [&](Args) { return animating; });
  // Makes one request and runs three frames, so a request served more than once would repeat its
  // words. The exchange empties the record for the next call.
  const auto request = [&] {
    GF::PrepareSave();
    for (int frame = 0; frame < 3; ++frame) GF::main(frame);
    return std::exchange(done, "");
  };

  EXPECT_EQ(request(), "");
  GF::SetCanSave(true);
  GF::auto_save().verify_save = true;
  EXPECT_EQ(request(), "save verify ");
  animating = true;
  EXPECT_EQ(request(), "");
}

}  // namespace
}  // namespace lanchuan
