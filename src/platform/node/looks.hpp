// The settings of a node that are written together and seldom changed.
#pragma once

#include "platform/node/geometry.hpp"

namespace lanchuan {

// It has no effect on groups and layouts. Without one, a picture is stretched over the box.
enum class Autosize {
  off,
  width,   // the width follows the text, which never wraps at the box
  height,  // the height follows the wrapped text
  both,    // both follow the text, the picture or the frame
  fit,     // the picture keeps its shape inside the box
  fill,    // the picture fills the box
};

enum class Shading {
  tinted,    // the picture times the tint
  additive,  // the picture plus the tint
  grey,      // the picture's brightness, whatever the tint and the alpha
  blurred,   // the node and its subtree, drawn as usual and then blurred
};

// Drawn under a text or a picture, `x` to the right and `y` downwards in the node's own units.
struct Shadow {
  double x = 0, y = 0;
  double alpha = 0;  // 0 to 255
  Color style = 0;
  friend bool operator==(const Shadow&, const Shadow&) = default;
};

struct Looks {
  Shadow shadow;
  // A mask is not drawn. It clips its later siblings to its box, for drawing and for hit testing.
  bool mask = false;
  // False shows a picture's own pixels when it is magnified.
  bool smooth = true;
  // The picture keeps its own size from the top left corner, and the box cuts it off.
  bool cropped = false;
  Shading shading = Shading::tinted;
  // Of two siblings the one with the higher figure lies above, whatever their order.
  int topmost = 0;
  friend bool operator==(const Looks&, const Looks&) = default;
};

enum class LayoutMode { row, column, grid };

// How a layout node places its children. They may overflow it, and a hidden one keeps its slot.
struct LayoutRules {
  LayoutMode mode = LayoutMode::row;
  double padLeft = 0, padTop = 0;
  double spacing = 0;    // between neighbours; in a grid, between columns
  double lineSpace = 0;  // between a grid's rows
  double cellX = 0, cellY = 0;
  // Unset, a row or a column stands at the left, centred vertically, and a grid at the top left.
  std::optional<Align> align;
};

}  // namespace lanchuan
