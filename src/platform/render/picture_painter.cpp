/*
 * Draws a node's picture, or its effect's triangles, on the canvas. The node's settings choose how
 * the picture meets its box: a frame of a sheet, fitted, cropped, cut in nine or stretched. Apart
 * from the plain box, these ways end in `paint_part`, which picks the texture's halvings, trims
 * the part by its coverage and decides on filtering. Parts are measured in the file's pixels from
 * the top left, boxes in the node's units with y upwards, so vertical edges are turned over on the
 * way.
 */
#include "platform/render/picture_painter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/node/node_effect.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {
namespace {

constexpr std::uint8_t white_texel[] = {255, 255, 255, 255};

Brush brush_for(const Texture& texture, bool opaque_texture, bool smooth, const Pen& pen) {
  const Shader shader = pen.shading == Shading::additive ? Shader::additive
                        : pen.shading == Shading::grey   ? Shader::grey
                                                         : Shader::tinted;
  // Grey leaves the tint's alpha out of account, as `Pen::leaves_no_trace` does; with the other
  // shaders a faded tint stops even an opaque texture from counting as opaque.
  return {&texture, shader, smooth,
          opaque_texture && (shader == Shader::grey || pen.tint.alpha >= 1)};
}

Edges fitted(const PixelRect& picture, Size box) {
  // The smaller ratio lets the whole picture in: 200 by 100 in a box of 100 by 100 is halved, with
  // 25 units left above and below.
  const double scale = std::min(box.width / picture.width, box.height / picture.height);
  const double left = (box.width - picture.width * scale) / 2;
  const double bottom = (box.height - picture.height * scale) / 2;
  return {left, box.width - left, bottom, box.height - bottom};
}

// As much of the picture, from its top left corner, as the box holds at the picture's own size.
PixelRect part_within(const PixelRect& picture, Size box) {
  return {0, 0, static_cast<int>(std::min<double>(picture.width, box.width * picture_density)),
          static_cast<int>(std::min<double>(picture.height, box.height * picture_density))};
}

// The four lines that cut one axis of a nine-grid: in the picture, and in the box.
struct GridLines {
  GridLines(int pixels, double length, double first, double last) {
    const auto inset = [&](double logical) {
      return static_cast<int>(std::clamp(std::round(logical * picture_density), 0.0, 1.0 * pixels));
    };
    // Where the borders overlap, the first one wins: of 30 pixels with 20 wanted at either end,
    // the lines are 0, 20, 20, 30 and the middle has no width.
    source = {0, inset(first), std::max(inset(first), pixels - inset(last)), pixels};
    // Borders that do not fit shrink together.
    const int end_border = pixels - source[2];
    // Borders are never drawn above the picture's own size. Two of 10 pixels in a box 10 units
    // long get at most 0.5 units a pixel, at which they just meet. The 1 guards the division when
    // there are no borders.
    const double scale =
        std::min(1 / picture_density, length / std::max(source[1] + end_border, 1));
    box = {0, source[1] * scale, length - end_border * scale, length};
  }

  std::array<int, 4> source;
  std::array<double, 4> box;
};

}  // namespace

PicturePainter::PicturePainter(Canvas& canvas, PictureCache& pictures)
    : canvas_(canvas), pictures_(pictures), white_({1, 1}, Texture::Format::rgba, white_texel) {}

void PicturePainter::paint(const Node& node, const Pen& pen) {
  if (node.effect()) return paint_effect(node, pen);
  if (!node.img()) return;
  const Shadow& shadow = node.looks().shadow;
  // A text node's shadow is that of its text.
  if (shadow.alpha > 0 && node.kind() != NodeKind::text) {
    paint_picture(node, pen.for_shadow(shadow, shadow.style));
  }
  paint_picture(node, pen);
}

void PicturePainter::paint_box(const Edges& box, const Pen& pen) {
  // The corners share the one texel there is, so the tint alone gives the colour.
  pen.fill(canvas_, box, {}, brush_for(white_, true, false, pen));
}

void PicturePainter::paint_picture(const Node& node, const Pen& pen) {
  Images& images = node.engine().images();
  if (node.frame_player()) {
    const Frame* frame = node.frame_player()->frame();
    if (!frame) return;
    const std::optional<PixelRect> whole = images.extent_of(frame->picture);
    const std::optional<Edges> box = frame_box(node, *frame);
    if (!whole || !box) return;
    const PixelRect part = frame->source.value_or(*whole);
    // A part smaller than its file has neighbours on the sheet, and the last argument tells
    // `paint_part` to keep them out of the filtering.
    return paint_part(node, frame->picture, part, *box, pen, part != *whole);
  }
  const ResourceId id = *node.img();
  const std::optional<PixelRect> whole = images.extent_of(id);
  if (!whole) return;
  const Size size = node.size();
  if (node.autosize() == Autosize::fit)
    return paint_part(node, id, *whole, fitted(*whole, size), pen);
  if (node.looks().cropped && id != plain_image) {
    const PixelRect part = part_within(*whole, size);
    const Edges kept{0, part.width / picture_density, size.height - part.height / picture_density,
                     size.height};
    return paint_part(node, id, part, kept, pen, part != *whole);
  }
  if (images.grid9_of(id)) return paint_nine_grid(node, *whole, pen);
  const Edges box{0, size.width, 0, size.height};
  if (id == plain_image) return paint_box(box, pen);
  paint_part(node, id, *whole, box, pen);
}

