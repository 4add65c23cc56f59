// Fits its node to the extent of the visible children, which it takes to be placed by their top
// left corners, as the layout components place them.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_perfectsize : public ComponentClass<c_perfectsize> {
 public:
  static constexpr std::string_view name = "c_perfectsize";

  struct Props {
    std::optional<bool> height;
    std::optional<double> expheight;
    std::optional<double> minheight;
    std::optional<bool> width;
    std::optional<double> expwidth;
    std::optional<double> minwidth;
  };
  void write(const Props& props, Unset unset);

  void boundUpdated() override;

  bool height = false;   // whether the height is fitted
  double expheight = 0;  // added after the minimum is applied
  std::optional<double> minheight;
  bool width = false;
  double expwidth = 0;
  std::optional<double> minwidth;
};

}  // namespace lanchuan
