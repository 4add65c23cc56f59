// Pictures that somebody else made, as a web page brings them.
#include <atomic>
#include <functional>

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/resource/bitmap.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

constexpr std::size_t megabyte = std::size_t{1} << 20;

// The decoder takes its pixels from SDL's allocator, so this sees what a decoding asks for.
class LargestBlock {
 public:
  // The present functions must be fetched before they are replaced, as the new ones forward to
  // them. SDL takes plain function pointers, so the lambdas capture nothing and the state is
  // static. Therefore only one LargestBlock may live at a time: a second would fetch the first
  // one's hooks as the originals, and they would call themselves without end.
  LargestBlock() {
    SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
    // The maximum is shared by all instances, so each starts it anew.
    largest_ = 0;
    SDL_SetMemoryFunctions(
        [](std::size_t size) { return note(size), malloc_(size); },
        [](std::size_t count, std::size_t size) {
          return note(count * size), calloc_(count, size);
        },
        [](void* block, std::size_t size) { return note(size), realloc_(block, size); }, free_);
  }
  // Blocks taken while the hooks stood may be freed afterwards, because the hooks passed on the
  // pointers of these same functions.
  ~LargestBlock() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }

  std::size_t bytes() const { return largest_; }

 private:
  static void note(std::size_t size) {
    std::size_t seen = largest_;
    // A failed exchange loads the present maximum into seen, so the loop ends when this size is
    // stored or a larger one is already there, even with several threads allocating.
    while (seen < size && !largest_.compare_exchange_weak(seen, size)) {
    }
  }

  static inline SDL_malloc_func malloc_;
  static inline SDL_calloc_func calloc_;
  static inline SDL_realloc_func realloc_;
  static inline SDL_free_func free_;
  static inline std::atomic<std::size_t> largest_;
};

// With two bytes 12,000, which is 0x2EE0, becomes 2E E0.
std::string big_endian(std::uint32_t number, int bytes = 4) {
  std::string text;
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) text += char(number >> shift & 0xFF);
  return text;
}

// The low byte comes first: 12,000 in two bytes becomes E0 2E.
std::string little_endian(std::uint32_t number, int bytes) {
  std::string text;
  for (int shift = 0; shift < 8 * bytes; shift += 8) text += char(number >> shift & 0xFF);
  return text;
}

// The checksum covers the name and the data, while the length before them counts the data alone.
std::string png_chunk(std::string_view name, const std::string& data) {
  const std::string named = std::string(name) + data;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size());
  return big_endian(data.size()) + named + big_endian(crc);
}

// Grey, a byte a pixel, with `rows` rows of zeros where the whole picture has `height`.
std::string png(std::uint32_t width, std::uint32_t height, std::uint32_t rows) {
  // Eight bits a sample, colour type 0 for grey, then zeros for compression, filter and interlace.
  // The count of 5 is needed because the literal would otherwise end at its first zero.
  const std::string header =
      big_endian(width) + big_endian(height) + std::string("\x08\0\0\0\0", 5);
  // Each row has a filter byte before its pixels, hence width + 1. Forty rows of 12,000 pixels are
  // 480,040 bytes, so the huge picture is cheap to make.
  const std::string raw(std::size_t{rows} * (width + 1), '\0');
  // compressBound gives the room for the worst case. compress then sets length to what it used,
  // and the string is cut to that.
  std::string packed(compressBound(raw.size()), '\0');
  uLongf length = packed.size();
  ::compress(reinterpret_cast<Bytef*>(packed.data()), &length,
             reinterpret_cast<const Bytef*>(raw.data()), raw.size());
  packed.resize(length);
  return std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header) +
         png_chunk("IDAT", packed) + png_chunk("IEND", "");
}

std::string jpeg(int width, int height) {
  const Bitmap pixels = solid_bitmap(width, height, 0x3060C0);
  // The surface borrows the pixels without copying them, so the bitmap has to live until the
  // surface is freed. SDL asks for a pointer to non-const.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), width,
                                         height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32);
  std::string bytes(64 * 1024, '\0');
  SDL_RWops* const file = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open after saving, because its position is needed next as the length
  // of the file.
  EXPECT_EQ(IMG_SaveJPG_RW(surface, file, 0, 90), 0);
  bytes.resize(SDL_RWtell(file));
  SDL_RWclose(file);
  SDL_FreeSurface(surface);
  return bytes;
}

// The same file, claiming another size in its frame header.
std::string jpeg_claiming(int width, int height) {
  std::string bytes = jpeg(8, 8);
  const std::size_t frame = bytes.find("\xFF\xC0");
  EXPECT_NE(frame, bytes.npos);
  // After the two marker bytes come two of length and one of precision, so the size begins at
  // offset 5, with the height before the width.
  bytes.replace(frame + 5, 4, big_endian(height, 2) + big_endian(width, 2));
  return bytes;
}

