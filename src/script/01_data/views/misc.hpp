// The game's own fields of the transient store.
#pragma once

#include "framework/store/transient_store.hpp"
#include "platform/resource/resource_id.hpp"
#include "script/01_data/views/record_view.hpp"

namespace lanchuan {

class Misc : public RecordView<Misc> {
 public:
  using RecordView::RecordView;

  Value 事件信息() const { return get<Value>("事件信息"); }
  void set_事件信息(TableRef details) const { put("事件信息", std::move(details)); }

  std::optional<ResourceId> 当前背景音乐() const {
    return get<std::optional<ResourceId>>("当前背景音乐");
  }
  void set_当前背景音乐(std::optional<ResourceId> music) const { put("当前背景音乐", music); }

  // The channel of the latest effect; 0 before the first.
  int 当前音效通道() const { return get_or("当前音效通道", 0); }
  void set_当前音效通道(int channel) const { put("当前音效通道", channel); }

  // Which stock the open shop shows; 0 once she has left it.
  int 商店() const { return get_or("商店", 0); }
  void set_商店(int stock) const { put("商店", stock); }
};

inline Misc misc() { return GF::misc().as<Misc>(); }

}  // namespace lanchuan
