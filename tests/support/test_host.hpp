// An outside world for tests: a stepped clock, a writable area that is thrown away, and a console
// and a message box that only remember what they were given.
#pragma once

#include <cstdint>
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
