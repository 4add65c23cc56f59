#include "ui/components/row_pool.hpp"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/engine.hpp"
#include "platform/node/layout.hpp"

namespace lanchuan {
namespace {

using Axis = RowPool::Axis;

// Grows in the order of the lines.
double depth_of(const Node& row, Axis axis) { return axis == Axis::vertical ? -row.y() : row.x(); }

double length_of(const Node& row, Axis axis) {
  return axis == Axis::vertical ? row.height() : row.width();
}

// The same for all the rows of a line, whatever rounding their moves have left in them.
long long line_of(const Node& row, Axis axis) { return std::llround(depth_of(row, axis) * 1000); }

// One drag may move several lines, so the rows cannot wait for the engine to place them.
void place_rows_now(Node& content) {
  if (content.kind() == NodeKind::layout) place_children(content);
  content.engine().deliver(content, [](Component& component) { component.boundUpdated(); });
}

}  // namespace

void RowPool::adopt(const Node& content) {
  entries_.clear();
  for (const NodeRef& row : content.children()) entries_.push_back({row, size() + 1});
  if (entries_.empty()) line_count_ = 0;
}

void RowPool::restart(Node& content) {
  adopt(content);
  const auto used = std::clamp(dataNum, 0, size());
  std::for_each(entries_.rbegin(), entries_.rend() - used, [&](Entry& entry) { present(entry); });
  for (Entry& entry : std::span(entries_.begin(), entries_.begin() + used)) present(entry);
  content.set_y(0);
  preProcessSuper(content, Axis::vertical);
}

void RowPool::refill() {
  for (Entry& entry : entries_) present(entry);
}

void RowPool::present(Entry& entry) const {
  entry.in_use = entry.index <= dataNum;
  if (!entry.in_use) return retire(*entry.node, entry.index);
  fill(*entry.node, entry.index);
  entry.node->set_visible(true);
}

void RowPool::preProcessSuper(Node& content, Axis axis) {
  place_rows_now(content);
  std::ranges::sort(entries_, {}, [&](const Entry& entry) {
    return std::pair(line_of(*entry.node, axis), entry.index);
  });
  line_count_ = 0;
  layer_ = std::max(size(), 1);
  space_ = 0;
  const Node* line_start = nullptr;
  for (int position = 0; const Entry& entry : entries_) {
    const Node& row = *entry.node;
    if (!line_start || line_of(row, axis) != line_of(*line_start, axis)) {
      if (++line_count_ == 2) {
        layer_ = position;
        space_ = depth_of(row, axis) - depth_of(*line_start, axis) - length_of(*line_start, axis);
      }
      line_start = &row;
    }
    ++position;
  }
}

void RowPool::moveChlidPosition(Node& content, Axis axis) {
  preProcessSuper(content, axis);
  if (!has_lines()) return;
  const bool vertical = axis == Axis::vertical;
  const double scrolled = vertical ? content.y() : -content.x();
  const double first_line = length_of(*entries_.front().node, axis) + space_;
  const double last_line = length_of(*(entries_.end() - layer_)->node, axis) + space_;
  // Downwards the scroll may stop exactly a line in, and then the line has to move.
  const bool line_is_out = scrolled - first_line > (vertical ? -1 : 1) * negligible_length;

  double shifted = scrolled;
  if (entries_.back().index < dataNum && line_is_out) {
    super_start2tail(content);
    shifted = std::max(0.0, scrolled - first_line);
  } else if (entries_.front().index > 1 && scrolled < 0) {
    super_tail2start(content);
    shifted += last_line;
  } else {
    return;
  }
  content.set(vertical ? Property::y : Property::x, vertical ? shifted : -shifted);
  // The next scroll must know whether the first data row is back, or it would overshoot the start.
  preProcessSuper(content, axis);
}

void RowPool::super_start2tail(Node& content) {
  int index = entries_.back().index;
  for (Entry& entry : std::span(entries_.begin(), entries_.begin() + layer_)) {
    entry.index = ++index;
    content.add_child(entry.node);
    present(entry);
  }
}

void RowPool::super_tail2start(Node& content) {
  int index = entries_.front().index - layer_;
  std::size_t position = 0;
  for (Entry& entry : std::span(entries_.end() - layer_, entries_.end())) {
    entry.index = index++;
    content.insert_child(entry.node, position++);
    present(entry);
  }
}

double RowPool::height_of(int rows) const {
  const double lines = std::ceil(static_cast<double>(rows) / layer_);
  return lines * row_height() + (lines - 1) * space_;
}

double RowPool::height_so_far() const {
  return line_count_ > 1 ? height_of(entries_.back().index) : 0;
}

RowPool::Extent RowPool::extent(double content_y) const {
  const auto [first, last] = std::ranges::minmax_element(entries_, {}, &Entry::index);
  const double lines_above = (first->index - 1.0) / layer_;
  Extent extent{lines_above * row_height() + content_y, height_of(dataNum)};
  if (lines_above > 1) extent.offset += lines_above * space_;
  // The data shrank under the view: the emptied lines count until they are scrolled away.
  if (content_y > 0 && dataNum <= last->index - layer_) {
    const int empty_lines = (last->index - dataNum) / layer_ - 1;
    extent.total += content_y + empty_lines * (row_height() + space_);
  }
  return extent;
}

}  // namespace lanchuan
