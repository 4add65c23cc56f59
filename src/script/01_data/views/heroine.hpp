// The heroine: `主角().银两()`, `主角().姓名()`, `主角()[属性::银两]`.
//
// The setters write as they are told. `通用_变更人物属性` is what rounds, limits and redraws.
#pragma once

#include "script/01_data/views/item.hpp"

namespace lanchuan {

// A view on a table keyed by attribute, with the names, portrait and equipment under text keys.
// `GameRecord::属性上限` wraps the table of limits in the same class, so there only `find` is fit for
// an attribute that may have no limit.
class Heroine : public RecordView<Heroine> {
 public:
  using RecordView::RecordView;

  // Gives nothing for an absent attribute, where `operator[]` raises a ScriptError. Use it for
  // 力道1, 护体1 and 身法1 when they may not have been worked out yet.
  std::optional<Whole> find(属性 attribute) const { return get<std::optional<Whole>>(attribute); }
  // She must have it.
  Whole operator[](属性 attribute) const { return get<Whole>(attribute); }
  // Const because the view itself stays the same; the record behind it changes, and every other
  // view of that record sees the new value.
  void set(属性 attribute, Whole value) const { put(attribute, value); }

  // These getters go through `operator[]`, so each one needs its attribute to be present.
  Whole 等级() const { return (*this)[属性::等级]; }
  Whole 经验() const { return (*this)[属性::经验]; }
  Whole 经验上限() const { return (*this)[属性::经验上限]; }
  Whole 学点() const { return (*this)[属性::学点]; }
  Whole 生命() const { return (*this)[属性::生命]; }
  Whole 生命上限() const { return (*this)[属性::生命上限]; }
  Whole 内力() const { return (*this)[属性::内力]; }
  Whole 内力上限() const { return (*this)[属性::内力上限]; }
  Whole 力道() const { return (*this)[属性::力道]; }
  Whole 护体() const { return (*this)[属性::护体]; }
  Whole 身法() const { return (*this)[属性::身法]; }
  Whole 拳掌() const { return (*this)[属性::拳掌]; }
  Whole 御剑() const { return (*this)[属性::御剑]; }
  Whole 暗器() const { return (*this)[属性::暗器]; }
  Whole 医疗() const { return (*this)[属性::医疗]; }
  Whole 用毒() const { return (*this)[属性::用毒]; }
  Whole 解毒() const { return (*this)[属性::解毒]; }
  Whole 悟性() const { return (*this)[属性::悟性]; }
  Whole 福缘() const { return (*this)[属性::福缘]; }
  Whole 声望() const { return (*this)[属性::声望]; }
  Whole 侠义() const { return (*this)[属性::侠义]; }
  Whole 银两() const { return (*this)[属性::银两]; }
  Whole 集气() const { return (*this)[属性::集气]; }
  Whole 杀孽() const { return (*this)[属性::杀孽]; }

  // The values in effect. She has none before `通用_更新人物装备属性` has run.
  Whole 力道1() const { return (*this)[属性::力道1]; }
  Whole 护体1() const { return (*this)[属性::护体1]; }
  Whole 身法1() const { return (*this)[属性::身法1]; }

  // The full name is a field of its own, not put together from 姓 and 名. Whoever changes one of the
  // three must write the others to match.
  std::string 姓名() const { return get<std::string>("姓名"); }
  std::string 姓() const { return get<std::string>("姓"); }
  std::string 名() const { return get<std::string>("名"); }
  std::string 门派() const { return get<std::string>("门派"); }
  std::string 称号() const { return get<std::string>("称号"); }
  ResourceId 头像() const { return get<ResourceId>("头像"); }
  // Nothing while the field is empty. Otherwise a view on the item's record, through which its
  // bonuses are read.
  std::optional<Item> 武器() const { return get<std::optional<Item>>("武器"); }
  std::optional<Item> 防具() const { return get<std::optional<Item>>("防具"); }

  void set_姓名(std::string_view full_name) const { put("姓名", full_name); }
  void set_姓(std::string_view surname) const { put("姓", surname); }
  void set_名(std::string_view given_name) const { put("名", given_name); }
  void set_门派(std::string_view sect) const { put("门派", sect); }
  void set_称号(std::string_view title) const { put("称号", title); }
  void set_头像(ResourceId portrait) const { put("头像", portrait); }
  // An empty optional clears the field. Neither equipment setter touches 力道1 or 护体1, which keep
  // their old figures until they are worked out again.
  void set_武器(const std::optional<Item>& weapon) const { put("武器", weapon); }
  void set_防具(const std::optional<Item>& armour) const { put("防具", armour); }
};

Heroine 主角();

}  // namespace lanchuan
