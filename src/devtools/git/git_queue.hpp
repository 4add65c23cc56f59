// Git commands for tools, run on repositories one at a time. A tool queues a command with a
// callback; the git client reports the command's progress and end to that callback from the
// per-frame hook, and the callback calls `cmd_end` once its command is over, which starts the
// next. A command that is already queued is not queued twice.
//
// The commands and what their two parameters mean are those of platform/git/git_client.hpp. A
// callback gets three values: "progress", "done" or "failed", the command, and the report's text
// (for a failure, the library's message).
#pragma once

#include <optional>
#include <string>

#include "platform/git/git_client.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

struct GitCommand {
  std::string path;  // the repository's folder
  Value cb;
  std::string cmd;
  std::optional<std::string> param_1;
  // Passed only together with `param_1`.
  std::optional<std::string> param_2;
  // These two are not passed to git; they only tell otherwise equal commands apart.
  std::string repo;
  std::string branch;

  // The callback by identity.
  friend bool operator==(const GitCommand&, const GitCommand&) = default;
};

// Puts the hook `git_update` at the end of the per-frame list. Idle, it costs a test per frame.
void load_gfgit();

namespace GF {

// Queues the command unless an equal one is queued. Into an empty queue it starts at once.
void add_cmd(GitCommand command);
// Declares the command at the head finished, and starts the next one.
void cmd_end();
bool is_in_queue(const GitCommand& command);
// The command at the head, executing or about to.
std::optional<GitCommand> get_executing_cmd();
GitState get_git_state();

}  // namespace GF
}  // namespace lanchuan
