// The marks that this game and its sequel leave for each other once one of them has been played to
// its end: a file holding a short word of the series, compressed. Ours is "lo.txt", the sequel's
// "l.txt", both in the log folder of the writable area.
//
// Where there are no drive letters, a path on drive D is only an odd file name in the working
// folder, which anything could leave there, so only the writable area counts.
#include "framework/gf.hpp"
#include "platform/host/compression.hpp"
#include "script/04_program/p_drama.hpp"

namespace lanchuan {
namespace {

constexpr std::string_view series_word = "澜川";
constexpr std::string_view marker_folder = "log";
constexpr std::string_view our_marker = "log/lo.txt";
constexpr std::string_view sequels_marker = "log/l.txt";

// A file that cannot be read or unpacked is no marker.
bool sequel_finished() {
  const WritableArea& files = GF::host().files;
  if (!files.file_exists(sequels_marker)) return false;
  const std::optional<std::string> bytes = files.read(sequels_marker);
  if (!bytes) return false;
  return decompress(*bytes) == series_word;
}

// Nothing is said if it cannot be written: the ending goes on to the start menu all the same.
void leave_our_marker() {
  const WritableArea& files = GF::host().files;
  files.make_folder(marker_folder);
  std::ignore = files.write(our_marker, compress(series_word));
}

}  // namespace

void load_markers() {
  GF::define(澜二_存档, leave_our_marker);
  GF::define(澜三_读档, sequel_finished);
}

}  // namespace lanchuan
