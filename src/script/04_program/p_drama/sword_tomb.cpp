// The sword tomb: on her first visit a giant eagle fights a python. Saved, it shows her a dead
// master's swords and trains her with the heavy one until she wins a bout; later it spars with her
// whenever she likes. If she flees, the place is an empty grave for the rest of the game.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr int saved = 1, fled = 2;

void the_eagle_cries() {
  play_sound(sound::雕鸣);
  wait_ms(1500);
}

// She fights the eagle until she wins once; a lost bout only leaves her spent, and it heals her.
void trained_by_the_eagle() {
  for (;;) {
    say(cast::巨雕, "（巨雕昂首长鸣，双翅一振，示意她举剑来攻）");
    she_says("雕兄要试我剑法？好，我便领教！");
    say(cast::巨雕, "嘎——！");
    the_eagle_cries();
    hide_place();
    const 战斗结果 result = 战斗_剑冢_巨雕1();
    show_place();
    if (result == 战斗结果::胜利) return;
    she_says("这剑太沉，我还使不顺手……雕兄，再来！");
    add(属性::生命, 99999);
    add(属性::内力, 99999);
  }
}

void saves_the_eagle() {
  she_says("孽畜休得猖狂！雕儿莫慌，我来助你！");
  hide_place();
  if (战斗_剑冢_怪蟒() != 战斗结果::胜利) return game_over();
  add(属性::杀孽, 1);
  remove(cast::巨雕.name);
  remove(cast::怪蟒.name);
  add_figure(cast::巨雕, {0, 95}, cast::巨雕.name);
  show_place();

  say(cast::巨雕, "（巨雕收拢双翅，低下头在她肩上轻轻一蹭）咕咕……");
  she_says("不用谢啦。你这么大个头，怎会被一条蛇欺负？");
  say(cast::巨雕, "（巨雕用爪子刨开地上的青苔，露出一行刻字）嘎！");
  she_says("“吾半生仗剑，未逢敌手，晚岁归隐此谷，与雕为友。”好大口气！");
  say(cast::巨雕, "（巨雕又刨开一旁的石堆，底下并排躺着三柄古剑）咕——");
  she_says("一柄软剑，一柄木剑，中间这柄黑沉沉的……每柄下面还刻着字。");
  she_says("“剑愈重，心愈静。”原来剑练到最后，拼的不是锋刃。");
  say(cast::巨雕, "（巨雕叼起那柄黑剑，往她怀里一抛）嘎！");
  she_says("哎哟，好沉！雕兄，你是要把它送给我？");
  notice("获得 [04]玄铁剑");
  give(item::玄铁剑);

  trained_by_the_eagle();

  notice("习得 [04]玄铁剑法");
  learn(style::玄铁剑法);
  she_says("多谢雕兄指点！这一剑下去，山石都要让三分。");
  say(cast::巨雕, "（巨雕扑扇双翅，得意地昂起了头）嘎嘎！");
  she_says("往后我常来看你，给你带山下的烧鸡。");
  say(cast::巨雕, "咕咕！");
  set_flag(flag::剑冢, saved);
}

void the_eagle_and_the_python() {
  open_place(backdrop::剑冢);
  show_place();
  she_says("这山谷好生荒凉，遍地都是乱石……");
  play_sound(sound::雕鸣);
  wait_ms(1500);
  she_says("咦，什么声音？好像是从崖后传来的。");
  hide_place();
  add_figure(cast::巨雕, {-53, 95}, cast::巨雕.name);
  add_figure(cast::怪蟒, {53, 95}, cast::怪蟒.name);
  show_place();
  she_says("好大一只雕！它被那条怪蟒缠住了！");
  she_says("那蟒蛇越勒越紧，雕儿怕是撑不了多久了。");

  if (choose("", {"出手相救", "三十六计，走为上计"}) == 1) {
    saves_the_eagle();
    if (value_of(flag::剑冢) != saved) return;
  } else {
    set_flag(flag::剑冢, fled);
  }
  go_to(剧情_主地图);
}

void spars_with_the_eagle() {
  she_says("雕兄，今日手痒，陪我过几招如何？");
  say(cast::巨雕, "嘎——！");
  hide_place();
  战斗_剑冢_巨雕2();
  show_place();
}

void at_the_sword_tomb() {
  const bool befriended = value_of(flag::剑冢) == saved;
  open_place(backdrop::剑冢, StatusBar::shown);
  add_person(cast::巨雕, {245, 120});
  show_commands(befriended ? TextList{"休息", "离开"} : TextList{"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::巨雕.name) {
      if (befriended) {
        spars_with_the_eagle();
      } else {
        say(cast::巨雕, "嘎——！");
      }
    }
    if (clicked == "休息" && befriended) 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_sword_tomb() {
  GF::define(剧情_剑冢_救雕, the_eagle_and_the_python);
  GF::define(剧情_剑冢, at_the_sword_tomb);
}

}  // namespace lanchuan
