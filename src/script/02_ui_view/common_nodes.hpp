// What the screens have in common: faces, text styles, and the usual kinds of node.
#pragma once

#include "platform/resource/images.hpp"
#include "script/01_data/resources/pictures.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan {

// Most texts are set at twice their size and drawn at half scale.
constexpr Font 楷体(int size) { return font_word(0, size); }
constexpr Font 宋体(int size) { return font_word(1, size); }
constexpr Font 隶书(int size) { return font_word(2, size); }
constexpr Font 行书(int size) { return font_word(3, size); }

// Rows of `o_fontstyle`.
namespace text_style {
inline constexpr int black = 2, red = 3, blue = 4;
}

inline constexpr Edges whole_screen = centred({600, 480});

// Under what the pointer is on.
inline constexpr Color highlight = 0xE08080;

// The edges that make a label cover that size, once it is drawn at half scale.
constexpr Edges doubled(Size size, Point at = {}) {
  return centred({2 * size.width, 2 * size.height}, at);
}

// A text at half scale with its shadow, whatever the properties say of those two.
NodeDef Label(NodeProps props, const NodeDefs& children = {});

struct Caption {
  OptionalText text;
  Font font = 楷体(48);
  double wordSpace = 0;
  std::optional<Color> color;
};

// A button that keeps the size that it is given.
NodeDef PictureButton(const NodeProps& props, const ButtonPictures& pictures,
                      const Caption& caption = {});

struct Cells {
  Point first_at;  // the centre of the top left one
  Size cell, pitch;
  int columns;
  double pad_left = 0;  // from the grid's left edge to its first column
};
NodeDef Grid(std::string_view name, const Cells& cells, const NodeDefs& children);

// Unseen, but it takes the pointer.
NodeDef Hotspot(NodeProps props);

// A vertical list that shows a thin slider when the content is taller than it.
NodeDef ScrollList(NodeProps props, const NodeDef& content);

// A click on the node goes to the interaction loop with the word.
NodeDef saying(const NodeDef& node, std::string_view word);

// The properties of a click forwarder that raises the event with the word.
c_handle_click::Props raises(std::string_view event, std::string_view word);

}  // namespace lanchuan
