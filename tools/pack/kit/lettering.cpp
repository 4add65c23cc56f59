/*
 * Cairo traces each character at one large size, and the outlines are scaled, set along a line and
 * centred. `write` washes a whole text as one shape. `seal` instead paints a small sheet of its
 * own, erases the characters from it and pastes the result. Glyphs are not kept, so each character
 * repeats the font check and the tracing, one thread at a time.
 */
#include "kit/lettering.hpp"

#include <mutex>
#include <stdexcept>
#include <string>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace lanchuan::pack {
namespace {

// Outlines are taken at this size and scaled, so that no hinting or flattening shows.
constexpr double em = 512;

std::vector<std::string> characters_of(std::string_view text) {
  std::vector<std::string> characters;
  for (const char byte : text) {
    // In UTF-8 a byte whose top bits are 10 continues a character, so 0xE4 0xB8 0xAD stays
    // together as one. A stray continuation byte at the very start still opens an entry, because
    // `back()` needs one.
    if ((byte & 0xC0) != 0x80 || characters.empty()) characters.emplace_back();
    characters.back() += byte;
  }
  return characters;
}

// Cairo would quietly take another face, and the pictures would differ from machine to machine.
void require_font(const char* family) {
  FcPattern* pattern = FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family, nullptr);
  FcObjectSet* nothing = FcObjectSetCreate();
  FcFontSet* fonts = FcFontList(nullptr, pattern, nothing);
  const bool found = fonts && fonts->nfont > 0;
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(nothing);
  FcPatternDestroy(pattern);
  if (!found) throw std::runtime_error(std::string("the font ") + family + " is not installed");
}

struct Glyph {
  Shape shape;  // about the middle of its em box, in ems
  double advance = 1;
};

Glyph glyph_of(const std::string& character, Hand hand) {
  static std::mutex fonts_in_use;
  const std::lock_guard lock(fonts_in_use);
  const char* family = hand == Hand::brush ? "AR PL UKai CN" : "LXGW WenKai";
  // Throws before any Cairo object exists, so an absent font leaves nothing to release.
  require_font(family);

  // Nothing is painted here. One pixel is enough, as only the path is wanted.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cairo = cairo_create(surface);
  cairo_select_font_face(cairo, family, CAIRO_FONT_SLANT_NORMAL,
                         hand == Hand::bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cairo, em);
  cairo_text_extents_t extents;
  cairo_text_extents(cairo, character.c_str(), &extents);
  // Starts half the advance to the left and sets the baseline 0.36 em below the origin, so that
  // the origin falls in the middle of the character.
  cairo_move_to(cairo, -extents.x_advance / 2, em * 0.36);
  cairo_text_path(cairo, character.c_str());

  Glyph glyph{.advance = extents.x_advance / em};
  cairo_path_t* path = cairo_copy_path_flat(cairo);
  // A length counts the header as well as its points, so this lands on the next header. The path
  // is flattened, so a step is a move, a line or a close, and the first two carry one point at `i
  // + 1`.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
    const cairo_path_data_type_t step = path->data[i].header.type;
    if (step == CAIRO_PATH_CLOSE_PATH) continue;
    if (step == CAIRO_PATH_MOVE_TO) glyph.shape.emplace_back();
    glyph.shape.back().push_back(Vec{path->data[i + 1].point.x, path->data[i + 1].point.y} *
                                 (1 / em));
  }
  // Cairo adds a move after each close, which leaves an outline of a single point. Such scraps
  // enclose nothing.
  std::erase_if(glyph.shape, [](const Path& outline) { return outline.size() < 3; });
  cairo_path_destroy(path);
  cairo_destroy(cairo);
  cairo_surface_destroy(surface);
  return glyph;
}

}  // namespace

Shape outline_of(std::string_view text, Vec centre, const Lettering& lettering) {
  const Vec way = lettering.vertical ? Vec{0, 1} : Vec{1, 0};
  Shape shape;
  double pen = 0;
  for (const std::string& character : characters_of(text)) {
    Glyph glyph = glyph_of(character, lettering.hand);
    const double advance = lettering.size * (lettering.vertical ? 1 : glyph.advance);
    for (Path& outline : glyph.shape) {
      // Glyphs are centred on their own middle, hence the half advance. With size 16, spacing 2
      // and two characters one em wide, the middles lie at 8 and 26 and the pen ends at 36. Taking
      // off the last spacing and halving gives 17, so they end up at -9 and 9 from the centre.
      for (Vec& point : outline) point = point * lettering.size + way * (pen + advance / 2);
      shape.push_back(std::move(outline));
    }
    pen += advance + lettering.spacing;
  }
  for (Path& outline : shape)
    outline = shifted(outline, centre - way * ((pen - lettering.spacing) / 2));
  return shape;
}

void write(Canvas& c, std::string_view text, Vec centre, const Lettering& lettering, Rgb color) {
  c.wash_shape(
      outline_of(text, centre, lettering),
      {.color = color, .opacity = 1, .wobble = 0, .rim = 0, .mottle = 0.1, .blend = Blend::cover});
}

void seal(Canvas& c, std::string_view text, Vec centre, double size) {
  const std::vector<std::string> characters = characters_of(text);
  // One character fills the seal, two stand in one column, and three or four take two columns of
  // two.
  const double rows = characters.size() == 1 ? 1 : 2;
  const double columns = characters.size() > 2 ? 2 : 1;
  const double cell = size * 0.88 / rows, border = size * 0.06;
  // At size 50 with four characters, a cell is 22 and the border 3, so the sheet is 52 square. The
  // extra 2 leaves a margin of one unit for the unsteady edge. The stamp has its own seed, so
  // painting it takes no draws from `c.chance`.
  Canvas stamp({cell * columns + 2 * border + 2, size + 2}, 1);
  const Vec middle = stamp.size() * 0.5;
  stamp.wash(box({1, 1}, stamp.size() - Vec{1, 1}),
             {.color = paint::cinnabar, .opacity = 0.88, .wobble = size / 45, .cloud = {5, 5}});
  // Seals read downwards, from the right.
  for (double i = 0; const std::string& character : characters) {
    // In cells from the middle. Four characters go to (0.5, -0.5), (0.5, 0.5), (-0.5, -0.5) and
    // (-0.5, 0.5); three leave the bottom left empty.
    const Vec place{(columns - 1) / 2 - std::floor(i / rows), std::fmod(i, rows) - (rows - 1) / 2};
    stamp.wash_shape(outline_of(character, middle + place * cell, {.size = cell * 1.02}),
                     {.opacity = 1, .wobble = 0.1, .rim = 0, .mottle = 0, .blend = Blend::erase});
    ++i;
  }
  c.paste(stamp, centre - middle);
}

}  // namespace lanchuan::pack
