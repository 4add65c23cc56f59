// Puts the visible children of its node side by side in one row, which may overflow either end.
#pragma once

#include "ui/component_class.hpp"
#include "ui/components/placement.hpp"

namespace lanchuan {

class c_layout_h : public ComponentClass<c_layout_h> {
 public:
  static constexpr std::string_view name = "c_layout_h";

  struct Props {
    std::optional<AlignmentH> alignment_h;
    std::optional<AlignmentV> alignment_v;
    std::optional<double> RowSpace;
    std::optional<double> StartX;
    std::optional<bool> changePivot;
    std::optional<bool> changeAnchor;
  };
  void write(const Props& props, Unset unset);

  void boundUpdated() override;

  AlignmentH alignment_h = AlignmentH::左;
  AlignmentV alignment_v = AlignmentV::上;
  double RowSpace = 10;       // between neighbours
  double StartX = 0;          // to the right, after the alignment
  bool changePivot = false;   // true leaves the children their own pivots
  bool changeAnchor = false;  // true leaves them their own anchors
};

}  // namespace lanchuan
