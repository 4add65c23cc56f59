// Draws what a node shows besides text: its picture, its frame or its effect's triangles.
#pragma once

#include "platform/node/node.hpp"
#include "platform/render/pen.hpp"
#include "platform/render/picture_cache.hpp"

namespace lanchuan {

class PicturePainter {
 public:
  PicturePainter(Canvas& canvas, PictureCache& pictures);

  void paint(const Node& node, const Pen& pen);
  // A solid rectangle in the pen's tint.
  void paint_box(const Edges& box, const Pen& pen);

 private:
  void paint_picture(const Node& node, const Pen& pen);
  void paint_nine_grid(const Node& node, const PixelRect& whole, const Pen& pen);
  void paint_part(const Node& node, ResourceId id, PixelRect part, const Edges& box, Pen pen,
                  bool from_sheet = false);
  void paint_effect(const Node& node, const Pen& pen);

  Canvas& canvas_;
  PictureCache& pictures_;
  Texture white_;
};

}  // namespace lanchuan
