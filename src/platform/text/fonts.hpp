// The faces and the text styles that text nodes name by number, and the pictures of their glyphs.
// No font is opened before a glyph is drawn: setting a text needs none.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/node/geometry.hpp"

namespace lanchuan {

class Engine;
class FontLibrary;

// The share of the square of a Chinese character that lies above the baseline, in every face.
inline constexpr double em_above_baseline = 0.86;

struct TextStyle {
  Color color = 0;
  Color shadowColor = 0;    // of the shadow and of the outline
  double outlineThick = 0;  // in the node's own units
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One picture of one character. Equal keys give equal bitmaps while `Fonts::revision` stands.
enum class GlyphKey : std::uint64_t {};

// Both lengths are in real pixels. With an outline the picture is the glyph grown by that much, to
// be drawn under the plain one.
GlyphKey glyph_key(int face, char32_t code, double pixel_size, double outline = 0);

struct GlyphBitmap {
  int width = 0, height = 0;           // 0 for a blank
  int left = 0, top = 0;               // its top left corner, right of the pen and above it
  std::vector<std::uint8_t> coverage;  // top row first
};

class Fonts {
 public:
  explicit Fonts(Engine& engine);
  ~Fonts();

  // What the player has to install, if this machine cannot show Chinese at all.
  static std::optional<std::string> missing_font_advice();

  // With `ttf`, a file of that name in the fonts folder comes before the installed fonts.
  // Slot -1 forgets every face.
  void set_face(int slot, std::string name, bool ttf);
  // Rises when a slot changes its face.
  std::uint64_t revision() const { return revision_; }

  // The first one added is style 1.
  void add_style(TextStyle style);
  std::optional<TextStyle> style(int number) const;

  // Drawn anew at every call. A character that the face lacks comes from any font that has it.
  GlyphBitmap bitmap(GlyphKey key);

 private:
  struct Face {
    std::string name;
    bool ttf = false;
  };

  Engine& engine_;
  std::map<int, Face> faces_;
  std::vector<TextStyle> styles_;
  std::uint64_t revision_ = 0;
  std::unique_ptr<FontLibrary> library_;
};

}  // namespace lanchuan
