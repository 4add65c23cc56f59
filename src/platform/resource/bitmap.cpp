#include "platform/resource/bitmap.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <string_view>

#include <SDL_image.h>
#include <png.h>

namespace lanchuan {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// No texture is larger, so a header that claims more is broken.
constexpr std::uint32_t longest_side = 16384;

std::uint32_t big_endian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

std::uint32_t little_endian(std::string_view bytes) {
  std::uint32_t number = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) {
    number = number << 8 | static_cast<unsigned char>(*byte);
  }
  return number;
}

// The signature, then the length and the name of the chunk that always comes first.
constexpr std::string_view png_opening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

struct Extent {
  std::uint32_t width = 0, height = 0;
};

std::optional<Extent> png_header_extent(std::string_view bytes) {
  if (bytes.size() < png_opening.size() + 8 || !bytes.starts_with(png_opening)) return {};
  return Extent{big_endian(bytes.substr(16, 4)), big_endian(bytes.substr(20, 4))};
}

// From the first frame header, walking the segments before it by their lengths as the decoder
// does. Anything else before the frame is broken.
std::optional<Extent> jpeg_header_extent(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return {};
  for (std::size_t at = 2; at + 4 <= bytes.size();) {
    if (bytes[at] != '\xFF') return {};
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    if (marker == 0xFF) {
      ++at;
      continue;
    }
    const bool alone = marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
    if (alone) {
      at += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return {};
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > bytes.size()) return {};
      return Extent{big_endian(bytes.substr(at + 7, 2)), big_endian(bytes.substr(at + 5, 2))};
    }
    const std::uint32_t length = big_endian(bytes.substr(at + 2, 2));
    if (length < 2) return {};
    at += 2 + length;
  }
  return {};
}

// The larger of the screen and the first image, whichever the decoder makes its surface of.
std::optional<Extent> gif_header_extent(std::string_view bytes) {
  if (bytes.size() < 13 || !(bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a"))) return {};
  const Extent screen{little_endian(bytes.substr(6, 2)), little_endian(bytes.substr(8, 2))};
  const auto packed = static_cast<unsigned char>(bytes[10]);
  std::size_t at = 13 + (packed & 0x80 ? 3 * (std::size_t{2} << (packed & 7)) : 0);
  while (at < bytes.size() && bytes[at] == '\x21') {
    // The label, then sub-blocks of data up to one of no length.
    for (at += 2; at < bytes.size() && bytes[at] != 0;) {
      at += 1 + static_cast<unsigned char>(bytes[at]);
    }
    ++at;
  }
  if (at + 9 > bytes.size() || bytes[at] != '\x2C') return {};
  return Extent{std::max(screen.width, little_endian(bytes.substr(at + 5, 2))),
                std::max(screen.height, little_endian(bytes.substr(at + 7, 2)))};
}

std::optional<Extent> webp_header_extent(std::string_view bytes) {
  if (bytes.size() < 30 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WEBP") return {};
  const std::string_view kind = bytes.substr(12, 4), data = bytes.substr(20);
  if (kind == "VP8 " && data.substr(3, 3) == "\x9D\x01\x2A") {
    return Extent{little_endian(data.substr(6, 2)) & 0x3FFF,
                  little_endian(data.substr(8, 2)) & 0x3FFF};
  }
  if (kind == "VP8L" && data[0] == '\x2F') {
    const std::uint32_t sides = little_endian(data.substr(1, 4));
    return Extent{(sides & 0x3FFF) + 1, (sides >> 14 & 0x3FFF) + 1};
  }
  if (kind == "VP8X") {
    return Extent{little_endian(data.substr(4, 3)) + 1, little_endian(data.substr(7, 3)) + 1};
  }
  return {};
}

// Each kind with the name by which the decoder is told to read it, so that the header that was
// measured is the one that is decoded.
struct ForeignKind {
  const char* name;
  std::optional<Extent> (*extent)(std::string_view);
};
constexpr ForeignKind foreign_kinds[] = {{"PNG", png_header_extent},
                                         {"JPG", jpeg_header_extent},
                                         {"GIF", gif_header_extent},
                                         {"WEBP", webp_header_extent}};

std::optional<Bitmap> bitmap_of(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return std::nullopt;
  // Rows of four-byte pixels have no padding.
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return Bitmap{surface->w, surface->h, {pixels, pixels + surface->pitch * surface->h}};
}

}  // namespace

std::optional<PixelRect> png_extent(const std::filesystem::path& file) {
  std::array<char, png_opening.size() + 8> bytes{};
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  const std::optional<Extent> extent = png_header_extent({bytes.data(), bytes.size()});
  if (!extent || std::min(extent->width, extent->height) == 0 ||
      std::max(extent->width, extent->height) > longest_side) {
    return std::nullopt;
  }
  return PixelRect{0, 0, static_cast<int>(extent->width), static_cast<int>(extent->height)};
}

// Straight into the bitmap's own pixels: a frame sheet is many megabytes, and a surface to copy
// them from would hold them twice.
std::optional<Bitmap> load_png(const std::filesystem::path& file) {
  const std::optional<PixelRect> extent = png_extent(file);
  if (!extent) return std::nullopt;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{static_cast<int>(image.width), static_cast<int>(image.height)};
  bitmap.rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return bitmap;
}

std::optional<Bitmap> decode_picture(std::string_view bytes, std::size_t most_bytes) {
  constexpr std::uint32_t longest_foreign_side = 4096;
  for (const auto& [name, extent_of] : foreign_kinds) {
    const std::optional<Extent> extent = extent_of(bytes);
    if (!extent) continue;
    // A header of a few bytes may claim gigabytes, so it is judged before anything is decoded.
    const auto [width, height] = *extent;
    if (std::min(width, height) == 0 || std::max(width, height) > longest_foreign_side ||
        std::uint64_t{4} * width * height > most_bytes) {
      return std::nullopt;
    }
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    Surface surface(source ? IMG_LoadTyped_RW(source.get(), 0, name) : nullptr, SDL_FreeSurface);
    // And the decoder is held to it.
    if (!surface || surface->w <= 0 || surface->h <= 0 || std::uint32_t(surface->w) > width ||
        std::uint32_t(surface->h) > height) {
      return std::nullopt;
    }
    return bitmap_of(std::move(surface));
  }
  return std::nullopt;
}

bool save_png(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (std::ssize(bitmap.rgba) != std::int64_t{4} * bitmap.width * bitmap.height) return false;
  std::error_code shows_when_writing;
  std::filesystem::create_directories(file.parent_path(), shows_when_writing);
  // The surface only borrows the pixels, and saving does not change them.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width,
                            bitmap.height, 32, 4 * bitmap.width, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace lanchuan
