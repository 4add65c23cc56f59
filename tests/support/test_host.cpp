/*
 * Gives a test its own folder, clock and random numbers, and undoes in destructors what
 * constructors changed outside the program. TestHost inherits the folder before Host, because the
 * writable area is built on the folder's path and the folder must outlive it.
 */
#include "support/test_host.hpp"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <sys/resource.h>

namespace lanchuan {
namespace {

constexpr std::int64_t some_day = 1'800'000'000;

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "lanchuan-test-XXXXXX";
  // mkdtemp overwrites the X's in place, so afterwards `name` is the path of the folder that was
  // made.
  if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// A write past the limit raises SIGXFSZ, which by default ends the process; once ignored, the
// write fails with an error instead. Only the soft limit is lowered, so the destructor may raise
// it again without privileges.
FileSizeLimit::FileSizeLimit(std::uintmax_t size) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  before_ = limit.rlim_cur;
  limit.rlim_cur = static_cast<rlim_t>(size);
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  ::getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(before_);
  ::setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler_);
}

TestHost::TestHost(std::uint32_t seed)
    : Host{.files = WritableArea(TemporaryFolder::path()),
           .clock = Clock(some_day + seed),
           .random = RandomGenerator(seed)} {
  print = [this](std::string_view line) { console.emplace_back(line); };
  message_box = [this](std::string_view title, std::string_view text) {
    boxes.push_back({std::string(title), std::string(text)});
  };
}

std::map<std::string, std::string> kept_beside(const WritableArea& files,
                                               const std::filesystem::path& file) {
  std::map<std::string, std::string> kept;
  const std::filesystem::path full = files.path(file).lexically_normal();
  // If the parent folder cannot be opened, the error code makes the iterator an empty range, and
  // the result is an empty map instead of an exception.
  std::error_code missing;
  for (const auto& entry : std::filesystem::directory_iterator(full.parent_path(), missing)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(full.filename().string() + ".unreadable-"))
      kept[name] = files.read(entry.path()).value_or("?");
  }
  return kept;
}

}  // namespace lanchuan
