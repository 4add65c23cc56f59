// Draws an engine's node tree with OpenGL ES 2, into whatever surface its context has.
#pragma once

#include <set>

#include "platform/render/page_painter.hpp"
#include "platform/render/text_painter.hpp"

namespace lanchuan {

// Room for a battle's fighters, effects and field with the place that it is fought in, so that
// no sheet of frames is decoded again in the middle of a fight: in a software renderer each byte
// of it is a byte of the game's memory. A driver that takes no blocks needs four times as much.
inline constexpr std::size_t default_texture_budget = std::size_t{32} << 20;

// The same context must be current from its construction to its destruction.
class Renderer {
 public:
  // Without a budget, the default for this driver.
  explicit Renderer(std::optional<std::size_t> texture_budget = std::nullopt);

  void draw(Engine& engine, PixelSize window);

  std::size_t picture_bytes() const { return pictures_.bytes(); }
  std::size_t pictures_decoded() const { return pictures_.decoded(); }
  std::size_t glyph_count() const { return atlas_.glyph_count(); }
  // What the last frame drew, and what of it lay outside the stage or its masks.
  std::size_t shapes_asked() const { return canvas_.shapes_asked(); }
  std::size_t page_pictures_prepared() const { return page_painter_.prepared(); }

 private:
  // Decodes side by side the pictures that this frame shows for the first time, and rasterises
  // its texts meanwhile.
  void prefetch_new_pictures(Engine& engine, const Pen& pen);
  void prepare_texts(const Node& node, Pen pen);
  void draw_subtree(const Node& node, Pen pen);
  void draw_own_content(const Node& node, const Pen& pen);
  void draw_children(const Node& node, Pen pen);

  Canvas canvas_;
  PictureCache pictures_;
  GlyphAtlas atlas_{canvas_};
  PicturePainter picture_painter_{canvas_, pictures_};
  TextPainter text_painter_{canvas_, atlas_, picture_painter_};
  PagePainter page_painter_{canvas_, atlas_, picture_painter_};

  // The pictures handed to the prefetch since the stage came.
  std::set<ResourceId> prefetched_;
  // Tells one engine from the next, which may come to lie at the same address.
  std::weak_ptr<Node> stage_;
  Point stage_scale_;
};

}  // namespace lanchuan
