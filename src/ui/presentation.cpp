/*
 * Walks the rows of data modules and passes each to the engine's images or fonts, keeping nothing
 * itself. A nine-grid module may hold several lists of rows, all of which are read; the font
 * loaders read just the first list.
 */
#include "ui/presentation.hpp"

#include <map>

#include "framework/engine_access.hpp"
#include "platform/resource/images.hpp"
#include "platform/text/fonts.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan::GF {
namespace {

// A module's first element is its name.
constexpr int first_row_list = 2;

ValueList rows_of(const Value& module, std::int64_t element = first_row_list) {
  return module[element].as_table()->elements();
}

}  // namespace

void loadGrid9(const Value& o_image) {
  for (std::int64_t list = first_row_list; list <= o_image.as_table()->length(); ++list) {
    for (const Value& row : rows_of(o_image, list)) {
      engine().images().set_grid9(
          row["name"].as<ResourceId>(),
          {row[1].as_number(), row[2].as_number(), row[3].as_number(), row[4].as_number()});
    }
  }
}

void loadFont(const Value& o_font) {
  Fonts& fonts = engine().fonts();
  fonts.set_face(-1, "", false);
  int slot = 0;
  for (const Value& row : rows_of(o_font)) {
    fonts.set_face(slot++, row["fontname"].as_text(), row["ttf"].is_true());
  }
}

void loadFontStyle(const Value& o_fontstyle) {
  // Sorted by number, with a later row replacing an earlier one of the same low byte: 0x101 and
  // 0x201 are both style 1.
  std::map<std::int64_t, TextStyle> styles;
  for (const Value& row : rows_of(o_fontstyle)) {
    styles[row["name"].as_integer() & 0xFF] = {
        .color = row["color"].as<Color>(),
        .shadowColor = row["shadowColor"].as<std::optional<Color>>().value_or(0),
        .outlineThick = row["outlineThick"].as<std::optional<double>>().value_or(0)};
  }
  const std::int64_t highest = styles.empty() ? 0 : styles.rbegin()->first;
  // `add_style` takes no number, so the order of the calls matters. Rows 1 and 3 make three calls,
  // as `styles[2]` creates the empty one.
  for (int number = 1; number <= highest; ++number) engine().fonts().add_style(styles[number]);
}

}  // namespace lanchuan::GF
