/*
 * Turns a string into a zlib stream and back, wholly in memory. A refused `compress` throws, while
 * `decompress` answers each failure with an empty optional.
 */
#include "platform/host/compression.hpp"

#include <algorithm>
#include <limits>
#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "platform/value/script_error.hpp"

namespace lanchuan {

std::string compress(std::string_view bytes) {
  if (bytes.size() > max_decompressed_size) throw ScriptError("too many bytes to compress");
  // Going in, `size` is the room for the worst case; coming out, it is the length really written,
  // to which the string is cut.
  uLongf size = ::compressBound(bytes.size());
  std::string compressed(size, '\0');
  const int status = ::compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
                                reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  if (status != Z_OK) throw ScriptError(std::string("cannot compress: ") + ::zError(status));
  // A reader refuses a larger file unread.
  if (size > max_compressed_size) throw ScriptError("too many bytes after compression");
  compressed.resize(size);
  return compressed;
}

std::optional<std::string> decompress(std::string_view compressed, std::size_t most) {
  most = std::min(most, max_decompressed_size);
  if (compressed.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(compressed.data()),
                  .avail_in = static_cast<uInt>(compressed.size())};
  if (inflateInit(&stream) != Z_OK) return std::nullopt;
  // Made only once the stream is set up, so that each return below frees zlib's state.
  const std::unique_ptr<z_stream, decltype(&::inflateEnd)> closer(&stream, ::inflateEnd);

  constexpr std::size_t first_room = 4096;
  std::string bytes;
  int status = Z_OK;
  // The room doubles from 4096 bytes up to `most + 1`. Growing may move the string, so `next_out`
  // is worked out afresh from `total_out`. Input cut short ends the loop with Z_BUF_ERROR, as
  // inflate can get no further.
  while (status == Z_OK) {
    // One byte beyond the bound is enough to see that it was passed.
    bytes.resize(std::min(std::max(2 * bytes.size(), first_room), most + 1));
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(bytes.size() - stream.total_out);
    status = ::inflate(&stream, Z_NO_FLUSH);
    if (stream.total_out > most) return std::nullopt;
  }
  if (status != Z_STREAM_END || stream.avail_in != 0) return std::nullopt;
  bytes.resize(stream.total_out);
  return bytes;
}

}  // namespace lanchuan
