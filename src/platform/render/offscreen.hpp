// The real renderer without a window or a display, for screenshots, tests and benchmarks.
#pragma once

#include <memory>

#include "platform/render/renderer.hpp"
#include "platform/resource/bitmap.hpp"

namespace lanchuan {

class Offscreen {
 public:
  // Stands for a window of that many real pixels. A DisplayError where there is no GL.
  Offscreen(int width, int height, std::optional<std::size_t> texture_budget = std::nullopt);
  ~Offscreen();

  // What the window would show. It may be another engine each time.
  Bitmap render(Engine& engine);
  // Draws the frame to its last pixel, without fetching it.
  void draw(Engine& engine);

  const Renderer& renderer() const { return *renderer_; }

 private:
  class Context;

  PixelSize size_;
  std::unique_ptr<Context> context_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace lanchuan
