/*
 * Drives the git command queue with real repositories in a temporary folder, one of them a bare
 * remote. A test queues commands with add_cmd and runs frames until the callbacks have put enough
 * outcomes into the shared list of ends. A command keeps its place until cmd_end is called: one
 * kind of callback calls it itself, the other leaves it to the test, which can then look at the
 * queue in between. Console lines, read in portions, show when the worker starts, idles and
 * clears.
 */
#include "devtools/git/git_queue.hpp"

#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "git_rig.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// One report to a callback. The defaulted equality lets a test compare a whole report at once.
struct Heard {
  std::string kind;
  std::string command;
  std::string text;
  friend bool operator==(const Heard&, const Heard&) = default;
};

// Member order matters: remote is built from folder, so it must stand after it. The constructor's
// body runs once the members exist, so the bare repository is already made under the isolated
// configuration.
struct GitQueueTest : testing::Test, FrameworkRig {
  GitQueueTest() {
    GF::require("gfgit", load_gfgit);
    make_bare_repository(remote);
  }

  Value listener(bool ends_its_command) {
    // The function keeps a bare pointer to the fixture, so it may run only while the fixture
    // stands.
    return make_function([this, ends_its_command](Args report) {
      const Heard heard{report[0].as_text(), report[1].as_text(), report[2].as_text()};
      // Progress is left out, so the size of ends counts finished commands and can be waited for.
      if (heard.kind != "progress") ends.push_back(heard);
      // Recorded before cmd_end, because cmd_end starts the next waiting command within the call.
      if (heard.kind != "progress" && ends_its_command) GF::cmd_end();
      return Value();
    });
  }

  // Runs frames, as the game would, until the callbacks have heard that many ends in all.
  void frames_until_ends(std::size_t count) {
    // Real time, not frames, bounds the wait, so a command that never ends fails the test instead
    // of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (ends.size() < count && std::chrono::steady_clock::now() < deadline) {
      frame(16);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A fatal assertion leaves this function only; the calling test goes on.
    ASSERT_GE(ends.size(), count) << "the callbacks heard too few ends";
  }

  // The console since the last look.
  std::vector<std::string> said() {
    // Starts at the mark left by the previous call, so the console must not be cleared in a test
    // that uses this, or the mark would lie past its end.
    std::vector<std::string> lines(host.console.begin() + static_cast<long>(seen),
                                   host.console.end());
    seen = host.console.size();
    return lines;
  }

  IsolatedGitConfig config;
  TemporaryFolder folder;
  fs::path remote = folder.path() / "remote.git";
  std::vector<Heard> ends;
  std::size_t seen = 0;
  Value ending = listener(true);
  Value holding = listener(false);
};

TEST_F(GitQueueTest, ClonesCommitsAndPushesBetweenRepositoriesFrameByFrame) {
  const std::string mine = folder.path() / "mine";
  GF::add_cmd({.path = mine, .cb = ending, .cmd = "clone", .param_1 = remote.string()});
  frames_until_ends(1);
  write_file(fs::path(mine) / "武功.txt", "太极\n");

  GF::add_cmd({.path = mine, .cb = ending, .cmd = "add"});
  GF::add_cmd({.path = mine, .cb = ending, .cmd = "commit", .param_1 = "记下太极"});
  GF::add_cmd({.path = mine, .cb = ending, .cmd = "push"});
  // The count is a running total: the clone's end and three more.
  frames_until_ends(4);
  // Rules out extra ends, and guards the use of ends[3] below.
  ASSERT_EQ(ends.size(), 4u);
  std::vector<std::string> commands;
  for (const Heard& end : ends) {
    EXPECT_EQ(end.kind, "done") << end.command << ": " << end.text;
    commands.push_back(end.command);
  }
  EXPECT_THAT(commands, ElementsAre("clone", "add", "commit", "push"));
  EXPECT_EQ(head_author(mine), "澜川工具 <tools@lanchuan.invalid>");

  // The push reports the full name of the ref, and cutting the 11 characters of "refs/heads/"
  // leaves the branch: "refs/heads/main" would give "main". Taking it from the report keeps the
  // test free of the library's default branch name.
  const std::string branch = ends[3].text.substr(std::string("refs/heads/").size());
  const std::string theirs = folder.path() / "theirs";
  GF::add_cmd({.path = theirs,
               .cb = ending,
               .cmd = "clone",
               .param_1 = remote.string(),
               .param_2 = branch});
  frames_until_ends(5);
  EXPECT_EQ(ends[4].text, ends[2].text) << "the clone checks out the pushed commit";
  EXPECT_EQ(read_file(fs::path(theirs) / "武功.txt"), "太极\n");
  EXPECT_EQ(GF::get_executing_cmd(), std::nullopt);
  EXPECT_FALSE(GF::get_git_state().running);
}

