// The opponent of the battle in progress, or of the last one. All games share this one record, and
// no save holds it.
#pragma once

#include "platform/resource/resource_id.hpp"
#include "script/01_data/views/fight_model.hpp"

namespace lanchuan {

// A view on the opponent's record. Its getters have no defaults, so a field that was never filled
// in raises a ScriptError when read.
class Opponent : public RecordView<Opponent> {
 public:
  using RecordView::RecordView;

  Whole operator[](对手属性 attribute) const { return get<Whole>(attribute); }
  // Writes the value as it is: 生命 is not held to 生命上限, nor a lower damage bound to its upper one.
  // The caller keeps them in order.
  void set(对手属性 attribute, Whole value) const { put(attribute, value); }

  Whole 生命() const { return (*this)[对手属性::生命]; }
  Whole 生命上限() const { return (*this)[对手属性::生命上限]; }
  Whole 内力() const { return (*this)[对手属性::内力]; }
  Whole 内力上限() const { return (*this)[对手属性::内力上限]; }
  Whole 身法() const { return (*this)[对手属性::身法]; }
  Whole 攻击伤害下限() const { return (*this)[对手属性::攻击伤害下限]; }
  Whole 攻击伤害上限() const { return (*this)[对手属性::攻击伤害上限]; }
  Whole 绝招伤害下限() const { return (*this)[对手属性::绝招伤害下限]; }
  Whole 绝招伤害上限() const { return (*this)[对手属性::绝招伤害上限]; }
  Whole 绝招耗内() const { return (*this)[对手属性::绝招耗内]; }
  Whole 奖励声望() const { return (*this)[对手属性::奖励声望]; }
  Whole 奖励银两() const { return (*this)[对手属性::奖励银两]; }
  Whole 奖励经验() const { return (*this)[对手属性::奖励经验]; }

  ResourceId 头像() const { return get<ResourceId>("头像"); }
  FightModel 战斗模型() const { return get<FightModel>("战斗模型"); }
  bool 允许逃跑() const { return get<bool>("允许逃跑"); }

  void set_头像(ResourceId portrait) const { put("头像", portrait); }
  // The field takes the model's table, not its id; 战斗模型() wraps that table again.
  void set_战斗模型(const FightModel& model) const { put("战斗模型", model); }
  void set_允许逃跑(bool allowed) const { put("允许逃跑", allowed); }
};

// The record outlives a battle, so whatever the next one does not overwrite is still the last
// opponent's.
Opponent 对手();

}  // namespace lanchuan
