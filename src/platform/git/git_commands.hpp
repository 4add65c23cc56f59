// The commands of the git client as plain calls that block: run on its worker thread only.
#pragma once

#include <functional>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <vector>

namespace lanchuan::git {

// What a command that went wrong says; mostly the library's own message.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Job {
  std::string folder;
  std::string command;
  std::vector<std::string> arguments;
};

// Runs the job and returns what it yields, or throws a Failure. Progress lines go to `progress`;
// a transfer gives up once a stop is requested.
std::string run(const Job& job, const std::function<void(std::string)>& progress,
                const std::stop_token& stop);

}  // namespace lanchuan::git
