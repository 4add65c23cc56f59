#include "platform/render/block_compression.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <limits>
#include <numeric>
#include <thread>

namespace lanchuan {
namespace {

constexpr int texels = 16;

struct Colour {
  double r = 0, g = 0, b = 0;
  Colour operator+(const Colour& o) const { return {r + o.r, g + o.g, b + o.b}; }
  Colour operator-(const Colour& o) const { return {r - o.r, g - o.g, b - o.b}; }
  Colour operator*(double k) const { return {r * k, g * k, b * k}; }
  double dot(const Colour& o) const { return r * o.r + g * o.g + b * o.b; }
};

struct Block {
  std::array<Colour, texels> colours;
  std::array<int, texels> alphas{};
  // The colour of a clear texel is never seen, save as much of it as filtering mixes in at the
  // rim, which its visible neighbours have already given it.
  std::array<double, texels> weights{};
  double total_weight = 0;
};

// Texels beyond the picture's edge repeat the last row or column, so that they do not pull the
// block's colours towards anything that is not there.
Block block_at(const Bitmap& bitmap, int left, int top) {
  Block block;
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      const int column = std::min(left + x, bitmap.width - 1);
      const int row = std::min(top + y, bitmap.height - 1);
      const std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(row) * bitmap.width +
                                                static_cast<std::size_t>(column)) *
                                               4];
      block.colours[4 * y + x] = {1.0 * pixel[0], 1.0 * pixel[1], 1.0 * pixel[2]};
      block.alphas[4 * y + x] = pixel[3];
      block.weights[4 * y + x] = pixel[3] > 0 ? 1 : 0;
    }
  }
  block.total_weight = std::accumulate(block.weights.begin(), block.weights.end(), 0.0);
  if (block.total_weight == 0) block.weights.fill(1), block.total_weight = texels;
  return block;
}

std::uint16_t packed(const Colour& colour) {
  const auto bits = [](double value, int most) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(value / 255 * most, 0.0, 1.0 * most)));
  };
  return static_cast<std::uint16_t>(bits(colour.r, 31) << 11 | bits(colour.g, 63) << 5 |
                                    bits(colour.b, 31));
}

// As the driver widens the bits again.
Colour unpacked(std::uint16_t value) {
  const int r = value >> 11 & 31, g = value >> 5 & 63, b = value & 31;
  return {1.0 * (r << 3 | r >> 2), 1.0 * (g << 2 | g >> 4), 1.0 * (b << 3 | b >> 2)};
}

struct ColourFit {
  std::uint16_t first = 0, second = 0;
  std::uint32_t indices = 0;
  double error = std::numeric_limits<double>::infinity();
};

// Four colours in a row: the two ends, then the one a third of the way from the first, then the
// one two thirds of the way. The first end is always the larger number, which makes a block of
// four colours and never one with a transparent texel.
ColourFit indexed(const Block& block, std::uint16_t first, std::uint16_t second) {
  if (first < second) std::swap(first, second);
  const Colour a = unpacked(first), b = unpacked(second);
  const std::array<Colour, 4> palette{a, b, (a * 2 + b) * (1.0 / 3), (a + b * 2) * (1.0 / 3)};
  ColourFit fit{first, second, 0, 0};
  const int choices = first == second ? 1 : 4;
  for (int i = 0; i < texels; ++i) {
    int best = 0;
    double nearest = std::numeric_limits<double>::infinity();
    for (int choice = 0; choice < choices; ++choice) {
      const Colour off = block.colours[i] - palette[choice];
      if (const double distance = off.dot(off); distance < nearest)
        nearest = distance, best = choice;
    }
    fit.indices |= static_cast<std::uint32_t>(best) << 2 * i;
    fit.error += block.weights[i] * nearest;
  }
  return fit;
}

// The ends along the line on which the colours spread most, then moved to where they best serve
// the texels that chose each point of the row.
ColourFit fit_colours(const Block& block) {
  Colour mean, low{255, 255, 255}, high;
  for (int i = 0; i < texels; ++i) {
    if (block.weights[i] == 0) continue;
    const Colour& c = block.colours[i];
    mean = mean + c * (block.weights[i] / block.total_weight);
    low = {std::min(low.r, c.r), std::min(low.g, c.g), std::min(low.b, c.b)};
    high = {std::max(high.r, c.r), std::max(high.g, c.g), std::max(high.b, c.b)};
  }
  std::array<double, 6> spread{};  // rr, rg, rb, gg, gb, bb
  for (int i = 0; i < texels; ++i) {
    const Colour d = (block.colours[i] - mean) * block.weights[i];
    spread[0] += d.r * d.r, spread[1] += d.r * d.g, spread[2] += d.r * d.b;
    spread[3] += d.g * d.g, spread[4] += d.g * d.b, spread[5] += d.b * d.b;
  }
  Colour axis = high - low;
  // Begun from the diagonal of their box, a few steps find the line.
  for (int step = 0; step < 4 && axis.dot(axis) > 0; ++step) {
    axis = {spread[0] * axis.r + spread[1] * axis.g + spread[2] * axis.b,
            spread[1] * axis.r + spread[3] * axis.g + spread[4] * axis.b,
            spread[2] * axis.r + spread[4] * axis.g + spread[5] * axis.b};
    if (const double length = std::sqrt(axis.dot(axis)); length > 0) axis = axis * (1 / length);
  }
  if (axis.dot(axis) == 0) return indexed(block, packed(mean), packed(mean));

  double least = std::numeric_limits<double>::infinity(), most = -least;
  for (int i = 0; i < texels; ++i) {
    if (block.weights[i] == 0) continue;
    const double along = (block.colours[i] - mean).dot(axis);
    least = std::min(least, along), most = std::max(most, along);
  }
  ColourFit fit = indexed(block, packed(mean + axis * most), packed(mean + axis * least));
  // Within a level or two of each colour already, as most blocks of a painting are.
  constexpr double close_enough = texels * 3 * 2 * 2;
  if (fit.error <= close_enough) return fit;

  // Least squares for the two ends, each texel standing at its chosen point of the row.
  constexpr std::array<double, 4> share_of_first{1, 0, 2.0 / 3, 1.0 / 3};
  double aa = 0, ab = 0, bb = 0;
  Colour ax, bx;
  for (int i = 0; i < texels; ++i) {
    const double w = block.weights[i];
    const double a = w * share_of_first[fit.indices >> 2 * i & 3], b = w - a;
    aa += a * a, ab += a * b, bb += b * b;
    ax = ax + block.colours[i] * a, bx = bx + block.colours[i] * b;
  }
  if (const double determinant = aa * bb - ab * ab; std::abs(determinant) > 1e-9) {
    const Colour first = (ax * bb - bx * ab) * (1 / determinant);
    const Colour second = (bx * aa - ax * ab) * (1 / determinant);
    if (const ColourFit refined = indexed(block, packed(first), packed(second));
        refined.error < fit.error) {
      fit = refined;
    }
  }
  return fit;
}

