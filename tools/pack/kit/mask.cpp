/*
 * Cairo fills the outlines into bytes of coverage, which are kept as floats, row by row over an
 * `Area`. Pixels are addressed by their place on the sheet, not in the mask, so masks of different
 * areas can be combined directly.
 */
#include "kit/mask.hpp"

#include <algorithm>

#include <cairo.h>

namespace lanchuan::pack {
namespace {

// A running mean along each row, written transposed: twice gives both directions.
std::vector<float> mean_of_rows(const std::vector<float>& from, int width, int height, int reach) {
  std::vector<float> to(from.size());
  const double share = 1.0 / (2 * reach + 1);
  for (int y = 0; y < height; ++y) {
    // Beyond either end the edge pixel is repeated, so a shape cut off by the area does not fade
    // there.
    const auto at = [&](int x) { return from[y * width + std::clamp(x, 0, width - 1)]; };
    double sum = 0;
    for (int x = -reach; x <= reach; ++x) sum += at(x);
    for (int x = 0; x < width; ++x) {
      to[x * height + y] = static_cast<float>(sum * share);
      // Slides the window instead of summing it afresh, so the cost per pixel does not grow with
      // `reach`.
      sum += at(x + reach + 1) - at(x - reach);
    }
  }
  return to;
}

}  // namespace

Area Area::within(const Area& other) const {
  const Area common{std::max(left, other.left), std::max(top, other.top),
                    std::min(right, other.right), std::min(bottom, other.bottom)};
  return common.empty() ? Area() : common;
}

Area area_around(const Shape& shape) {
  // A shape without points keeps these reversed limits and so yields an empty area.
  Vec low{1e6, 1e6}, high{-1e6, -1e6};
  for (const Path& outline : shape) {
    for (const Vec point : outline) {
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  }
  const auto down = [](double v) { return static_cast<int>(std::floor(v)); };
  // The right and bottom are excluded, hence the 1: points from 2.3 to 7.6 give 2 to 8, which is
  // pixels 2 to 7.
  return {down(low.x), down(low.y), down(high.x) + 1, down(high.y) + 1};
}

Mask::Mask(const Shape& shape, const Area& area) : area_(area) {
  if (area.empty()) return;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_A8, area.width(), area.height());
  cairo_t* cairo = cairo_create(surface);
  for (const Path& outline : shape) {
    cairo_new_sub_path(cairo);
    for (const Vec point : outline) cairo_line_to(cairo, point.x - area.left, point.y - area.top);
    cairo_close_path(cairo);
  }
  // All outlines are filled together under Cairo's default winding rule, so an inner one cuts a
  // hole only if it runs the opposite way.
  cairo_fill(cairo);
  cairo_destroy(cairo);
  cairo_surface_flush(surface);

  cover_.resize(area.index(area.left, area.bottom));
  const unsigned char* row = cairo_image_surface_get_data(surface);
  for (auto out = cover_.begin(); out != cover_.end(); out += area.width()) {
    std::transform(row, row + area.width(), out, [](unsigned char byte) { return byte / 255.0F; });
    // Cairo may pad its rows, so the stride can exceed the width.
    row += cairo_image_surface_get_stride(surface);
  }
  cairo_surface_destroy(surface);
}

Mask Mask::blurred(double radius) const {
  Mask soft = *this;
  // Radius 4 gives a reach of 2, and two passes carry an edge 4 pixels to each side. Even a radius
  // of 0 blurs by one pixel a pass.
  const int reach = std::max(1, static_cast<int>(std::lround(radius / 2)));
  for (int pass = 0; pass < 2; ++pass) {
    soft.cover_ = mean_of_rows(mean_of_rows(soft.cover_, area_.width(), area_.height(), reach),
                               area_.height(), area_.width(), reach);
  }
  return soft;
}

void Mask::multiply(const Mask& other) {
  for (int y = area_.top; y < area_.bottom; ++y) {
    for (int x = area_.left; x < area_.right; ++x) {
      cover_[area_.index(x, y)] *= static_cast<float>(other.at(x, y));
    }
  }
}

}  // namespace lanchuan::pack
