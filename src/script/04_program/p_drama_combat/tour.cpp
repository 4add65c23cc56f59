// The prologue's tour of the battle screen: the old monk rings one control after another and
// explains it. Nothing is fought, so neither the gauges nor the panel's loop start.
#include "framework/gf.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/portraits.hpp"
#include "script/01_data/views/fight_model.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// A ring around a control, centred on (x, y) from the screen's centre with y upwards, and what
// the monk says of that control.
struct Step {
  double x, y, 宽, 高;
  std::string_view 说明;
};

// clang-format off
constexpr Step steps[] = {
    {.x = -101, .y =  192, .宽 = 144, .高 = 56, .说明 = "这是对手的生命和内力，把他的生命打光，你就赢了！"},
    {.x =  101, .y =  192, .宽 = 144, .高 = 56, .说明 = "这是你自己的生命和内力。生命一旦耗尽，这一仗就输了。"},
    {.x = -101, .y =  155, .宽 = 144, .高 = 24, .说明 = "这是对手的气槽。气一蓄满，他就会向你出手。"},
    {.x = -214, .y = -122, .宽 =  48, .高 = 48, .说明 = "点这个按钮，可以随时看看你自己的各项属性。"},
    {.x = -268, .y = -187, .宽 =  48, .高 = 48, .说明 = "这是逃跑。野外遇敌和练功时才能用，也不一定跑得掉。"},
    {.x =  -31, .y = -159, .宽 =  48, .高 = 48, .说明 = "点这里，就能在物品和武功之间来回切换。"},
    {.x =   34, .y = -207, .宽 =  48, .高 = 48, .说明 = "这是普通攻击。别小看它，用得多了也能升级变强。"},
    {.x = -117, .y = -164, .宽 = 144, .高 = 48, .说明 = "在这里挑选武功的种类：拳、掌、指、剑、内。"},
    {.x = -230, .y = -204, .宽 =  48, .高 = 48, .说明 = "这些格子是你的武功。还没学会的，会贴上封印。"},
    {.x = -122, .y = -232, .宽 = 144, .高 = 24, .说明 = "这是你的气槽，要蓄到足够的格数，才能使出武功。"},
};
// clang-format on

constexpr Color red = 255;

void show_the_battle_screen() {
  场景系统_隐藏();
  通用_停止所有声音();
  战斗系统_初始化(battlefield::郊野, portrait::玄苦, FightModel(model::老僧), std::nullopt);
  // Only these two: the rest of the opponent stays as the last battle left it.
  战斗系统_设置对手属性(对手属性::生命, 10);
  战斗系统_设置对手属性(对手属性::内力, 10);
  战斗系统_显示();

  // The ring stays up from one step to the next.
  for (const Step& step : steps) {
    战斗系统_显示圆圈(step.x, step.y, step.宽, step.高, red);
    战斗系统_显示战斗对话(std::string(step.说明));
  }

  战斗系统_隐藏圆圈();
  战斗系统_隐藏();
  通用_停止所有声音();
}

}  // namespace

void load_battle_tour() { GF::define(战斗_序_战斗教学, show_the_battle_screen); }

}  // namespace lanchuan
