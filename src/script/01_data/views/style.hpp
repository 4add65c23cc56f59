// A fighting style as the current game knows it.
#pragma once

#include "platform/resource/resource_id.hpp"
#include "script/01_data/enumerations.hpp"
#include "script/01_data/style_ids.hpp"
#include "script/01_data/views/record_view.hpp"

namespace lanchuan {

class Item;

class Style : public RecordView<Style> {
 public:
  // One level's damage figures.
  class Power : public RecordView<Power> {
   public:
    using RecordView::RecordView;

    double 基准值() const { return get_or("基准值", 0.0); }
    double 拳掌系数() const { return get_or("拳掌系数", 0.0); }
    double 御剑系数() const { return get_or("御剑系数", 0.0); }
    double 用毒系数() const { return get_or("用毒系数", 0.0); }
    double 侠义系数() const { return get_or("侠义系数", 0.0); }
    double 太极系数() const { return get_or("太极系数", 0.0); }
  };

  // What it takes to leave a level, and what the heroine gains by it.
  class Rise : public RecordView<Rise> {
   public:
    using RecordView::RecordView;

    Whole 需经验() const { return get<Whole>("需经验"); }
    // The field "加" + the attribute. What `生命` and `内力` gain goes to their maxima.
    std::optional<double> gain(属性 attribute) const;
    // The fraction of her life, and of its maximum, that she loses.
    double 经络受损() const { return get_or("经络受损", 0.0); }
  };

  using RecordView::RecordView;
  Style(StyleId id) : RecordView(GF::QueryName(id).as_table()) {}

  StyleId id() const { return get<StyleId>("name"); }
  std::string 名称() const { return get<std::string>("名称"); }
  ResourceId 图标() const { return get_or("图标", ResourceId{}); }
  // 0 until it is learnt.
  Whole 等级() const { return get_or<Whole>("等级", 0); }
  Whole 经验() const { return get_or<Whole>("经验", 0); }
  Whole 需集气() const { return get<Whole>("需集气"); }
  // For each level.
  Whole 需内力() const { return get<Whole>("需内力"); }
  // What each use of an item art spends; nothing for every other style.
  std::optional<Item> 需物品() const;
  // A list of call specs.
  TableRef 动画() const { return get<TableRef>("动画"); }
  lanchuan::效果类型 效果类型() const { return get_or("效果类型", lanchuan::效果类型::通常); }
  std::optional<Power> 效果(Whole level) const { return entry<Power>("效果", level); }
  // Nothing at the highest level.
  std::optional<Rise> 升级(Whole level) const { return entry<Rise>("升级", level); }

  void set_名称(std::string_view name) const { put("名称", name); }
  void set_等级(Whole level) const { put("等级", level); }
  void set_经验(Whole experience) const { put("经验", experience); }
  void set_需集气(Whole segments) const { put("需集气", segments); }
  void set_需内力(Whole cost) const { put("需内力", cost); }
};

inline constexpr int style_tabs = 5;
inline constexpr int styles_per_tab = 6;

// The styles of a tab in their listed order. The tabs count from 1: 拳, 掌, 指, 剑, 内.
std::vector<Style> styles_of_tab(std::int64_t tab);

}  // namespace lanchuan
