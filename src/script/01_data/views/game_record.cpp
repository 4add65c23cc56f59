/*
 * Looks the record up by its id at every call, so nothing here goes stale when a load replaces the
 * records.
 */
#include "script/01_data/views/game_record.hpp"

namespace lanchuan {

GameRecord 游戏数据() { return GF::QueryName(GameRecord::id).as<GameRecord>(); }

Heroine 主角() { return 游戏数据().主角(); }

Opponent 对手() { return 游戏数据().对手(); }

}  // namespace lanchuan
