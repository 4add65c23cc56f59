// Makes its node a clipped view of a larger content, scrolled by the wheel, by dragging the content
// or by dragging the thumb of its bar.
//
// The node needs the children `mask` (the view), `content` and `slider` (the bar), and the bar
// needs `背景` (its track) and `按钮` (its thumb). The content hangs by its top left corner: its
// `y` rises from 0 as the list scrolls down, and its `x` falls from 0 as it scrolls to the right.
// Whoever fills it sets its size and its `y`, and the bar follows.
#pragma once

#include "ui/component_class.hpp"
#include "ui/components/row_pool.hpp"

namespace lanchuan {

class ScrollView : public Component {
 public:
  static constexpr std::string_view name = "c_scrollview";

  // The content holds a node for every row, or a pool of nodes that are recycled.
  enum class Type { 普通版, 优化版 };

  struct Props {
    std::optional<bool> Horizontal, Vertical;
    std::optional<double> Sensitivity;
    std::optional<Type> type;
    std::optional<bool> autoMove, hideSlider;
  };
  void write(const Props& props, Unset unset);

  void init() override;
  void update() override;
  void boundUpdated() override;
  void mouseDown(Node& tar) override;
  void mouseUp(Node& tar) override;
  void mouseMove(Node& tar) override;
  void mouseWheelUp(Node&) override { turn_wheel(-1); }
  void mouseWheelDown(Node&) override { turn_wheel(1); }

  // Moves the content to the right and upwards, as far as it may go.
  void setChildPosition(double dx, double dy);
  // Whether the player's input may scroll it.
  bool needSetPosition() const;
  void updateSlider();
  const std::vector<RowPool::Entry>& getAllChildren();
  // Notes whether the view stands at the bottom, where `autoMove` then keeps it.
  void isCanAutoMove();
  // True shuts out presses and drags, but not the wheel. False also ends a drag; nothing does not.
  void setIgnored(std::optional<bool> ignored);

  // For the recycling type. `initUI` comes before any scrolling, `updateUI` after the data changed.
  void setDataFun(RowPool::RowFunction fill) { pool_.fill = std::move(fill); }
  void setDisvisibleFun(RowPool::RowFunction retire) { pool_.retire = std::move(retire); }
  void setDataNum(int rows) { pool_.dataNum = rows; }
  void initUI();
  void updateUI() { pool_.refill(); }

  bool Horizontal = false, Vertical = false;
  std::optional<double> Sensitivity;  // pixels for each step of the wheel
  Type type = Type::普通版;
  bool autoMove = false;
  bool hideSlider = false;

 protected:
  // Whether a content that fits the view still takes input while it is scrolled down.
  virtual bool takes_input_while_scrolled() const { return false; }

 private:
  bool recycles() const { return type == Type::优化版; }
  Node& content() const { return *node().child("content"); }
  Node& mask() const { return *node().child("mask"); }
  Node& bar() const { return *node().child("slider"); }
  Node& thumb() const { return *bar().child("按钮"); }

  double getContentRealHeight() const;
  void turn_wheel(double steps);
  void drag_thumb(double downwards);
  void end_drag();

  RowPool pool_;
  bool pressed_ = false;  // anywhere on the screen
  bool dragging_thumb_ = false;
  bool ignore_ = false;
  bool needAutoMove_ = true;
};

class c_scrollview : public ComponentClass<c_scrollview, ScrollView> {};

namespace common {

class c_scrollview : public ComponentClass<c_scrollview, ScrollView> {
  bool takes_input_while_scrolled() const override { return true; }
};

}  // namespace common
}  // namespace lanchuan
