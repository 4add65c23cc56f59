// An outside world for tests: a stepped clock, a writable area that is thrown away, and a console
// and a message box that only remember what they were given.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/host/host.hpp"

namespace lanchuan {

// A new, empty folder that is removed with everything in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Stands in for a full disk: while it lives, no file can grow beyond the size.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uintmax_t size);
  FileSizeLimit(const FileSizeLimit&) = delete;
  ~FileSizeLimit();

 private:
  std::uintmax_t before_ = 0;
  void (*handler_)(int) = nullptr;
};

// What lies beside a file of the area under names that say it could not be read: the copies that
// the framework keeps of its damaged files, by name, each with its bytes.
std::map<std::string, std::string> kept_beside(const WritableArea& files,
                                               const std::filesystem::path& file);

class TestHost : private TemporaryFolder, public Host {
 public:
  struct Box {
    std::string title;
    std::string text;
  };

  // The seed fixes the calendar as well, from which the game seeds its own generator.
  explicit TestHost(std::uint32_t seed = 1);

  std::vector<std::string> console;
  std::vector<Box> boxes;
};

}  // namespace lanchuan
