// What a node is drawn with once its ancestors have had their say.
#pragma once

#include "platform/node/looks.hpp"
#include "platform/render/canvas.hpp"

namespace lanchuan {

struct Pen {
  // From the node's own frame to real pixels.
  Transform transform;
  Tint tint;
  Shading shading = Shading::tinted;
  const Clip* clip = nullptr;

  // Real pixels for each unit along the node's own axes.
  Point scale() const;
  // Its axes lie along the window's, mirrored or not.
  bool upright() const;
  bool leaves_no_trace() const { return shading != Shading::grey && tint.alpha < 0.5 / 255; }

  // The pen for that shadow under what this one draws, in that colour.
  Pen for_shadow(const Shadow& shadow, Color color) const;

  // `uv` is the part of the brush's texture to stretch over the box.
  void fill(Canvas& canvas, const Edges& box, const Edges& uv, const Brush& brush) const;
};

}  // namespace lanchuan