void PicturePainter::paint_nine_grid(const Node& node, const PixelRect& whole, const Pen& pen) {
  const Insets insets = *node.engine().images().grid9_of(*node.img());
  const auto [width, height] = node.size();
  const GridLines across(whole.width, width, insets.left, insets.right);
  const GridLines down(whole.height, height, insets.top, insets.bottom);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const int x = across.source[column], y = down.source[row];
      // Rows count down from the picture's top while y runs up, hence `height -`. Cells without
      // width or height, as where an inset is 0, are dropped by `paint_part`.
      paint_part(node, *node.img(), {x, y, across.source[column + 1] - x, down.source[row + 1] - y},
                 {across.box[column], across.box[column + 1], height - down.box[row + 1],
                  height - down.box[row]},
                 pen);
    }
  }
}

void PicturePainter::paint_part(const Node& node, ResourceId id, PixelRect part, const Edges& box,
                                Pen pen, bool from_sheet) {
  if (part.width <= 0 || part.height <= 0 || box.width() <= 0 || box.height() <= 0) return;
  Images& images = node.engine().images();
  const PixelRect whole = *images.extent_of(id);
  const Point unit{box.width() / part.width, box.height() / part.height};
  const Point zoom{unit.x * pen.scale().x, unit.y * pen.scale().y};
  // The axis shrunk least decides, so that it keeps its detail: zooms of 0.5 and 0.25 ask for a
  // shrinking by 2, not 4.
  const int halvings = halvings_for(1 / std::max(zoom.x, zoom.y));
  const Picture* picture = pictures_.find(images, id, halvings);
  if (!picture) return;
  // The second argument is two texels in the file's pixels, as a texel spans `1 << halvings` of
  // them: 2 at full size, 8 after two halvings.
  const std::optional<PixelRect> shown = picture->coverage.trim(part, 2 << halvings);
  if (!shown) return;

  // Pixel on pixel is both the sharpest and the cheapest. The cells of a nine-grid must stay where
  // they are, or gaps would open between them.
  const bool pixel_on_pixel = pen.upright() && (part == whole || from_sheet) &&
                              std::abs(zoom.x - 1) + std::abs(zoom.y - 1) < 1e-6;
  if (pixel_on_pixel) {
    const Point corner = pen.transform({box.left, box.top});
    pen.transform.dx += std::round(corner.x) - corner.x;
    pen.transform.dy += std::round(corner.y) - corner.y;
  }
  const bool smooth = !pixel_on_pixel && (node.looks().smooth || std::max(zoom.x, zoom.y) < 1);

  // Filtering reaches half a texel out, which on a sheet would be into the next frame.
  const double margin = from_sheet && smooth ? 0.49 * (1 << halvings) : 0;
  const double left = shown->x + margin, right = shown->x + shown->width - margin;
  const double top = shown->y + margin, bottom = shown->y + shown->height - margin;
  // What was trimmed off the part comes off the box in proportion: 10 pixels from the left at 0.5
  // units each move that edge by 5. Texture coordinates are shares of the whole file, so they hold
  // whatever the halvings.
  pen.fill(canvas_,
           {box.left + (left - part.x) * unit.x, box.left + (right - part.x) * unit.x,
            box.top - (bottom - part.y) * unit.y, box.top - (top - part.y) * unit.y},
           {left / whole.width, right / whole.width, bottom / whole.height, top / whole.height},
           brush_for(picture->texture, picture->coverage.opaque(), smooth, pen));
}

void PicturePainter::paint_effect(const Node& node, const Pen& pen) {
  const auto [id, vertices] = node.effect()->triangles();
  const Picture* picture = id ? pictures_.find(node.engine().images(), *id, 0) : nullptr;
  if (id && !picture) return;
  const Brush brush =
      brush_for(picture ? picture->texture : white_, false, node.looks().smooth, pen);
  std::array<Corner, 3> triangle;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const auto& [position, uv, color, alpha] = vertices[i];
    triangle[i % 3] = {pen.transform(position), uv, pen.tint * Tint::of(color, alpha)};
    // Three vertices in a row make a triangle and share none with the next; one or two left over
    // at the end draw nothing.
    if (i % 3 == 2) canvas_.fill(triangle, brush, *pen.clip);
  }
}

}  // namespace lanchuan
