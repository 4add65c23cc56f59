#include "platform/git/git_client.hpp"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include <git2.h>

#include "platform/git/git_commands.hpp"

// The library (1.5) keeps the match data of each regular-expression test that finds nothing, as
// its url rewriting makes one for every configuration entry at each remote look-up: a little
// for each command, and not ours to free. The allocation's own stack ends in the regex library.
#ifdef __SANITIZE_ADDRESS__
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libpcre2-8.so\nleak:libgit2.so\n";
}
#endif

namespace lanchuan {

const char* kind_name(GitReport::Kind kind) {
  switch (kind) {
    case GitReport::Kind::progress: return "progress";
    case GitReport::Kind::done: return "done";
    case GitReport::Kind::failed: return "failed";
  }
  return "";
}

// Everything that the thread and the caller share is guarded by `lock`.
struct GitClient::Worker {
  Worker() : library_ready(git_libgit2_init() >= 0) {}

  ~Worker() {
    thread.request_stop();
    wake.notify_all();
    if (thread.joinable()) thread.join();
    if (library_ready) git_libgit2_shutdown();
  }

  void add(git::Job job) {
    {
      const std::scoped_lock hold(lock);
      jobs.push_back(std::move(job));
    }
    // Made at the first command, so that a game that runs none has no thread for it.
    if (!thread.joinable()) thread = std::jthread([this](std::stop_token stop) { serve(stop); });
    wake.notify_all();
  }

  void serve(const std::stop_token& stop) {
    std::unique_lock hold(lock);
    for (;;) {
      wake.wait(hold, [&] { return stop.stop_requested() || !jobs.empty(); });
      if (stop.stop_requested()) return;
      const git::Job job = std::move(jobs.front());
      jobs.pop_front();
      busy = true;
      hold.unlock();
      GitReport end = run(job, stop);
      hold.lock();
      busy = false;
      last_result = end;
      reports.push_back(std::move(end));
    }
  }

  GitReport run(const git::Job& job, const std::stop_token& stop) {
    const auto progress = [&](std::string line) {
      const std::scoped_lock hold(lock);
      reports.push_back({.kind = GitReport::Kind::progress, .command = job.command, .text = line});
    };
    try {
      if (!library_ready) throw git::Failure("the git library could not be set up");
      return {.kind = GitReport::Kind::done,
              .command = job.command,
              .text = git::run(job, progress, stop)};
    } catch (const git::Failure& failure) {
      return {.kind = GitReport::Kind::failed, .command = job.command, .text = failure.what()};
    } catch (const std::exception& error) {
      return {.kind = GitReport::Kind::failed, .command = job.command, .text = error.what()};
    }
  }

  const bool library_ready;
  mutable std::mutex lock;
  std::condition_variable wake;
  std::deque<git::Job> jobs;
  std::vector<GitReport> reports;
  std::optional<GitReport> last_result;
  bool busy = false;
  std::jthread thread;
};

GitClient::GitClient() : worker_(std::make_unique<Worker>()) {}

GitClient::~GitClient() = default;

void GitClient::start(std::string folder, std::string command, std::vector<std::string> arguments) {
  worker_->add({.folder = std::move(folder),
                .command = std::move(command),
                .arguments = std::move(arguments)});
}

void GitClient::update(const std::function<void(const GitReport&)>& deliver) {
  std::vector<GitReport> ready;
  {
    const std::scoped_lock hold(worker_->lock);
    ready.swap(worker_->reports);
  }
  // Without the lock: a callback may well start the next command.
  for (const GitReport& report : ready) deliver(report);
}

GitState GitClient::state() const {
  const std::scoped_lock hold(worker_->lock);
  return {.running = !worker_->jobs.empty() || worker_->busy, .last_result = worker_->last_result};
}

}  // namespace lanchuan
