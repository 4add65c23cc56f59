/*
 * Makes and inspects repositories through libgit2 itself, so that the tests do not judge the
 * client by its own word. Functions that open or create a repository hold the library set up for
 * their own length, and a negative result code becomes an exception. Reading HEAD goes through one
 * helper that hands back both the repository and its commit.
 */
#include "git_rig.hpp"

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <git2.h>

namespace lanchuan {
namespace {

// libgit2 reports failure with negative codes. The last error may be null, hence the fallback
// text.
void check(int code) {
  if (code < 0) throw std::runtime_error(git_error_last() ? git_error_last()->message : "git");
}

// The library counts its users, so this one keeps it set up beside the client under test.
struct Library {
  Library() { git_libgit2_init(); }
  ~Library() { git_libgit2_shutdown(); }
};

using Repository = std::unique_ptr<git_repository, decltype(&git_repository_free)>;
using Commit = std::unique_ptr<git_commit, decltype(&git_commit_free)>;

// The repository goes out through a parameter because the commit belongs to it. Callers declare
// repo before the commit, so the commit is freed first.
Commit head_commit(const std::filesystem::path& folder, Repository& repo) {
  git_repository* opened = nullptr;
  check(git_repository_open(&opened, folder.c_str()));
  // Owned at once, so a throw from the checks below still frees it.
  repo.reset(opened);
  git_oid id;
  // Follows HEAD to a commit id; in a repository without commits this fails and throws.
  check(git_reference_name_to_id(&id, opened, "HEAD"));
  git_commit* commit = nullptr;
  check(git_commit_lookup(&commit, opened, &id));
  return {commit, git_commit_free};
}

}  // namespace

IsolatedGitConfig::IsolatedGitConfig() {
  git_libgit2_init();
  // The search paths are global to the library, so they bind the client under test as well. An
  // empty folder means no file is found at these levels.
  for (const git_config_level_t level : {GIT_CONFIG_LEVEL_SYSTEM, GIT_CONFIG_LEVEL_XDG,
                                         GIT_CONFIG_LEVEL_GLOBAL, GIT_CONFIG_LEVEL_PROGRAMDATA}) {
    check(git_libgit2_opts(GIT_OPT_SET_SEARCH_PATH, level, empty_.path().c_str()));
  }
}

IsolatedGitConfig::~IsolatedGitConfig() { git_libgit2_shutdown(); }

void make_bare_repository(const std::filesystem::path& folder) {
  const Library library;
  git_repository* repo = nullptr;
  check(git_repository_init(&repo, folder.c_str(), 1));
  git_repository_free(repo);
}

std::string head_author(const std::filesystem::path& repository) {
  // Declared first and so destroyed last, after the handles that need the library.
  const Library library;
  Repository repo(nullptr, git_repository_free);
  const Commit commit = head_commit(repository, repo);
  const git_signature* author = git_commit_author(commit.get());
  return std::string(author->name) + " <" + author->email + ">";
}

void make_branch(const std::filesystem::path& repository, const std::string& name) {
  const Library library;
  Repository repo(nullptr, git_repository_free);
  const Commit commit = head_commit(repository, repo);
  git_reference* branch = nullptr;
  // The 0 means no force: a name already taken is an error and throws.
  check(git_branch_create(&branch, repo.get(), name.c_str(), commit.get(), 0));
  git_reference_free(branch);
}

int head_parent_count(const std::filesystem::path& repository) {
  const Library library;
  Repository repo(nullptr, git_repository_free);
  const Commit commit = head_commit(repository, repo);
  return static_cast<int>(git_commit_parentcount(commit.get()));
}

std::string read_file(const std::filesystem::path& file) {
  // Binary keeps line ends as they are. A file that cannot be opened reads as an empty string.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_file(const std::filesystem::path& file, const std::string& text) {
  // Replaces earlier content; the temporary stream closes at the end of the statement, so the text
  // is written out before the return.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace lanchuan
