// What the UI toolkit's own prefabs show.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/mounting.hpp"
#include "platform/resource/images.hpp"
#include "ui/prefabs/pictures.hpp"

namespace lanchuan::pack {
namespace {

constexpr Rgb pure_white{1, 1, 1};

// Serves both the plain image and the scroll mask: two units square of opaque white.
void plain(Canvas& c) { c.ground(pure_white); }

// White inside a black edge: a tint colours the one, and the other keeps it clear of any ground.
void digit(Canvas& c, char character) {
  const Shape shape =
      outline_of({&character, 1}, {c.size().x / 2, c.size().y / 2 - 0.5}, {.size = 42});
  // Two passes, the dark one first. Half of a stroke falls outside the outline, so dark reaches
  // 2.2 beyond it and white 0.8, which leaves an edge of 1.4. The other way round, the dark would
  // bury the white.
  for (const auto& [width, color] : {std::pair{4.4, Rgb{0.08, 0.06, 0.06}}, {1.6, pure_white}}) {
    c.wash_shape(
        shape,
        {.color = color, .opacity = 1, .wobble = 0, .rim = 0, .mottle = 0, .blend = Blend::cover});
    for (const Path& outline : shape) {
      c.stroke(closed(outline), {.width = width,
                                 .color = color,
                                 .opacity = 1,
                                 .taper = Taper::none,
                                 .rough = 0.2,
                                 .blend = Blend::cover});
    }
  }
}

// Returns a painter that keeps its own copy of the colour. The radius is half the shorter side, so
// the ends are round whichever way the bar lies: 6 by 200 shrinks to 5.2 across and gets 2.6.
std::function<void(Canvas&)> bar(Rgb color) {
  return [=](Canvas& c) {
    const Box all = Box{{}, c.size()}.inset(0.4);
    lacquer(c, rounded(all, std::min(all.size().x, all.size().y) / 2), color);
  };
}

std::function<void(Canvas&)> jade_ring(Rgb color) {
  return [=](Canvas& c) {
    const Vec centre = c.size() * 0.5;
    // On a sheet of 71 the centre is at 35.5, so the disc's radius of 33 leaves 2.5 for the rim
    // inlaid over its edge.
    c.wash(ellipse(centre, 33, 33), {.color = color,
                                     .opacity = 1,
                                     .wobble = 0,
                                     .rim = 0.5,
                                     .mottle = 0.5,
                                     .cloud = {20, 20},
                                     .blend = Blend::cover});
    for (const double radius : {33.0, 10.0})
      inlay(c, ellipse(centre, radius, radius), 2.5, deep(color, 0.55));
    c.dab(centre, 8, paint::cinnabar, 1, Blend::cover);
  };
}

}  // namespace

void add_toolkit_pictures(Catalogue& catalogue) {
  catalogue.picture(plain_image, {2, 2}, plain);
  for (const char character : prefab_picture::digit_characters) {
    // The star takes for granted that digit() has a picture for each character in
    // digit_characters.
    catalogue.picture(*prefab_picture::digit(character), {29, 44},
                      [=](Canvas& c) { digit(c, character); });
  }

  using namespace prefab_picture;
  catalogue.picture(scroll_mask, {2, 2}, plain);
  catalogue.picture(scroll_track, {6, 200}, bar(paint::silk));
  catalogue.picture(scroll_thumb, {6, 97}, bar(paint::lacquer));
  catalogue.picture(lit_scroll_thumb, {6, 97}, bar(paint::cinnabar));
  catalogue.picture(slider_track, {418, 22}, bar(paint::lacquer));
  catalogue.picture(slider_fill, {400, 18}, bar(paint::gold));
  // Normal, lit and pressed handles differ only in paleness: 0.3, 0.6 and the full malachite.
  catalogue.picture(slider_handle, {71, 71}, jade_ring(pale(paint::malachite, 0.3)));
  catalogue.picture(lit_slider_handle, {71, 71}, jade_ring(pale(paint::malachite, 0.6)));
  catalogue.picture(pressed_slider_handle, {71, 71}, jade_ring(paint::malachite));
}

}  // namespace lanchuan::pack
