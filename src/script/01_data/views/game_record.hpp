// The game record, which every system reads: the heroine, her limits, the opponent, the scenario.
#pragma once

#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/opponent.hpp"

namespace lanchuan {

class GameRecord : public RecordView<GameRecord> {
 public:
  static constexpr ObjectId id{0x10050001};

  using RecordView::RecordView;

  Heroine 主角() const { return get<Heroine>("主角"); }
  Opponent 对手() const { return get<Opponent>("对手"); }
  // Nothing for an attribute without a limit.
  std::optional<Whole> 属性上限(属性 attribute) const {
    return get<Heroine>("属性上限").find(attribute);
  }
  // The experience that it takes to leave the level; nothing beyond the table.
  std::optional<Whole> 升级需经验(Whole level) const { return entry<Whole>("升级需经验", level); }

  // Call specs; null where there is none.
  TableRef 当前剧本() const { return get<TableRef>("当前剧本"); }
  TableRef 下个剧本() const { return get<TableRef>("下个剧本"); }
  // Whether a scene may start its one-shot entry events.
  bool 允许剧本事件() const { return get<bool>("允许剧本事件"); }
  // The tab last chosen in battle.
  std::optional<std::string> 当前选择武功类型() const {
    return get<std::optional<std::string>>("当前选择武功类型");
  }
  // The name of the sect that she has founded.
  std::optional<std::string> 主角门派() const {
    return get<std::optional<std::string>>("主角门派");
  }

  void set_当前剧本(TableRef scenario) const { put("当前剧本", std::move(scenario)); }
  void set_下个剧本(TableRef scenario) const { put("下个剧本", std::move(scenario)); }
  void set_允许剧本事件(bool allowed) const { put("允许剧本事件", allowed); }
  void set_当前选择武功类型(std::string_view tab) const { put("当前选择武功类型", tab); }
  void set_主角门派(std::string_view sect) const { put("主角门派", sect); }
};

GameRecord 游戏数据();

}  // namespace lanchuan
