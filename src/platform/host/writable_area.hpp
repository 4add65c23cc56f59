// The one folder in which the game may write: saves, logs and markers.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lanchuan {

// Every operation takes a path relative to the area, or one that `path` answered.
class WritableArea {
 public:
  // Makes the folder if it is missing. One that cannot be made shows when a write fails.
  explicit WritableArea(std::filesystem::path root);

  // $XDG_DATA_HOME/lanchuan, by default ~/.local/share/lanchuan.
  static std::filesystem::path user_folder();

  std::filesystem::path path(const std::filesystem::path& name) const { return root_ / name; }

  bool file_exists(const std::filesystem::path& name) const;
  bool folder_exists(const std::filesystem::path& name) const;
  // Makes one level; true if the folder exists afterwards.
  bool make_folder(const std::filesystem::path& name) const;
  // True if there was a file and it is gone.
  bool remove(const std::filesystem::path& name) const;

  // The whole file, or nothing if it cannot be read.
  std::optional<std::string> read(const std::filesystem::path& name) const;
  // Replaces the whole file or leaves it as it was, even if the process dies on the way.
  [[nodiscard]] bool write(const std::filesystem::path& name, std::string_view bytes) const;

 private:
  std::filesystem::path root_;
};

}  // namespace lanchuan
