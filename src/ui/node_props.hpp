// The properties that a screen definition can give a node. What it leaves out keeps its default,
// or what the prefab has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/node_text.hpp"

namespace lanchuan {

// An optional struct of numbers that takes bare braces: `.edges = {-300, 300, -240, 240}`.
template <class T>
struct OptionalNumbers : std::optional<T> {
  OptionalNumbers() = default;
  OptionalNumbers(const T& value) : std::optional<T>(value) {}
  template <std::convertible_to<double>... Numbers,
            class = std::enable_if_t<sizeof...(Numbers) >= 2>>
  OptionalNumbers(Numbers... numbers) : std::optional<T>(T{static_cast<double>(numbers)...}) {}
};

// One figure for both axes, or `{x, y}`.
struct OptionalScale : OptionalNumbers<Point> {
  using OptionalNumbers::OptionalNumbers;
  OptionalScale(double both) : OptionalNumbers(both, both) {}
};

// An optional text that takes every kind of text.
struct OptionalText : std::optional<std::string> {
  OptionalText() = default;
  OptionalText(const char* text);
  OptionalText(std::string_view text);
  OptionalText(const std::string& text);
};

// The edges of a box of that size whose centre lies at that point.
constexpr Edges centred(Size size, Point at = {}) {
  return {at.x - size.width / 2, at.x + size.width / 2, at.y - size.height / 2,
          at.y + size.height / 2};
}

// With `Anchor::fill`, the whole of the parent.
inline constexpr Edges flush{};
inline constexpr Shadow text_shadow{.x = 1, .alpha = 192};

struct NodeProps {
  OptionalText name;
  OptionalNumbers<Point> pivot;
  OptionalNumbers<Edges> edges;  // left, right, bottom, top
  std::optional<Anchor> anchor;
  std::optional<bool> mouseEnabled;
  std::optional<bool> visible;
  OptionalScale scale;
  std::optional<Color> color;
  std::optional<Autosize> autosize;
  OptionalNumbers<Shadow> shadow;  // x, y, alpha
  std::optional<LayoutMode> layoutMode;
  std::optional<double> padLeft, padTop;
  std::optional<double> spacing;
  OptionalText text;
  std::optional<bool> wrap;
  std::optional<bool> mask;
  std::optional<double> alpha;
  std::optional<ResourceId> img;
  std::optional<bool> readOnly;
  std::optional<int> sample;  // 0 shows a magnified picture's own pixels; -1 smooths them
  std::optional<Font> font;
  std::optional<Align> align;  // of a text, or of a layout's children
  std::optional<double> wordSpace;
  std::optional<double> cellX, cellY;
  std::optional<double> alignOffset;
  std::optional<double> lineSpace;  // between a text's lines, or a grid's rows
  std::optional<int> style;
};

// Writes those that are set.
void write_props(Node& node, const NodeProps& props);

}  // namespace lanchuan
