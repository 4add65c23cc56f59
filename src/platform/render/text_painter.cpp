#include "platform/render/text_painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine.hpp"
#include "platform/text/node_text.hpp"

namespace lanchuan {
namespace {

// In real pixels. Larger text is magnified from this.
constexpr double largest_glyph = 320;

// How a node's glyphs are rasterised and placed.
struct Raster {
  Raster(const Pen& pen, Point stage_scale) {
    const Point own{pen.scale().x / stage_scale.x, pen.scale().y / stage_scale.y};
    const double larger = std::max(own.x, own.y);
    // Screens scale their texts by round figures. Any other scale is on its way somewhere, and
    // borrows the glyphs of the next half octave rather than adding a size in every frame.
    const bool at_rest = std::abs(larger * 20 - std::round(larger * 20)) < 1e-6;
    scale = stage_scale.y * (at_rest ? std::round(larger * 20) / 20
                                     : std::exp2(std::ceil(2 * std::log2(larger)) / 2));
    snapped = at_rest && pen.upright() && std::abs(own.x - own.y) < 1e-6;
  }

  double scale;  // of the glyph's pixels to the node's units
  bool snapped;
};

// The atlas holds no colours for the shaders to work on, so a text's shading is applied here.
Pen inked(Pen pen, Color color) {
  const Tint ink = Tint::of(color), tint = pen.tint;
  if (pen.shading == Shading::additive) {
    pen.tint = {ink.red + tint.red, ink.green + tint.green, ink.blue + tint.blue, tint.alpha};
  } else if (pen.shading == Shading::grey) {
    const double luma = 0.2126 * ink.red + 0.7152 * ink.green + 0.0722 * ink.blue;
    pen.tint = {luma, luma, luma, 1};
  } else {
    pen.tint = ink * tint;
  }
  pen.shading = Shading::tinted;
  return pen;
}

double scale_of(const PlacedGlyph& glyph, const Raster& raster) {
  return std::min(raster.scale, largest_glyph / glyph.size);
}

GlyphKey key_of(const PlacedGlyph& glyph, double outline, double scale) {
  return glyph_key(glyph.face, glyph.code, glyph.size * scale, outline * scale);
}

// Halves all go the same way, whatever rounding errors the transform has left in them.
double nearest_pixel(double position) { return std::floor(position + 0.501); }

// At least one pixel thick, so that a caret shows in the smallest window.
Edges on_whole_pixels(const Edges& box, const Transform& transform) {
  const Point a = transform({box.left, box.bottom}), b = transform({box.right, box.top});
  const double left = nearest_pixel(std::min(a.x, b.x)), bottom = nearest_pixel(std::min(a.y, b.y));
  return {left, left + std::max(1.0, std::round(std::abs(b.x - a.x))), bottom,
          bottom + std::max(1.0, std::round(std::abs(b.y - a.y)))};
}

}  // namespace

void TextPainter::paint(const Node& node, const Pen& pen, Point stage_scale) {
  const Raster raster(pen, stage_scale);
  if (raster.scale <= 0) return;

  const auto paint_glyph = [&](const PlacedGlyph& glyph, double outline, Pen with) {
    const double scale = scale_of(glyph, raster);
    const GlyphAtlas::Slot slot = atlas_.find(node.engine().fonts(), key_of(glyph, outline, scale));
    if (slot.box.width() == 0) return;
    Transform& place = with.transform;
    place = place * Transform{1 / scale, 0, 0, 1 / scale, glyph.pen.x, glyph.pen.y};
    const bool snapped = raster.snapped && scale == raster.scale;
    if (snapped) {
      place = {.xx = std::copysign(1, place.xx),
               .yy = std::copysign(1, place.yy),
               .dx = nearest_pixel(place.dx),
               .dy = nearest_pixel(place.dy)};
    }
    with.fill(canvas_, slot.box, slot.uv, {.texture = &atlas_.texture(), .smooth = !snapped});
  };

  // Layer by layer, so that no glyph's shadow or outline falls on its neighbour.
  const std::vector<PlacedGlyph> glyphs = node.typesetting().glyphs();
  if (const Shadow& shadow = node.looks().shadow; shadow.alpha > 0) {
    for (const PlacedGlyph& glyph : glyphs) {
      const Color color = shadow.style != 0 ? shadow.style : glyph.shadowColor;
      paint_glyph(glyph, glyph.outline, pen.for_shadow(shadow, color));
    }
  }
  for (const PlacedGlyph& glyph : glyphs) {
    if (glyph.outline > 0) paint_glyph(glyph, glyph.outline, inked(pen, glyph.shadowColor));
  }
  for (const PlacedGlyph& glyph : glyphs) paint_glyph(glyph, 0, inked(pen, glyph.color));

  for (auto [box, color] : node.typesetting().marks()) {
    Pen with = inked(pen, color);
    if (pen.upright()) box = on_whole_pixels(box, std::exchange(with.transform, {}));
    boxes_.paint_box(box, with);
  }
}

void TextPainter::prepare(const Node& node, const Pen& pen, Point stage_scale) {
  const Raster raster(pen, stage_scale);
  if (raster.scale <= 0) return;
  Fonts& fonts = node.engine().fonts();
  const bool shadowed = node.looks().shadow.alpha > 0;
  for (const PlacedGlyph& glyph : node.typesetting().glyphs()) {
    const double scale = scale_of(glyph, raster);
    atlas_.find(fonts, key_of(glyph, 0, scale));
    if (glyph.outline > 0 || shadowed) atlas_.find(fonts, key_of(glyph, glyph.outline, scale));
  }
}

}  // namespace lanchuan
