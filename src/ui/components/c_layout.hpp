// Places the children of its node in a grid whose cell is as large as the first of them. Unlike the
// row and the column, it takes no account of scale.
#pragma once

#include "ui/component_class.hpp"
#include "ui/components/placement.hpp"

namespace lanchuan {

class c_layout : public ComponentClass<c_layout> {
 public:
  static constexpr std::string_view name = "c_layout";

  // Whether a column or a row is filled first.
  enum class Direction { 竖向, 横向 };
  enum class Constraint { 固定行数, 固定列数 };

  struct Props {
    std::optional<Direction> direction;
    std::optional<Constraint> constraint;
    std::optional<AlignmentH> alignment_h;
    std::optional<AlignmentV> alignment_v;
    std::optional<int> Count;
    std::optional<double> RowSpace;
    std::optional<double> ColSpace;
    std::optional<double> StartSpaceX;
    std::optional<double> StartSpaceY;
    std::optional<bool> containVisible;
  };
  void write(const Props& props, Unset unset);

  void boundUpdated() override;

  Direction direction = Direction::竖向;
  Constraint constraint = Constraint::固定行数;
  AlignmentH alignment_h = AlignmentH::左;
  AlignmentV alignment_v = AlignmentV::上;
  int Count = 1;                // of rows or of columns, as `constraint` says
  double RowSpace = 10;         // between columns
  double ColSpace = 10;         // between rows
  double StartSpaceX = 0;       // to the right
  double StartSpaceY = 0;       // downwards
  bool containVisible = false;  // true gives hidden children a cell too
};

}  // namespace lanchuan
