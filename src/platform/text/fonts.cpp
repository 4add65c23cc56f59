/*
 * Packs all that shapes a glyph's picture into a 64-bit key, and draws the picture from such a key
 * alone. Text nodes' faces and styles are kept here by number; changing either tells the engine
 * that the stage looks different.
 */
#include "platform/text/fonts.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine.hpp"
#include "platform/text/glyph_painter.hpp"

namespace lanchuan {
namespace {

// Lengths are kept in quarters of a pixel, so that a text that grows needs few pictures.
constexpr double steps_per_pixel = 4;
// In quarter pixels these come to 8192 and 252, which fit the 16 and 8 bits of the key's fields.
constexpr double largest_size = 2048, thickest_outline = 63;

// The fields fill eight bytes without padding, as `bit_cast` to and from `GlyphKey` needs.
struct KeyFields {
  std::uint32_t code;
  std::uint16_t size;
  std::uint8_t outline, face;
};

// Gives 0 for negative lengths and NaN. 12.3 pixels become 49 steps, drawn as 12.25.
long to_steps(double pixels, double most) {
  return pixels > 0 ? std::lround(std::min(pixels, most) * steps_per_pixel) : 0;
}

constexpr char32_t stand_in_for_missing = U'□';

}  // namespace

GlyphKey glyph_key(int face, char32_t code, double pixel_size, double outline) {
  return std::bit_cast<GlyphKey>(
      KeyFields{code, static_cast<std::uint16_t>(to_steps(pixel_size, largest_size)),
                static_cast<std::uint8_t>(to_steps(outline, thickest_outline)),
                static_cast<std::uint8_t>(face)});
}

Fonts::Fonts(Engine& engine) : engine_(engine) {}

Fonts::~Fonts() = default;

std::optional<std::string> Fonts::missing_font_advice() {
  if (FontLibrary().font_for(U'侠', {}, std::nullopt)) return std::nullopt;
  return "No Chinese font is installed. Install one with: sudo apt install fonts-lxgw-wenkai "
         "fonts-arphic-ukai fonts-arphic-uming";
}

void Fonts::set_face(int slot, std::string name, bool ttf) {
  if (slot < 0) {
    faces_.clear();
  } else {
    faces_[slot] = {std::move(name), ttf};
  }
  // Keys hold the slot, not the face, so pictures kept under the old revision may be out of date.
  ++revision_;
  engine_.looks_changed(*engine_.stage());
}

void Fonts::add_style(TextStyle style) {
  // The revision stays, since a key carries no style number or colour.
  styles_.push_back(style);
  engine_.looks_changed(*engine_.stage());
}

std::optional<TextStyle> Fonts::style(int number) const {
  if (number < 1 || number > std::ssize(styles_)) return std::nullopt;
  return styles_[number - 1];
}

GlyphBitmap Fonts::bitmap(GlyphKey key) {
  const auto [code, size, outline, slot] = std::bit_cast<KeyFields>(key);
  // Less than one pixel counts as blank.
  if (size < steps_per_pixel) return {};
  if (!library_) library_ = std::make_unique<FontLibrary>();

  const Face face = faces_.contains(slot) ? faces_.at(slot) : Face();
  std::optional<std::filesystem::path> file;
  if (face.ttf) file = engine_.host().resource_folder / "fonts" / (face.name + ".ttf");
  // The box is tried only when no font at all draws the character.
  for (const char32_t drawn : {char32_t{code}, stand_in_for_missing}) {
    if (const std::optional<OpenFont> font = library_->font_for(drawn, face.name, file)) {
      return paint_glyph(*font, drawn, size / steps_per_pixel, outline / steps_per_pixel);
    }
  }
  return {};
}

}  // namespace lanchuan
