/*
 * Turns the shapes of a frame into GL draw calls. fill cuts each shape to its clip and queues it;
 * flush drops those that a later opaque rectangle covers, then draws each run of equal brushes in
 * one call. A blur sends the drawing to off-screen layers, and both of its ends flush first, so
 * that queued shapes land in the target they were meant for. A frame opens with begin and must end
 * with a flush, or the shapes still queued are not drawn.
 */
#include "platform/render/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include <GLES2/gl2.h>

namespace lanchuan {
namespace {

// In real pixels: far less than GL can tell apart.
constexpr double hair = 1e-4;

Edges bounds_of(std::span<const Corner> shape) {
  Edges box{shape[0].at.x, shape[0].at.x, shape[0].at.y, shape[0].at.y};
  for (const auto& [at, uv, tint] : shape) {
    box = {std::min(box.left, at.x), std::max(box.right, at.x), std::min(box.bottom, at.y),
           std::max(box.top, at.y)};
  }
  return box;
}

// A convex shape with a corner at each corner of its bounds is that whole rectangle. A square
// turned by 45 degrees fails, its corners lying midway along the bounds.
bool fills(std::span<const Corner> shape, const Edges& box) {
  return std::ranges::all_of(corners_of(box), [&](Point point) {
    return std::ranges::any_of(shape, [&](const Corner& corner) {
      return std::abs(corner.at.x - point.x) + std::abs(corner.at.y - point.y) < hair;
    });
  });
}

bool encloses(const Edges& outer, const Edges& inner) {
  return inner.left > outer.left - hair && inner.right < outer.right + hair &&
         inner.bottom > outer.bottom - hair && inner.top < outer.top + hair;
}

double area_of(const Edges& box) { return box.width() * box.height(); }

}  // namespace

Canvas::Canvas() {
  // The one that every frame needs is built now, so that a GL that cannot do it fails at the start.
  programs_.try_emplace(Shader::tinted, Shader::tinted);
  glDisable(GL_DITHER);
  glEnableVertexAttribArray(ShaderProgram::position);
  glEnableVertexAttribArray(ShaderProgram::color);
  glEnableVertexAttribArray(ShaderProgram::texCoords);
}

void Canvas::begin(PixelSize window, const Letterbox& stage) {
  // The exchange stands first so that the flag is reset in either case. Every begin_blur must have
  // had its end_blur by now: bind_top_layer cannot bind an open layer that was cleared away.
  if (!std::exchange(layers_used_, false) || size_ != stage.size) layers_.clear();
  left_ = stage.left;
  // GL counts from the bottom: a stage 900 high, 40 below the top of a window 1000 high, gives 60.
  bottom_ = window.height - stage.top - stage.size.height;
  shapes_asked_ = 0;
  size_ = stage.size;
  bind_top_layer();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::fill(std::span<const Corner> convex_shape, const Brush& brush, const Clip& clip) {
  ++shapes_asked_;
  cut_shape_.assign(convex_shape.begin(), convex_shape.end());
  clip.cut(cut_shape_);
  if (cut_shape_.size() < 3) return;
  const Edges bounds = bounds_of(cut_shape_);
  shapes_.push_back({brush, corners_.size(), cut_shape_.size(), bounds,
                     brush.opaque && fills(cut_shape_, bounds)});
  for (const auto& [at, uv, tint] : cut_shape_) {
    corners_.push_back({float(at.x), float(at.y), float(uv.x), float(uv.y), float(tint.red),
                        float(tint.green), float(tint.blue), float(tint.alpha)});
  }
}

void Canvas::flush() {
  drop_hidden_shapes();
  // The second pair leaves a layer with its colours multiplied by its alpha, as the blur needs.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (auto shape = shapes_.begin(); shape != shapes_.end();) {
    const Brush& brush = shape->brush;
    // Moves the outer loop's iterator too. Brushes A A B A make three draws, since sorting them
    // would change what lies on top.
    for (; shape != shapes_.end() && shape->brush == brush; ++shape) {
      add_triangles(std::span(corners_).subspan(shape->first, shape->count));
    }
    draw_triangles(brush);
  }
  shapes_.clear();
  corners_.clear();
}

// Only the largest cover so far is tried. That finds the screen that lies under another screen.
void Canvas::drop_hidden_shapes() {
  Edges cover;
  // Backwards, because later shapes are painted over earlier ones.
  for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
    if (encloses(cover, shape->bounds)) {
      shape->count = 0;
    } else if (shape->hides_its_bounds && area_of(shape->bounds) > area_of(cover)) {
      cover = shape->bounds;
    }
  }
  std::erase_if(shapes_, [](const Shape& shape) { return shape.count == 0; });
}

void Canvas::add_triangles(std::span<const Vertex> fan) {
  for (std::size_t i = 2; i < fan.size(); ++i) {
    triangles_.insert(triangles_.end(), {fan[0], fan[i - 1], fan[i]});
  }
}

void Canvas::draw_triangles(const Brush& brush) {
  if (triangles_.empty()) return;
  programs_.try_emplace(brush.shader, brush.shader).first->second.use(size_);
  brush.texture->bind(brush.smooth);
  (brush.opaque ? glDisable : glEnable)(GL_BLEND);
  // GL gets addresses inside triangles_ and reads them in glDrawArrays, so the vector must stay
  // unchanged until then.
  const auto feed = [](GLuint attribute, GLint components, const float& first) {
    glVertexAttribPointer(attribute, components, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first);
  };
  feed(ShaderProgram::position, 2, triangles_[0].x);
  feed(ShaderProgram::texCoords, 2, triangles_[0].u);
  feed(ShaderProgram::color, 4, triangles_[0].red);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size()));
  triangles_.clear();
}

void Canvas::begin_blur() {
  flush();
  push_layer();
}

void Canvas::end_blur(const Clip& clip) {
  flush();
  push_layer();
  // Closes both layers but keeps their targets: the count goes 1, 2, 0, and the passes read layers
  // 0 and 1. The layer just pushed is still bound, so the first pass writes there.
  open_layers_ -= 2;
  blur_pass(Shader::blur_across, *layers_[open_layers_], Clip(whole_stage()), true);
  bind_top_layer();
  // Red at alpha 0.5 lies in the layer as 0.5 already; GL_SRC_ALPHA would halve it again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  blur_pass(Shader::blur_upwards, *layers_[open_layers_ + 1], clip, false);
}

void Canvas::blur_pass(Shader shader, const RenderTarget& source, const Clip& clip, bool opaque) {
  cut_shape_.clear();
  for (const Point at : corners_of(whole_stage())) {
    cut_shape_.push_back({at, {at.x / size_.width, at.y / size_.height}});
  }
  clip.cut(cut_shape_);
  std::vector<Vertex> fan;
  for (const auto& [at, uv, tint] : cut_shape_) {
    // To GL's range of -1 to 1: pixel 200 of 800 has uv 0.25 and lands at -0.5.
    fan.push_back({float(2 * uv.x - 1), float(2 * uv.y - 1), float(uv.x), float(uv.y)});
  }
  add_triangles(fan);
  draw_triangles({.texture = &source.texture(), .shader = shader, .opaque = opaque});
}

void Canvas::push_layer() {
  layers_used_ = true;
  // A kept target is reused with its old picture, hence the clear below.
  if (++open_layers_ > layers_.size()) layers_.push_back(std::make_unique<RenderTarget>(size_));
  bind_top_layer();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::bind_top_layer() const {
  if (open_layers_ > 0) return layers_[open_layers_ - 1]->bind();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(left_, bottom_, size_.width, size_.height);
}

}  // namespace lanchuan
