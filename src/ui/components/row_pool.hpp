// The rows of a recycling scroll view. A few nodes stand for any number of data rows: a line of
// them that leaves the view is filled again and moved to the other end of the content, which must
// place its children by their order. The pool needs two nodes or more, and full lines.
#pragma once

#include <functional>
#include <vector>

#include "platform/node/node.hpp"

namespace lanchuan {

class RowPool {
 public:
  enum class Axis { vertical, horizontal };
  // Data indices count from 1.
  using RowFunction = std::function<void(Node& row, int index)>;
  struct Entry {
    NodeRef node;
    int index = 0;
    bool in_use = true;
  };
  // How far the list is scrolled, and how long it would be with a node for every data row.
  struct Extent {
    double offset = 0, total = 0;
  };

  int dataNum = 20;
  RowFunction fill = [](Node&, int) {};
  RowFunction retire = [](Node& row, int) { row.set_visible(false); };

  // Takes the content's children as data rows 1 to n, all in use.
  void adopt(const Node& content);
  const std::vector<Entry>& entries() const { return entries_; }

  // Fills the pool from the first data row, and fills it again as it stands.
  void restart(Node& content);
  void refill();

  // Moves at most one line to the other end, and shifts the content so that nothing seems to move.
  void moveChlidPosition(Node& content, Axis axis);

  bool has_lines() const { return line_count_ > 0; }
  bool starts_with_first_row() const { return entries_.empty() || entries_.front().index == 1; }
  // The pool less one line: as many rows as fit in the view.
  int visibleChildCount() const { return has_lines() ? size() - layer_ : 0; }

  // These need lines.
  double row_height() const { return entries_.front().node->height(); }
  // Of the data rows up to the pool's last; 0 for a single line.
  double height_so_far() const;
  Extent extent(double content_y) const;

 private:
  int size() const { return static_cast<int>(entries_.size()); }
  // The height of that many rows' lines, with the gaps between them.
  double height_of(int rows) const;
  void present(Entry& entry) const;
  // Sorts the entries as they lie along the axis, and measures their lines.
  void preProcessSuper(Node& content, Axis axis);
  void super_start2tail(Node& content);
  void super_tail2start(Node& content);

  std::vector<Entry> entries_;
  int line_count_ = 0;
  int layer_ = 1;     // the entries in a line
  double space_ = 0;  // between lines
};

}  // namespace lanchuan
