// Collects the shapes of a frame and draws them in as few calls as their order allows.
//
// Positions are real pixels from the stage's bottom left corner. Most players' GL runs on the
// processor, where every pixel drawn counts: what an opaque rectangle hides is left out.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/render/clip.hpp"
#include "platform/render/letterbox.hpp"

namespace lanchuan {

struct Brush {
  // It must live, and keep the texels in use, until the next flush.
  const Texture* texture = nullptr;
  Shader shader = Shader::tinted;
  bool smooth = true;
  // Nothing shows through it, so it needs no blending.
  bool opaque = false;
  friend bool operator==(const Brush&, const Brush&) = default;
};

class Canvas {
 public:
  Canvas();

  // Starts a black frame in the context's own surface.
  void begin(PixelSize window, const Letterbox& stage);
  void fill(std::span<const Corner> convex_shape, const Brush& brush, const Clip& clip);
  void flush();
  // Since `begin`, whether or not any of them showed.
  std::size_t shapes_asked() const { return shapes_asked_; }

  // What is drawn between the two is blurred as one picture. They nest.
  void begin_blur();
  void end_blur(const Clip& clip);

 private:
  struct Vertex {
    float x, y, u, v, red, green, blue, alpha;
  };
  struct Shape {
    Brush brush;
    std::size_t first, count;
    Edges bounds;
    bool hides_its_bounds;
  };

  void drop_hidden_shapes();
  void add_triangles(std::span<const Vertex> fan);
  void draw_triangles(const Brush& brush);
  void blur_pass(Shader shader, const RenderTarget& source, const Clip& clip, bool opaque);
  void push_layer();
  void bind_top_layer() const;
  Edges whole_stage() const { return {0, 1.0 * size_.width, 0, 1.0 * size_.height}; }

  std::map<Shader, ShaderProgram> programs_;
  int left_ = 0, bottom_ = 0;
  PixelSize size_;
  std::size_t shapes_asked_ = 0;

  std::vector<Corner> cut_shape_;
  std::vector<Vertex> corners_;
  std::vector<Shape> shapes_;
  std::vector<Vertex> triangles_;

  // Kept from frame to frame while something is blurred.
  std::vector<std::unique_ptr<RenderTarget>> layers_;
  std::size_t open_layers_ = 0;
  bool layers_used_ = false;
};

}  // namespace lanchuan
