/*
 * Drives the git client through real repositories in a temporary folder, with a bare one standing
 * in as the remote. Commands are started and then polled for reports until one arrives that is not
 * progress. The tests push from one clone and pull into another, then judge the outcome by file
 * contents, status text and commit ids. The branch name learned from the first push is kept in the
 * fixture, and later clones depend on it.
 */
#include "platform/git/git_client.hpp"

#include <chrono>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "git_rig.hpp"

namespace lanchuan {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

struct GitClientTest : testing::Test {
  GitClientTest() { make_bare_repository(remote); }

  // Starts the command and waits for its end; the progress before it is kept.
  GitReport run(const fs::path& folder, std::string command,
                std::vector<std::string> arguments = {}) {
    // Both strings are moved into the client, so a caller that still needs the command must copy
    // it first, as done() does.
    git.start(folder, std::move(command), std::move(arguments));
    progress.clear();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      // One update may deliver several reports, so the end is stored and looked at only after the
      // callback has seen them all.
      std::optional<GitReport> end;
      git.update([&](const GitReport& report) {
        if (report.kind == GitReport::Kind::progress)
          progress.push_back(report.text);
        else
          end = report;
      });
      if (end) return *end;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // After 30 seconds the test is marked failed but goes on with a default report, so a hang
    // cannot block the whole run.
    ADD_FAILURE() << "no end came";
    return {};
  }

  std::string done(const fs::path& folder, std::string command,
                   std::vector<std::string> arguments = {}) {
    const std::string line = command;
    const GitReport end = run(folder, std::move(command), std::move(arguments));
    EXPECT_EQ(end.kind, GitReport::Kind::done) << line << ": " << end.text;
    return end.text;
  }

  // A clone of the remote with one commit of its own pushed to it.
  fs::path seeded(const std::string& name) {
    const fs::path clone = folder.path() / name;
    done(clone, "clone", {remote});
    write_file(clone / "同.txt", "一\n二\n三\n");
    done(clone, "add");
    done(clone, "commit", {"同"});
    // A push reports the full ref, so cutting the 11 characters of the prefix turns
    // "refs/heads/main" into "main". A text shorter than the prefix would make substr throw.
    branch = done(clone, "push").substr(std::string("refs/heads/").size());
    return clone;
  }

  // Needs the branch to be set, by seeded() or by the test itself, before it is called.
  fs::path second_clone(const std::string& name) {
    const fs::path clone = folder.path() / name;
    done(clone, "clone", {remote, branch});
    return clone;
  }

