// Stacks the visible children of its node in one column. The column is aligned as a block, by its
// widest child, and never starts above or left of the node.
#pragma once

#include "ui/component_class.hpp"
#include "ui/components/placement.hpp"

namespace lanchuan {

class c_layout_v : public ComponentClass<c_layout_v> {
 public:
  static constexpr std::string_view name = "c_layout_v";

  struct Props {
    std::optional<AlignmentH> alignment_h;
    std::optional<AlignmentV> alignment_v;
    std::optional<double> ColSpace;
    std::optional<double> startSpaceX;
    std::optional<double> startSpaceY;
    std::optional<bool> changePivot;
    std::optional<bool> changeAnchor;
  };
  void write(const Props& props, Unset unset);

  void boundUpdated() override;

  AlignmentH alignment_h = AlignmentH::左;
  AlignmentV alignment_v = AlignmentV::上;
  double ColSpace = 10;       // between neighbours
  double startSpaceX = 0;     // to the right
  double startSpaceY = 0;     // downwards
  bool changePivot = false;   // true leaves the children their own pivots
  bool changeAnchor = false;  // true leaves them their own anchors
};

}  // namespace lanchuan