TEST_F(GitQueueTest, ADuplicateOfTheExecutingOrAWaitingCommandChangesNothing) {
  const GitCommand executing{.path = folder.path(), .cb = ending, .cmd = "status"};
  GitCommand waiting = executing;
  // One differing field is enough to make it another command, so it is queued and not taken for a
  // duplicate.
  waiting.repo = "另一项目";
  GitCommand other_callback = executing;
  other_callback.cb = listener(true);

  GF::add_cmd(executing);
  GF::add_cmd(waiting);
  // Throws away what the first two adds printed, so the next look shows the duplicates alone.
  said();
  GF::add_cmd(executing);
  GF::add_cmd(GitCommand(waiting));
  EXPECT_THAT(said(), testing::IsEmpty());
  EXPECT_TRUE(GF::is_in_queue(waiting));
  EXPECT_FALSE(GF::is_in_queue(other_callback)) << "a callback is compared by identity";

  frames_until_ends(2);
  // Gives a wrongly queued duplicate time to run and end; the total must stay at two.
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(GitQueueTest, ACommandWaitsForTheEndOfTheOneBeforeAndStartsAtOnceIntoAnEmptyQueue) {
  const GitCommand first{.path = folder.path() / "无", .cb = holding, .cmd = "status"};
  const GitCommand second{.path = folder.path(), .cb = holding, .cmd = "add", .param_1 = "*"};
  GF::add_cmd(first);
  // The first add creates the worker and starts the command before returning: no frame has run
  // yet.
  EXPECT_THAT(said(), ElementsAre("--== init co", "--== execute cmd status\t total cmd count 1",
                                  "--== co idle"));
  GF::add_cmd(second);
  EXPECT_THAT(said(), ElementsAre("--== cmd idle"));

  frames_until_ends(1);
  for (int i = 0; i < 20; ++i) frame();
  EXPECT_EQ(ends.size(), 1u) << "held until its callback ends it";
  EXPECT_EQ(GF::get_executing_cmd(), first);

  // Ending the first command starts the second inside this call. The count is 1 again because the
  // finished command has already left the queue.
  GF::cmd_end();
  EXPECT_THAT(said(), ElementsAre("--== cmd end", "--== next cmd",
                                  "--== execute cmd add\t total cmd count 1", "--== co idle"));
  EXPECT_EQ(GF::get_executing_cmd(), second);
  frames_until_ends(2);
  GF::cmd_end();
  EXPECT_THAT(said(), ElementsAre("--== cmd end", "--== cmd queue clear"));

  GF::add_cmd({.path = folder.path(), .cb = holding, .cmd = "commit", .param_1 = "x"});
  // No "init co" here: the worker made by the first add is used again.
  EXPECT_THAT(said(), ElementsAre("--== execute cmd commit\t total cmd count 1", "--== co idle"))
      << "started inside add_cmd by the waiting worker";
  frames_until_ends(3);
  EXPECT_THAT(ends, ElementsAre(testing::Field(&Heard::command, "status"),
                                testing::Field(&Heard::command, "add"),
                                testing::Field(&Heard::command, "commit")));
}

TEST_F(GitQueueTest, FailuresReachTheCallbackAndASecondParameterAloneIsNotPassed) {
  GF::add_cmd({.path = folder.path() / "a",
               .cb = ending,
               .cmd = "clone",
               .param_1 = (folder.path() / "无此库").string()});
  // The remote exists, so a clone that took the second parameter for its url would succeed and
  // leave a .git folder behind.
  GF::add_cmd(
      {.path = folder.path() / "b", .cb = ending, .cmd = "clone", .param_2 = remote.string()});
  // Both ends arrive because a failed command is ended by its callback like any other, and the
  // queue moves on.
  frames_until_ends(2);
  EXPECT_EQ(ends[0].kind, "failed");
  EXPECT_NE(ends[0].text, "") << "the library's reason";
  EXPECT_EQ(ends[1], (Heard{"failed", "clone", "clone needs a url"}));
  EXPECT_FALSE(fs::exists(folder.path() / "b" / ".git"));
}

}  // namespace
}  // namespace lanchuan