  // Members are built in this order and destroyed in reverse: the configuration is in place before
  // the client exists, the remote's path can read the folder, and the client is gone before the
  // folder is.
  IsolatedGitConfig config;
  TemporaryFolder folder;
  fs::path remote = folder.path() / "remote.git";
  GitClient git;
  std::vector<std::string> progress;
  std::string branch;
};

TEST_F(GitClientTest, CarriesWorkFromOneCloneToAnotherThroughTheRemote) {
  const fs::path mine = folder.path() / "mine";
  const fs::path early = folder.path() / "early";
  EXPECT_EQ(done(mine, "clone", {remote}), "") << "the remote is empty";
  // Cloned while the remote has no commits, so that the later pull has to start a branch from
  // nothing.
  done(early, "clone", {remote});
  write_file(mine / "剑谱.txt", "第一式\n");
  EXPECT_EQ(done(mine, "status"), "?? 剑谱.txt");
  done(mine, "add");
  EXPECT_EQ(done(mine, "status"), "A  剑谱.txt");
  EXPECT_THAT(done(mine, "commit", {"记下第一式"}), MatchesRegex("[0-9a-f]{40}"));
  EXPECT_EQ(done(mine, "status"), "");
  EXPECT_EQ(head_author(mine), "澜川工具 <tools@lanchuan.invalid>");
  branch = done(mine, "push").substr(std::string("refs/heads/").size());
  EXPECT_THAT(progress, testing::Contains(HasSubstr("objects")));

  const fs::path theirs = second_clone("theirs");
  EXPECT_EQ(read_file(theirs / "剑谱.txt"), "第一式\n");
  done(early, "pull");
  EXPECT_EQ(read_file(early / "剑谱.txt"), "第一式\n") << "onto a branch without commits";
  // An identity in the repository's own configuration replaces the default one seen in the first
  // commit.
  std::ofstream(theirs / ".git" / "config", std::ios::app)
      << "[user]\n\tname = 青衫客\n\temail = qingshan@lanchuan.invalid\n";
  write_file(theirs / "剑谱.txt", "第一式\n第二式\n");
  EXPECT_EQ(done(theirs, "status"), " M 剑谱.txt");
  done(theirs, "add", {"*.txt"});
  const std::string id = done(theirs, "commit", {"添第二式"});
  EXPECT_EQ(head_author(theirs), "青衫客 <qingshan@lanchuan.invalid>");
  done(theirs, "push", {"origin", branch});

  // The new commit brings three objects: itself, its tree and the changed file's blob.
  EXPECT_EQ(done(mine, "fetch"), "received 3 objects");
  // This clone has no commit of its own since its push, so the pull moves it to the very commit
  // the other clone made, and no merge commit appears.
  EXPECT_EQ(done(mine, "pull"), id);
  EXPECT_EQ(read_file(mine / "剑谱.txt"), "第一式\n第二式\n");
  EXPECT_EQ(done(mine, "pull", {"origin", branch}), id) << "already up to date";

  const GitState state = git.state();
  EXPECT_FALSE(state.running);
  ASSERT_TRUE(state.last_result);
  EXPECT_EQ(state.last_result->command, "pull");
  EXPECT_EQ(state.last_result->text, id);
}

TEST_F(GitClientTest, ChecksOutAnotherClonesBranchAndMakesItFollowTheRemote) {
  const fs::path mine = seeded("mine");
  make_branch(mine, "支线");
  done(mine, "push", {"origin", "支线"});
  const fs::path theirs = second_clone("theirs");

  // A name that exists neither here nor on the remote is refused.
  EXPECT_EQ(run(theirs, "checkout", {"无此支"}).text, "checkout: no branch named 无此支");
  done(theirs, "fetch", {"origin", "支线"});
  EXPECT_EQ(done(theirs, "checkout", {"支线"}), "支线");
  write_file(theirs / "支.txt", "支\n");
  done(theirs, "add");
  done(theirs, "commit", {"在支线上"});
  // With no arguments the push must go to the branch checked out now; the other clone's pull at
  // the end proves that it did.
  done(theirs, "push");
  EXPECT_EQ(done(theirs, "checkout", {branch}), branch);
  // The file is tracked only on the side branch, so switching back removes it from the working
  // folder.
  EXPECT_FALSE(fs::exists(theirs / "支.txt"));

  done(mine, "checkout", {"支线"});
  done(mine, "pull");
  EXPECT_EQ(read_file(mine / "支.txt"), "支\n");
}

TEST_F(GitClientTest, PullMergesWhenBothSidesMovedAndLeavesAConflictUntouched) {
  const fs::path mine = seeded("mine");
  const fs::path theirs = second_clone("theirs");
  write_file(mine / "甲.txt", "甲\n");
  done(mine, "add");
  done(mine, "commit", {"甲"});
  done(mine, "push");
  write_file(theirs / "乙.txt", "乙\n");
  done(theirs, "add");
  done(theirs, "commit", {"乙"});

  // Each side has one commit the other lacks, in different files, so the pull can join them in a
  // commit with two parents.
  done(theirs, "pull");
  EXPECT_EQ(head_parent_count(theirs), 2);
  EXPECT_EQ(read_file(theirs / "甲.txt"), "甲\n");
  EXPECT_EQ(done(theirs, "status"), "");
  done(theirs, "push");

  // The merge already contains this clone's head, so both sides start the next step from the same
  // commit.
  done(mine, "pull");
  write_file(mine / "同.txt", "一\n二改\n三\n");
  done(mine, "add");
  done(mine, "commit", {"改二"});
  done(mine, "push");
  write_file(theirs / "同.txt", "一\n二另改\n三\n");
  done(theirs, "add");
  done(theirs, "commit", {"另改二"});

  // Both sides rewrote the second line of the same file. The pull has to fail before it touches
  // anything: the local text stays without conflict markers, and the empty status shows that no
  // half-finished merge is left behind.
  const GitReport refused = run(theirs, "pull");
  EXPECT_EQ(refused.kind, GitReport::Kind::failed);
  EXPECT_THAT(refused.text, HasSubstr("conflict in 同.txt"));
  EXPECT_EQ(read_file(theirs / "同.txt"), "一\n二另改\n三\n");
  EXPECT_EQ(done(theirs, "status"), "");
  EXPECT_EQ(run(theirs, "pull", {"origin", "无此支"}).text,
            "pull: the remote has no branch 无此支");
}

TEST_F(GitClientTest, FailuresComeAsReportsWithTheReason) {
  // The seeded clone has nothing uncommitted, which the "nothing to commit" case relies on.
  const fs::path mine = seeded("mine");
  const struct {
    fs::path folder;
    std::string command;
    std::vector<std::string> arguments;
    std::string reason;  // empty where the library words it
  } cases[] = {
      {folder.path() / "c", "clone", {(folder.path() / "无此库").string()}, ""},
      {folder.path() / "d", "clone", {}, "clone needs a url"},
      {mine, "commit", {"  \n"}, "commit needs a message"},
      {mine, "commit", {"无改动"}, "nothing to commit"},
      {folder.path(), "status", {}, ""},
      {remote, "add", {}, ""},
      {mine, "push", {"无此远端"}, ""},
      {mine, "fetch", {"origin", "a:refs/heads/b"}, "not a branch name: a:refs/heads/b"},
      {mine, "push", {"origin", "../x"}, "not a branch name: ../x"},
      {mine, "checkout", {}, "checkout needs a branch"},
      {mine, "rebase", {}, "not a git command here: rebase"},
      {mine, "commit", {"一", "二", "三"}, "commit: too many arguments"},
  };
  for (const auto& c : cases) {
    const GitReport end = run(c.folder, c.command, c.arguments);
    EXPECT_EQ(end.kind, GitReport::Kind::failed) << c.command << " " << c.folder;
    EXPECT_EQ(end.command, c.command);
    // Wording that comes from the library may differ between its versions, so only its presence is
    // checked.
    if (c.reason.empty()) {
      EXPECT_NE(end.text, "") << c.command << " " << c.folder;
    } else {
      EXPECT_EQ(end.text, c.reason);
    }
  }
  // A failure is remembered as the last result just as a success is.
  EXPECT_EQ(git.state().last_result->kind, GitReport::Kind::failed);
}

}  // namespace
}  // namespace lanchuan
