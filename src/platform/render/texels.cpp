/*
 * Turns a decoded bitmap into the bytes of a texture, and keeps a coarse map of where the picture
 * shows. The steps run in a fixed order: coverage is measured on the full-size pixels, then come
 * the halvings, then the bleeding, and last the optional packing into blocks. Halving and bleeding
 * share one alpha-weighted mean, so hidden colours never leak into visible ones.
 */
#include "platform/render/texels.hpp"

#include <algorithm>

#include "platform/render/block_compression.hpp"

namespace lanchuan {
namespace {

constexpr int tile = 16;

std::size_t offset_of(const Bitmap& bitmap, int x, int y) {
  return (static_cast<std::size_t>(y) * bitmap.width + x) * 4;
}

// Writes the mean colour of a square of pixels, each counting by its alpha, and answers their mean
// alpha. What lies outside the bitmap does not count.
std::uint8_t mix_square(const Bitmap& bitmap, int left, int top, int side, std::uint8_t* colour) {
  // A 2 by 2 square with one opaque pixel of red 200 and three clear ones gives red 51127 / 255 =
  // 200 and alpha 257 / 4 = 64: clear pixels thin the alpha but leave the colour alone.
  int sums[3] = {}, weight = 0, count = 0;
  for (int y = std::max(top, 0); y < std::min(top + side, bitmap.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + side, bitmap.width); ++x, ++count) {
      const std::uint8_t* pixel = &bitmap.rgba[offset_of(bitmap, x, y)];
      if (pixel[3] == 0) continue;
      for (int channel = 0; channel < 3; ++channel) sums[channel] += pixel[channel] * pixel[3];
      weight += pixel[3];
    }
  }
  // The colour is left as it was, and this also keeps the division below from a zero weight.
  if (weight == 0) return 0;
  for (int channel = 0; channel < 3; ++channel) {
    colour[channel] = static_cast<std::uint8_t>((sums[channel] + weight / 2) / weight);
  }
  return static_cast<std::uint8_t>((weight + count / 2) / count);
}

}  // namespace

void bleed_colours(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint8_t* pixel = &bitmap.rgba[offset_of(bitmap, x, y)];
      // Working in place is sound because the returned alpha is dropped: a filled pixel still has
      // alpha 0, so it never feeds the next one, and colour spreads by one pixel only.
      if (pixel[3] == 0) mix_square(bitmap, x - 1, y - 1, 3, pixel);
    }
  }
}

Bitmap halved(const Bitmap& bitmap) {
  Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2};
  // The offset of the row past the last is the size of the whole bitmap.
  half.rgba.resize(offset_of(half, 0, half.height));
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::uint8_t* pixel = &half.rgba[offset_of(half, x, y)];
      pixel[3] = mix_square(bitmap, 2 * x, 2 * y, 2, pixel);
    }
  }
  return half;
}

int halvings_for(double pixels_per_real_pixel) {
  // A ratio of 3 gives one halving and 5 gives two; 2.01 rather than 2 keeps rounding errors from
  // halving at exactly 2.
  constexpr int most = 4;
  int halvings = 0;
  while (halvings < most && pixels_per_real_pixel > 2.01 * (1 << halvings)) ++halvings;
  return halvings;
}

Texels prepared(Bitmap bitmap, int halvings, bool in_blocks) {
  Coverage coverage(bitmap);
  for (int i = 0; i < halvings; ++i) bitmap = halved(bitmap);
  bleed_colours(bitmap);
  const PixelSize size{bitmap.width, bitmap.height};
  if (!in_blocks) return {std::move(coverage), size, Texture::Format::rgba, std::move(bitmap.rgba)};
  // Holds for the halved pixels too, as the mean of opaque pixels is opaque.
  const bool opaque = coverage.opaque();
  std::vector<std::uint8_t> blocks = opaque ? opaque_blocks(bitmap) : translucent_blocks(bitmap);
  return {std::move(coverage), size,
          opaque ? Texture::Format::opaque_blocks : Texture::Format::translucent_blocks,
          std::move(blocks)};
}

Coverage::Coverage(const Bitmap& bitmap)
    : columns_((bitmap.width + tile - 1) / tile),
      rows_((bitmap.height + tile - 1) / tile),
      tile_shows_(static_cast<std::size_t>(columns_) * rows_) {
  // A row at a time, a tile's width at a time: this runs over every pixel of every new picture.
  std::uint8_t all = 255;
  for (int y = 0; y < bitmap.height; ++y) {
    const std::uint8_t* alpha = &bitmap.rgba[offset_of(bitmap, 0, y) + 3];
    std::uint8_t* shows = &tile_shows_[static_cast<std::size_t>(y / tile) * columns_];
    for (int left = 0; left < bitmap.width; left += tile) {
      std::uint8_t any = 0;
      for (int x = left; x < std::min(left + tile, bitmap.width); ++x, alpha += 4) {
        any |= *alpha;
        all &= *alpha;
      }
      // Gathers over the tile's rows, so one faintly visible pixel marks it.
      shows[left / tile] |= any;
    }
  }
  opaque_ = all == 255;
}

std::optional<PixelRect> Coverage::trim(const PixelRect& part, int rim) const {
  if (opaque_) return part;
  const int part_right = part.x + part.width, part_bottom = part.y + part.height;
  // Starts inside out, so that if no tile shows, left stays at or beyond right and nothing is
  // returned. With a rim of 1, a 64 by 64 part at the origin showing only in tile (1, 1) becomes
  // 18 by 18 at (15, 15).
  int left = part_right, right = part.x, top = part_bottom, bottom = part.y;
  for (int row = part.y / tile; row < rows_ && row * tile < part_bottom; ++row) {
    for (int column = part.x / tile; column < columns_ && column * tile < part_right; ++column) {
      if (!tile_shows_[row * columns_ + column]) continue;
      left = std::min(left, std::max(part.x, column * tile - rim));
      right = std::max(right, std::min(part_right, (column + 1) * tile + rim));
      top = std::min(top, std::max(part.y, row * tile - rim));
      bottom = std::max(bottom, std::min(part_bottom, (row + 1) * tile + rim));
    }
  }
  if (left >= right || top >= bottom) return std::nullopt;
  return PixelRect{left, top, right - left, bottom - top};
}

}  // namespace lanchuan
