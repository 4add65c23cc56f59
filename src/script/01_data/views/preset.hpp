// An animation preset: steps that are played on one node.
#pragma once

#include "script/01_data/preset_ids.hpp"
#include "script/01_data/views/record_view.hpp"

namespace lanchuan {

class Preset : public RecordView<Preset> {
 public:
  class Tap : public RecordView<Tap> {
   public:
    using RecordView::RecordView;

    // The call spec of an image action, without its node.
    TableRef 动画() const { return get<TableRef>("动画"); }
    std::optional<double> 延迟时间() const { return get<std::optional<double>>("延迟时间"); }
    bool 并行播放() const { return get<bool>("并行播放"); }
  };

  using RecordView::RecordView;
  Preset(PresetId id) : RecordView(GF::QueryName(id).as_table()) {}

  std::vector<Tap> 动画() const { return get<std::vector<Tap>>("动画"); }
};

}  // namespace lanchuan
