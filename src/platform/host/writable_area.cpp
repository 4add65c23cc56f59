#include "platform/host/writable_area.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace lanchuan {
namespace fs = std::filesystem;
namespace {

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

bool WritableArea::remove(const fs::path& name) const { return ::unlink(path(name).c_str()) == 0; }

std::optional<std::string> WritableArea::read(const fs::path& name) const {
  std::error_code error;
  const auto size = fs::file_size(path(name), error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path(name), std::ios::binary);
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool WritableArea::write(const fs::path& name, std::string_view bytes) const {
  const fs::path target = path(name);
  // A name of its own for each write, so that two running games never share a temporary file.
  std::string temporary = target.string() + ".XXXXXX";
  const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (file < 0) return false;

  const bool flushed = write_all(file, bytes) && ::fsync(file) == 0;
  const bool closed = ::close(file) == 0;
  if (!flushed || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  flush_folder(target.parent_path());
  return true;
}

}  // namespace lanchuan
