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
  // The signature, then the length and the name of the chunk that always comes first.
  constexpr std::string_view opening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::array<char, opening.size() + 8> bytes{};
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size())) return std::nullopt;
  const std::string_view header(bytes.data(), bytes.size());
  const std::uint32_t width = big_endian(header.substr(opening.size(), 4));
  const std::uint32_t height = big_endian(header.substr(opening.size() + 4));
  const bool plausible = std::min(width, height) > 0 && std::max(width, height) <= longest_side;
  if (!header.starts_with(opening) || !plausible) return std::nullopt;
  return PixelRect{0, 0, static_cast<int>(width), static_cast<int>(height)};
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

std::optional<Bitmap> decode_picture(std::string_view bytes) {
  constexpr int longest_foreign_side = 4096;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  SDL_RWops* const file = source.get();
  if (!file || !(IMG_isPNG(file) || IMG_isJPG(file) || IMG_isGIF(file) || IMG_isWEBP(file))) {
    return std::nullopt;
  }
  Surface surface(IMG_Load_RW(file, 0), SDL_FreeSurface);
  if (!surface || std::min(surface->w, surface->h) <= 0 ||
      std::max(surface->w, surface->h) > longest_foreign_side) {
    return std::nullopt;
  }
  return bitmap_of(std::move(surface));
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
