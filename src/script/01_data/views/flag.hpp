// One of the story's flags.
#pragma once

#include "script/01_data/flag_ids.hpp"
#include "script/01_data/views/record_view.hpp"

namespace lanchuan {

// A view on one flag's record, found by its id. Reading 值 raises a ScriptError where the record
// has no such field.
class Flag : public RecordView<Flag> {
 public:
  using RecordView::RecordView;
  Flag(FlagId id) : RecordView(GF::QueryName(id).as_table()) {}

  int 值() const { return get<int>("值"); }
  void set_值(int value) const { put("值", value); }
};

}  // namespace lanchuan
