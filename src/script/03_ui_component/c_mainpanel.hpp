// The main panel's component, and those of its four pages about the heroine. They hold their nodes
// and close themselves; the common handlers fill them.
#pragma once

#include "script/01_data/views/heroine.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {

class c_mainpanel : public ComponentClass<c_mainpanel> {
 public:
  static constexpr std::string_view name = "c_mainpanel";

  void init() override;

  // Shows that one of the four pages over the shade; null closes them all.
  void turn_to(const NodeRef& page) const;

  NodeRef 透明遮挡, 人物界面, 武功界面, 物品界面, 秘籍界面, 存档界面;
};

// Opens the screen if need be.
c_mainpanel& main_panel();

// Shows or hides the page, and with it the shade of the panel that it lies on, if any.
void show_with_shade(Node& page, bool shown);

template <class Page>
class ClosablePage : public ComponentClass<Page> {
 public:
  void init() override { 关闭 = this->node().child("关闭"); }
  void click(Node& tar) override {
    if (&tar == 关闭.get()) show_with_shade(this->node(), false);
  }

  NodeRef 关闭;
};

class c_mainpanel_role : public ClosablePage<c_mainpanel_role> {
 public:
  static constexpr std::string_view name = "c_mainpanel_role";

  // Fills and shows the page, with the values in effect where she has them.
  void setData(const Heroine& heroine);
};

class c_mainpanel_kungfu : public ClosablePage<c_mainpanel_kungfu> {
 public:
  static constexpr std::string_view name = "c_mainpanel_kungfu";

  void init() override;

  NodeRef 列表;
};

class c_mainpanel_item : public ClosablePage<c_mainpanel_item> {
 public:
  static constexpr std::string_view name = "c_mainpanel_item";

  void init() override;

  NodeRef 网格, 说明, 卸兵, 卸甲;
};

class c_mainpanel_item_scripture : public ClosablePage<c_mainpanel_item_scripture> {
 public:
  static constexpr std::string_view name = "c_mainpanel_item_scripture";

  void init() override;

  NodeRef 网格, 学点;
};

}  // namespace lanchuan
