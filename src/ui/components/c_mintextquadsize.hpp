// Fits a text node to its own text in every frame: its height to the wrapped text, or else its
// width to the text on one line.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_mintextquadsize : public ComponentClass<c_mintextquadsize> {
 public:
  static constexpr std::string_view name = "c_mintextquadsize";

  struct Props {
    std::optional<double> minWidth;
    std::optional<bool> autowidth;
  };
  void write(const Props& props, Unset unset);

  void update() override;

  double minWidth = 0;  // the least height, whatever the name suggests
  bool autowidth = false;
};

}  // namespace lanchuan
