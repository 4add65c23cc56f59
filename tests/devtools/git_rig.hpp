// Repositories in temporary folders for the git tests, and a look at them that goes past the
// client under test.
#pragma once

#include <filesystem>
#include <string>

#include "support/test_host.hpp"

namespace lanchuan {

// While one stands, repositories read no configuration of the machine's or the user's, so that a
// commit's author depends on the repository alone.
class IsolatedGitConfig {
 public:
  IsolatedGitConfig();
  IsolatedGitConfig(const IsolatedGitConfig&) = delete;
  ~IsolatedGitConfig();

 private:
  TemporaryFolder empty_;
};

// An empty bare repository, to serve as the remote.
void make_bare_repository(const std::filesystem::path& folder);

// "name <email>" of the author of the commit at HEAD.
std::string head_author(const std::filesystem::path& repository);
// A branch at HEAD's commit, as a developer would make one by hand.
void make_branch(const std::filesystem::path& repository, const std::string& name);
// How many parents the commit at HEAD has.
int head_parent_count(const std::filesystem::path& repository);

std::string read_file(const std::filesystem::path& file);
void write_file(const std::filesystem::path& file, const std::string& text);

}  // namespace lanchuan