struct AlphaFit {
  int first = 0, second = 0;
  std::uint64_t indices = 0;
  double error = std::numeric_limits<double>::infinity();
};

AlphaFit indexed_alpha(const Block& block, int first, int second) {
  std::array<int, 8> palette{first, second};
  if (first > second) {
    for (int i = 1; i < 7; ++i) palette[i + 1] = ((7 - i) * first + i * second) / 7;
  } else {
    for (int i = 1; i < 5; ++i) palette[i + 1] = ((5 - i) * first + i * second) / 5;
    palette[6] = 0, palette[7] = 255;
  }
  AlphaFit fit{first, second, 0, 0};
  for (int i = 0; i < texels; ++i) {
    int best = 0, nearest = 256;
    for (int choice = 0; choice < 8; ++choice) {
      if (const int distance = std::abs(block.alphas[i] - palette[choice]); distance < nearest) {
        nearest = distance, best = choice;
      }
    }
    fit.indices |= static_cast<std::uint64_t>(best) << 3 * i;
    fit.error += 1.0 * nearest * nearest;
  }
  return fit;
}

// Eight values from the least to the most, or six between the least and the most of those that
// are neither clear nor solid, with clear and solid themselves: the edge of a figure has both.
AlphaFit fit_alpha(const Block& block) {
  const auto [low, high] = std::ranges::minmax(block.alphas);
  if (low == high) return indexed_alpha(block, low, low);
  AlphaFit fit = indexed_alpha(block, high, low);
  int inner_low = 255, inner_high = 0;
  for (const int alpha : block.alphas) {
    if (alpha == 0 || alpha == 255) continue;
    inner_low = std::min(inner_low, alpha), inner_high = std::max(inner_high, alpha);
  }
  if (inner_low > inner_high) inner_low = inner_high = 0;
  if (const AlphaFit edged = indexed_alpha(block, inner_low, inner_high); edged.error < fit.error) {
    fit = edged;
  }
  return fit;
}

void put_little_endian(std::uint8_t*& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) *out++ = static_cast<std::uint8_t>(value >> 8 * i);
}

void put_colours(std::uint8_t*& out, const ColourFit& fit) {
  put_little_endian(out, fit.first, 2);
  put_little_endian(out, fit.second, 2);
  put_little_endian(out, fit.indices, 4);
}

// In bands of rows side by side: a frame sheet has a quarter of a million blocks, and it is often
// wanted in the middle of a fight.
template <class EachBlock>
std::vector<std::uint8_t> blocks_of(const Bitmap& bitmap, bool opaque, EachBlock each) {
  std::vector<std::uint8_t> bytes(block_bytes(bitmap.width, bitmap.height, opaque));
  const int rows = (bitmap.height + 3) / 4;
  const std::size_t row_bytes = bytes.size() / static_cast<std::size_t>(rows);
  const auto band = [&](int first, int last) {
    std::uint8_t* out = bytes.data() + row_bytes * static_cast<std::size_t>(first);
    for (int row = first; row < last; ++row) {
      for (int left = 0; left < bitmap.width; left += 4) each(out, block_at(bitmap, left, 4 * row));
    }
  };
  constexpr int rows_worth_a_thread = 16;
  const int bands = std::clamp(rows / rows_worth_a_thread, 1,
                               static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U)));
  std::vector<std::future<void>> others;
  for (int i = 1; i < bands; ++i) {
    others.push_back(
        std::async(std::launch::async, band, rows * i / bands, rows * (i + 1) / bands));
  }
  band(0, rows / bands);
  for (std::future<void>& other : others) other.get();
  return bytes;
}

}  // namespace

std::size_t block_bytes(int width, int height, bool opaque) {
  const auto blocks =
      static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4);
  return blocks * (opaque ? 8 : 16);
}

std::vector<std::uint8_t> opaque_blocks(const Bitmap& bitmap) {
  return blocks_of(bitmap, true, [](std::uint8_t*& out, const Block& block) {
    put_colours(out, fit_colours(block));
  });
}

std::vector<std::uint8_t> translucent_blocks(const Bitmap& bitmap) {
  return blocks_of(bitmap, false, [](std::uint8_t*& out, const Block& block) {
    const AlphaFit alpha = fit_alpha(block);
    *out++ = static_cast<std::uint8_t>(alpha.first);
    *out++ = static_cast<std::uint8_t>(alpha.second);
    put_little_endian(out, alpha.indices, 6);
    put_colours(out, fit_colours(block));
  });
}

}  // namespace lanchuan
