#include "platform/host/writable_area.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lanchuan {
namespace fs = std::filesystem;
namespace {

// A write's temporary file sits beside its target, so that the rename stays within one folder,
// and is named so that no person would give a file that name: hidden, with our marker, then six
// letters or digits. A cleaning removes nothing else, since any other name may be a player's copy.
constexpr std::string_view temporary_marker = ".lanchuan-tmp.";
constexpr std::size_t temporary_letters = 6;

std::string temporary_template(const fs::path& target) {
  return (target.parent_path() / ("." + target.filename().string() + std::string(temporary_marker) +
                                  std::string(temporary_letters, 'X')))
      .string();
}

// The target whose temporary the name is, or nothing for any other name.
std::optional<std::string_view> target_of_temporary(std::string_view name) {
  const std::size_t tail = temporary_marker.size() + temporary_letters;
  if (name.size() <= 1 + tail || name.front() != '.') return std::nullopt;
  const std::string_view letters = name.substr(name.size() - temporary_letters);
  const bool made_by_a_write = std::ranges::all_of(letters, [](char c) {
    return ('0' <= c && c <= '9') || ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z');
  });
  if (!made_by_a_write ||
      name.substr(name.size() - tail, temporary_marker.size()) != temporary_marker)
    return std::nullopt;
  return name.substr(1, name.size() - 1 - tail);
}

// Closes the file on every way out.
struct Handle {
  explicit Handle(int file) : fd(file) {}
  Handle(const Handle&) = delete;
  ~Handle() {
    if (fd >= 0) ::close(fd);
  }
  const int fd;
};

// The size of the plain file, or nothing for anything else.
std::optional<std::uintmax_t> plain_file_size(int file) {
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return static_cast<std::uintmax_t>(status.st_size);
}

// A writer holds the lock on its temporary file until the file has its final name, and a dead
// process holds none: so one that can be locked was left by a write that never ended.
void remove_if_abandoned(const fs::path& file) {
  const Handle held{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)};
  if (held.fd < 0 || !plain_file_size(held.fd) || ::flock(held.fd, LOCK_EX | LOCK_NB) != 0) return;
  // The name must still be that file's: a writer may have renamed it since it was found.
  struct stat opened {
  }, named{};
  if (::fstat(held.fd, &opened) == 0 && ::lstat(file.c_str(), &named) == 0 &&
      opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
    ::unlink(file.c_str());
}

bool write_all(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename is only on the disk once its folder is.
void flush_folder(const fs::path& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  ::fsync(handle);
  ::close(handle);
}

}  // namespace

WritableArea::WritableArea(fs::path root) : root_(fs::absolute(root)) {
  std::error_code ignored;
  fs::create_directories(root_, ignored);
}

fs::path WritableArea::user_folder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  if (data_home && *data_home == '/') return fs::path(data_home) / "lanchuan";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/lanchuan";
}

bool WritableArea::file_exists(const fs::path& name) const {
  std::error_code ignored;
  return fs::is_regular_file(path(name), ignored);
}

bool WritableArea::folder_exists(const fs::path& name) const {
  std::error_code ignored;
  return fs::is_directory(path(name), ignored);
}

bool WritableArea::make_folder(const fs::path& name) const {
  std::error_code ignored;
  fs::create_directory(path(name), ignored);
  return folder_exists(name);
}

std::optional<std::string> WritableArea::why_not_writable(const fs::path& folder) const {
  // A missing folder is one that could not be made, and the reason lies with the nearest folder
  // above it that is there.
  const fs::path wanted = path(folder);
  fs::path at = wanted;
  struct stat status {};
  while (::stat(at.c_str(), &status) != 0) {
    if (errno != ENOENT || at == at.parent_path()) return std::strerror(errno);
    at = at.parent_path();
  }
  if (!S_ISDIR(status.st_mode)) return std::strerror(ENOTDIR);
  // By the rights that the game runs with, which may not be its user's.
  if (::faccessat(AT_FDCWD, at.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
  if (at != wanted) return std::strerror(ENOENT);
  return std::nullopt;
}

bool WritableArea::remove(const fs::path& name) const { return ::unlink(path(name).c_str()) == 0; }

std::optional<std::string> WritableArea::read(const fs::path& name, std::uintmax_t most) const {
  // Without blocking, so that a pipe in a file's place is refused rather than waited on.
  const Handle file{::open(path(name).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  const std::optional<std::uintmax_t> size = file.fd < 0 ? std::nullopt : plain_file_size(file.fd);
  if (!size || *size > most) return std::nullopt;

  std::string bytes(static_cast<std::size_t>(*size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  // A file that grows while it is read is not read beyond the size that was allowed.
  char more = 0;
  if (filled == *size && ::read(file.fd, &more, 1) != 0) return std::nullopt;
  return bytes;
}

bool WritableArea::write(const fs::path& name, std::string_view bytes) const {
  const fs::path target = path(name);
  // A name of its own for each write, so that two running games never share a temporary file,
  // and locked until it has its final name, so that a cleaning passes it by. Only a cleaning that
  // found it before the lock was taken can hold the lock; it removes the file, so take another.
  std::string temporary;
  int file = -1;
  for (int attempt = 0; attempt < 3 && file < 0; ++attempt) {
    temporary = temporary_template(target);
    file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) return false;
    // A file system without locks writes unlocked, and its temporaries are never cleaned.
    if (::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(file);
      file = -1;
    }
  }
  if (file < 0) return false;

  const Handle written{file};
  if (!write_all(file, bytes) || ::fsync(file) != 0 ||
      ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  flush_folder(target.parent_path());
  return true;
}

void WritableArea::remove_abandoned_temporaries(const fs::path& name) const {
  remove_abandoned_temporaries(std::span(&name, 1));
}

void WritableArea::remove_abandoned_temporaries(std::span<const fs::path> names) const {
  // One pass over each folder, however many of its files are named.
  std::map<fs::path, std::set<std::string, std::less<>>> targets_in;
  for (const fs::path& name : names) {
    const fs::path target = path(name);
    targets_in[target.parent_path()].insert(target.filename().string());
  }
  for (const auto& [folder, targets] : targets_in) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      const std::string found = entry->path().filename().string();
      const std::optional<std::string_view> target = target_of_temporary(found);
      if (target && targets.contains(*target)) remove_if_abandoned(entry->path());
    }
  }
}

}  // namespace lanchuan
