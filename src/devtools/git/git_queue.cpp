/*
 * Runs queued git commands in order through one worker coroutine and one lazily made client, both
 * kept in the game's state. The head of the queue stays there while it executes; the worker starts
 * it and yields. The per-frame hook then passes the client's reports to the command's callback,
 * and that callback must call `cmd_end`, which removes the head and resumes the worker for the
 * next.
 */
#include "devtools/git/git_queue.hpp"

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "framework/coroutine/coroutine.hpp"
#include "framework/coroutine/error_trap.hpp"
#include "framework/runtime.hpp"

namespace lanchuan {
namespace {

struct GitQueue {
  std::deque<GitCommand> cmd_queue;
  CoroutinePool pool;
  CoroutineRef cmd_coro;
  bool worker_finished = false;
  // The callback of the command started last. Never cleared: the client may still have
  // something to say after its command has been declared finished.
  Value git_cb;
  std::unique_ptr<GitClient> git;
};

GitQueue& queue() { return GF::state<GitQueue>(); }

void say(const std::string& line) { GF::host().print(line); }

GitClient& client() {
  GitQueue& q = queue();
  if (!q.git) q.git = std::make_unique<GitClient>();
  return *q.git;
}

void start_head() {
  GitQueue& q = queue();
  // A copy, so nothing here depends on the queue's front staying in place.
  const GitCommand head = q.cmd_queue.front();
  say(fmt::format("--== execute cmd {}\t total cmd count {}", head.cmd, q.cmd_queue.size()));
  q.git_cb = head.cb;
  std::vector<std::string> arguments;
  if (head.param_1) {
    arguments.push_back(*head.param_1);
    if (head.param_2) arguments.push_back(*head.param_2);
  }
  client().start(head.path, head.cmd, std::move(arguments));
}

void worker(Args) {
  // One pass for each resume: it starts the head, if there is one, and sleeps until `add_cmd` or
  // `cmd_end` resumes it.
  for (;;) {
    if (!queue().cmd_queue.empty()) start_head();
    say("--== co idle");
    co::yield();
  }
}

void resume_worker() {
  GitQueue& q = queue();
  q.worker_finished = q.cmd_coro->resume() == Coroutine::Outcome::EXIT;
}

// A worker that has ended (only an error can end it) is replaced, so the queue never sticks.
bool start_worker_if_none() {
  GitQueue& q = queue();
  if (q.cmd_coro && !q.worker_finished) return false;
  say(q.cmd_coro ? "--== restart co" : "--== init co");
  q.cmd_coro = co::create(worker, {}, q.pool);
  resume_worker();
  return true;
}

bool git_update(std::optional<double> /*time*/, int /*position*/) {
  GitQueue& q = queue();
  if (!q.git_cb.is_function()) return false;
  // The callback may call `cmd_end`, which starts the next command and overwrites `git_cb`. The
  // copy keeps the running callback alive.
  const Value cb = q.git_cb;
  client().update([&cb](const GitReport& report) {
    GF::run_callback([&] { cb({kind_name(report.kind), report.command, report.text}); });
  });
  return false;
}

}  // namespace

void load_gfgit() { GF::update().push_back(git_update); }

namespace GF {

void add_cmd(GitCommand command) {
  if (is_in_queue(command)) return;
  GitQueue& q = queue();
  q.cmd_queue.push_back(std::move(command));
  if (start_worker_if_none()) return;
  // Only a command that is alone in the queue starts here. With A executing, adding B makes the
  // size 2, so B waits until `cmd_end` removes A.
  if (q.cmd_coro == co::running() || q.cmd_coro->status() != Coroutine::Status::suspended ||
      q.cmd_queue.size() > 1) {
    say("--== cmd idle");
    return;
  }
  resume_worker();
}

void cmd_end() {
  GitQueue& q = queue();
  say("--== cmd end");
  if (!q.cmd_queue.empty()) q.cmd_queue.pop_front();
  if (q.cmd_queue.empty()) return say("--== cmd queue clear");
  say("--== next cmd");
  if (start_worker_if_none()) return;
  if (q.cmd_coro->status() == Coroutine::Status::suspended) resume_worker();
}

bool is_in_queue(const GitCommand& command) {
  return std::ranges::find(queue().cmd_queue, command) != queue().cmd_queue.end();
}

std::optional<GitCommand> get_executing_cmd() {
  const auto& cmd_queue = queue().cmd_queue;
  if (cmd_queue.empty()) return std::nullopt;
  return cmd_queue.front();
}

GitState get_git_state() {
  const GitQueue& q = queue();
  // Asking does not create the client; before the first command the answer is a default state.
  return q.git ? q.git->state() : GitState{};
}

}  // namespace GF
}  // namespace lanchuan
