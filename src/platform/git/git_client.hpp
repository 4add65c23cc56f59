// Git on repositories in folders of the disk, through the library and never through a shell. A
// command runs on a thread of the client's own, so a clone or a push never holds up a frame; what
// it reports waits until `update` hands it to a callback on the caller's thread.
//
// The vocabulary, with what the two arguments mean and what a command yields when it is done:
//
//   clone    url, branch     the folder receives the clone, of the branch if one is named, else of
//                            the remote's default one; yields the id of the commit checked out
//                            (empty for an empty repository)
//   status   -               yields one line for each changed file: the index's letter, the
//                            working folder's letter and the path ("?" for untracked, "A" added,
//                            "M" modified, "D" deleted, "R" renamed, "T" type changed, "U" in
//                            conflict, a blank for unchanged)
//   add      pathspec        stages new, changed and deleted files that match; all with none
//   commit   message         records the index on the current branch and yields the new id. The
//                            author is the repository's configured user.name and user.email,
//                            else `tool_signature`. With nothing staged it fails.
//   checkout branch          switches to the local branch, or makes one that follows the remote
//                            branch of that name; local changes that it would overwrite stop it
//   fetch    remote, branch  from the remote ("origin" if none) the one branch, else all that
//                            the remote's configuration fetches; yields "received N objects"
//   pull     remote, branch  fetches, then brings the remote branch (the current branch's name
//                            if none) into the current one: a fast-forward, or a merge commit
//                            when both sides moved; a merge that would conflict changes nothing
//                            and fails; yields the id of the commit now checked out
//   push     remote, branch  sends the branch (the current one if none) to the same name on the
//                            remote ("origin" if none); a push that the remote refuses fails;
//                            yields the reference pushed
//
// A command that needs no argument ignores those given. Network remotes use the credentials of a
// running ssh agent where the remote asks for a key, and certificates are checked as usual.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lanchuan {

inline constexpr const char* tool_signature_name = "澜川工具";
inline constexpr const char* tool_signature_email = "tools@lanchuan.invalid";

struct GitReport {
  // Progress comes any number of times while a command runs; then one `done` or `failed`.
  enum class Kind { progress, done, failed };
  Kind kind;
  std::string command;
  // Progress: a line such as "received 12/40 objects". Done: what the command yields (above).
  // Failed: the library's message.
  std::string text;
};

// "progress", "done" or "failed".
const char* kind_name(GitReport::Kind kind);

struct GitState {
  // From a start until the command's end has been made (it may not have been delivered yet),
  // and while further starts wait.
  bool running = false;
  // The `done` or `failed` report of the command that ended last.
  std::optional<GitReport> last_result;
};

class GitClient {
 public:
  GitClient();
  GitClient(const GitClient&) = delete;
  // Stops a command in transfer at its next progress step and waits for the thread.
  ~GitClient();

  // Queues the command with its arguments (at most two) for the folder, and returns at once.
  // Commands run one after another in the order started. An unknown command fails.
  void start(std::string folder, std::string command, std::vector<std::string> arguments = {});

  // Hands each report made since the last update to the callback, oldest first.
  void update(const std::function<void(const GitReport&)>& deliver);

  GitState state() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace lanchuan
