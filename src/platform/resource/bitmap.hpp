// Pixels in memory, and PNG files of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace lanchuan {

// Four bytes a pixel with straight alpha, the top row first.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

// A part of a picture in its own pixels, from its top left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Each gives nothing for a file that is missing or broken. `png_extent` reads only the header.
std::optional<Bitmap> load_png(const std::filesystem::path& file);
std::optional<PixelRect> png_extent(const std::filesystem::path& file);

// From the bytes of a PNG, JPEG, GIF or WebP file that somebody else made. Nothing if it is broken,
// too large for a texture or larger than `most_bytes` once decoded; the size is taken from the
// header, before anything is decoded.
std::optional<Bitmap> decode_picture(std::string_view bytes, std::size_t most_bytes = SIZE_MAX);

// Makes the file's folder if need be, and answers whether the file was written.
bool save_png(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace lanchuan
