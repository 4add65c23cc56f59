// The seat of the sect that she founds with a style of her own. She smelts arms that she names
// herself, brews medicines, and tries her style on an opponent who never tires and never hurts.
// Nothing here costs anything, so she may try her luck as often as she likes.
#include <iterator>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/icons.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Color red = 0x0000FF;

// One firing of the furnace picks a row; it comes to something when the heat rolled from 1 to 100
// is at most the row's percent.
struct Casting {
  int percent;
  std::string_view asks_for_a_name{};
  ItemId item{};
  ResourceId icon{};
  void (Item::*set_bonus)(std::int64_t) const = nullptr;
};

// clang-format off
constexpr Casting castings[] = {
    {20, "输入冶炼兵器名称（限四个汉字）", item::自铸兵器, icon::自铸兵器, &Item::set_装备加力道},
    {20, "输入冶炼防具名称（限四个汉字）", item::自铸防具, icon::自铸防具, &Item::set_装备加护体},
    {0},  // the fire goes out
};
// clang-format on

// There is one weapon and one armour of her making: a new one takes the place of the old.
void smelt() {
  play_effect(SceneEffect::smelting, {});
  const int heat = roll(1, 100);
  const Casting& casting = castings[roll(1, std::size(castings)) - 1];
  if (heat > casting.percent) {
    float_text("冶炼失败", sound::离去, red, 通知飘字位置::右上);
    return notice("什么都没得到", "冶炼失败");
  }
  const Item made(casting.item);
  const std::string name = 通知系统_显示输入框并等待(std::string(casting.asks_for_a_name), 4);
  made.set_名称(name);
  float_text("冶炼成功 " + name + "！", sound::获得, red, 通知飘字位置::右上);
  notice(" " + name + "！", "[04]冶炼成功");
  made.set_图标(casting.icon);
  (made.*casting.set_bonus)(roll(1, 210));
  give(casting.item);
}

struct Medicine {
  std::string_view name;
  int percent;
  ItemId item;
};

// clang-format off
constexpr Medicine medicines[] = {
    {"金创药",     50, item::金创药},
    {"小还丹",     30, item::小还丹},
    {"玉真散",     30, item::玉真散},
    {"大还丹",     30, item::大还丹},
    {"九转熊蛇丸", 20, item::九转熊蛇丸},
    {"九花玉露丸", 20, item::九花玉露丸},
    {"黑玉断续膏", 20, item::黑玉断续膏},
    {"天山雪莲",    5, item::天山雪莲},
};
// clang-format on

void brew() {
  if (choose("", {"开炉炼药", "还是算了"}) != 1) return;
  play_effect(SceneEffect::brewing, {});
  const int heat = roll(1, 100);
  const Medicine& medicine = medicines[roll(1, std::size(medicines)) - 1];
  if (heat > medicine.percent) {
    float_text("炼制失败", sound::离去, red, 通知飘字位置::右上);
    return notice("丹药已损坏", "炼制失败");
  }
  const std::string name(medicine.name);
  float_text("炼制成功 " + name + "！", sound::获得, red, 通知飘字位置::右上);
  notice(" " + name + "！", "[04]炼制成功");
  give(medicine.item);
}

// The opponent cannot be hurt enough to fall, so a victory means that she has mastered her style.
// The bout hides the scene itself; losing it costs nothing.
void train() {
  if (战斗_练功() == 战斗结果::胜利) {
    const Style own(style::自创武功);
    own.set_经验(99999);
    own.set_等级(11);
    own.set_需集气(2);
    own.set_需内力(100);
  }
  show_place();
}

// The style learnt at the 衡阳 hall brings her here too, with no sect founded.
void say_what_this_place_is(const Person& herself) {
  if (游戏数据().主角门派()) {
    return say(herself,
               "当年还是个江湖小混混，如今也开宗立派，有了自己的一片天地。往后，这里就是我的家。");
  }
  say(herself,
      "当年还是个江湖小混混，如今也有了自创的功夫和一处落脚的地方。往后，这里就是我的家。");
}

void at_her_own_sect() {
  const std::string name = 主角().姓名();
  const Person herself{name, 主角().头像()};
  open_place(backdrop::明教大殿, StatusBar::shown);
  add_person(herself, {0, 120});
  show_commands({"冶炼", "炼药", "练功", "休息", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
    if (clicked == "练功") train();
    if (clicked == "冶炼") smelt();
    if (clicked == "炼药") brew();
    if (clicked == name) say_what_this_place_is(herself);
  }
}

}  // namespace

void load_own_sect() { GF::define(剧情_主角门派, at_her_own_sect); }

}  // namespace lanchuan