// Of black and red, with the codes of one red pixel and one black, however large it says it is.
std::string gif(int screen_width, int screen_height, int width, int height) {
  const std::string screen = little_endian(screen_width, 2) + little_endian(screen_height, 2);
  const std::string place =
      little_endian(0, 4) + little_endian(width, 2) + little_endian(height, 2);
  // Clear, red, black, end, in codes of three bits.
  const std::string codes("\x02\x0C\x0A\x00", 4);
  return "GIF89a" + screen + std::string("\x80\0\0", 3) + std::string("\0\0\0\xFF\0\0", 6) +
         "\x21\xF9\x04" + std::string("\0\0\0\0\0", 5) + "\x2C" + place + std::string("\0\x02", 2) +
         codes + "\x3B";
}

// Padded to an even length, as the container wants.
std::string webp_chunk(std::string_view kind, const std::string& data) {
  // The length names the data without the padding: three bytes are written as length 3 and
  // followed by one zero.
  return std::string(kind) + little_endian(data.size(), 4) + data +
         std::string(data.size() % 2, '\0');
}

std::string webp(const std::string& chunks) {
  // The size counts the four letters WEBP and the chunks, but not the eight bytes before them.
  return "RIFF" + little_endian(4 + chunks.size(), 4) + "WEBP" + chunks;
}

std::string lossless(std::uint32_t width, std::uint32_t height) {
  // Width and height are stored less one in 14 bits each, low bits first. 12,000 goes in as
  // 11,999, below the limit of 16,384.
  return webp_chunk(
      "VP8L", "\x2F" + little_endian((width - 1) | (height - 1) << 14, 4) + std::string(32, '\0'));
}

std::string lossless_webp(std::uint32_t width, std::uint32_t height) {
  return webp(lossless(width, height));
}

std::string lossy_webp(std::uint32_t width, std::uint32_t height) {
  // A frame tag of three bytes and the start code 9D 01 2A come before the sizes. These have 14
  // bits each, and the two bits above them, for scaling, stay zero at 12,000.
  return webp(webp_chunk("VP8 ", std::string("\x10\0\0\x9D\x01\x2A", 6) + little_endian(width, 2) +
                                     little_endian(height, 2) + std::string(32, '\0')));
}

std::string extended_webp(std::uint32_t width, std::uint32_t height) {
  // Four bytes of flags and reserve, then each side less one in three bytes. The picture inside
  // claims the same size.
  return webp(webp_chunk("VP8X", std::string(4, '\0') + little_endian(width - 1, 3) +
                                     little_endian(height - 1, 3)) +
              lossless(width, height));
}

TEST(ForeignPicture, IsRefusedByTheSizeInItsHeaderBeforeAnyDecoding) {
  // A GIF states a size twice, for the screen and for the frame. The second GIF is large in the
  // frame alone, so a check of the screen would let it pass.
  const std::pair<const char*, std::string> claims[] = {
      {"PNG", png(12'000, 12'000, 40)},
      {"JPEG", jpeg_claiming(12'000, 12'000)},
      {"GIF", gif(12'000, 12'000, 12'000, 12'000)},
      {"GIF, larger than its screen", gif(2, 1, 12'000, 12'000)},
      {"lossless WebP", lossless_webp(12'000, 12'000)},
      {"lossy WebP", lossy_webp(12'000, 12'000)},
      {"extended WebP", extended_webp(12'000, 12'000)},
  };
  for (const auto& [kind, bytes] : claims) {
    const LargestBlock block;
    EXPECT_FALSE(decode_picture(bytes)) << kind;
    // Even at one byte a pixel, 12,000 by 12,000 would need 144 million bytes, so a largest block
    // under a megabyte shows that no room for the pixels was asked for.
    EXPECT_LT(block.bytes(), megabyte) << kind;
  }
}

TEST(ForeignPicture, IsDecodedAtItsOwnSizeWithinTheRoomGiven) {
  const std::tuple<const char*, std::string, int, int> pictures[] = {
      {"PNG", png(600, 500, 500), 600, 500},
      {"JPEG", jpeg(600, 500), 600, 500},
      {"GIF", gif(2, 1, 2, 1), 2, 1}};
  for (const auto& [kind, bytes, width, height] : pictures) {
    const LargestBlock block;
    const std::optional<Bitmap> bitmap = decode_picture(bytes);
    ASSERT_TRUE(bitmap) << kind;
    EXPECT_EQ(std::pair(bitmap->width, bitmap->height), std::pair(width, height)) << kind;
    // Which shows that the decoder's own pixels are seen.
    EXPECT_GE(block.bytes(), std::size_t(width * height)) << kind;
  }
  // Two opaque pixels in the order red, green, blue, alpha: first the red one, then the black.
  EXPECT_EQ(decode_picture(gif(2, 1, 2, 1))->rgba,
            (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 0, 255}));

  const std::string picture = png(600, 500, 500);
  // The room is counted in bytes, four a pixel: 600 * 500 * 4 = 1,200,000 is just enough, and one
  // byte less is refused.
  EXPECT_TRUE(decode_picture(picture, 600 * 500 * 4));
  const LargestBlock block;
  EXPECT_FALSE(decode_picture(picture, 600 * 500 * 4 - 1));
  EXPECT_LT(block.bytes(), megabyte);
}

}  // namespace
}  // namespace lanchuan
