/*
 * Scales the stage by the tighter of the two ratios and centres it: 800 by 600 in a window of 1000
 * by 600 gets 100 pixels on either side.
 */
#include "platform/render/letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace lanchuan {

Letterbox::Letterbox(Size stage, PixelSize window) {
  stage = {std::max(stage.width, 1.0), std::max(stage.height, 1.0)};
  const double fit = std::min(window.width / stage.width, window.height / stage.height);
  const auto pixels = [&](double length) {
    return std::max(1, static_cast<int>(std::lround(length * fit)));
  };
  size = {pixels(stage.width), pixels(stage.height)};
  left = (window.width - size.width) / 2;
  top = (window.height - size.height) / 2;
  scale = {size.width / stage.width, size.height / stage.height};
}

Transform Letterbox::to_window() const {
  // The stage's y runs upwards, so its 0 lands on the lower edge, `top + size.height`.
  return {.xx = scale.x, .yy = -scale.y, .dx = 1.0 * left, .dy = 1.0 * top + size.height};
}

}  // namespace lanchuan
