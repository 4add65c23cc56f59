// The one folder in which the game may write: saves, logs and markers.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/compression.hpp"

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
  // Why no file can be made in the folder, in a few words of the system's, or nothing where one
  // can. Does not look for room on the disk.
  std::optional<std::string> why_not_writable(const std::filesystem::path& folder) const;
  // True if there was a file and it is gone.
  bool remove(const std::filesystem::path& name) const;

  // The whole file, or nothing if it cannot be read or is not a plain file. One of more than
  // `most` bytes is refused before any of it is read. No file that the game writes comes near the
  // default, the largest that a compressed buffer may be.
  std::optional<std::string> read(const std::filesystem::path& name,
                                  std::uintmax_t most = max_compressed_size) const;
  // Replaces the whole file or leaves it as it was, even if the process dies on the way.
  [[nodiscard]] bool write(const std::filesystem::path& name, std::string_view bytes) const;
  // Removes the temporary files that writes of the file left behind when their process died: only
  // plain files of the name that a write gives its temporary, never another file, however alike
  // its name. A write that is still going on, in this process or another, keeps its own.
  void remove_abandoned_temporaries(const std::filesystem::path& name) const;
  // The same for several files, looking through each folder once.
  void remove_abandoned_temporaries(std::span<const std::filesystem::path> names) const;

 private:
  std::filesystem::path root_;
};

}  // namespace lanchuan
