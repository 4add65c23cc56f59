// A fight model: how an opponent moves, and how often and with what it surpasses itself.
#pragma once

#include "script/01_data/enumerations.hpp"
#include "script/01_data/model_ids.hpp"
#include "script/01_data/views/record_view.hpp"

namespace lanchuan {

class FightModel : public RecordView<FightModel> {
 public:
  using RecordView::RecordView;
  FightModel(ModelId id) : RecordView(GF::QueryName(id).as_table()) {}

  ModelId id() const { return get<ModelId>("name"); }

  // A list of call specs; null where the model has no such sequence.
  TableRef sequence(战斗动作 which) const { return get<TableRef>(which); }
  // From 1 up it means always, and at no cost.
  double 绝招使用率() const { return get_or("绝招使用率", 0.0); }
  lanchuan::绝招类型 绝招类型() const { return get_or("绝招类型", lanchuan::绝招类型::通常); }
};

}  // namespace lanchuan
