// Her first hour in 衡阳: a young nun of 恒山 runs from 田伯光, and the heroine either keeps out of
// it, or steps in and then fights him or backs down. The confrontation is staged with the fighters'
// figures on the scene, not fought on the battle screen.
#include "script/01_data/fight_models.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/moves.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Point where_people_stand{0, 95};

// On the open ground, facing each other.
constexpr Point his_place{-24, 8}, her_place{24, -8};
constexpr int flourishing_his_sabre = action_of(model::刀客, 战斗动作::绝招动作);
constexpr int standing_easy = action_of(model::刀客, 战斗动作::待机动作);

void place_fighter(std::string_view id, Point at, int action) {
  场景系统_添加战斗模型(at.x, at.y, std::string(id), action, true);
}

void fight_him() {
  say(cast::田伯光, "不识抬举！那就让你尝尝大爷的快刀！");
  wait_ms(500);
  play_sound(sound::刀剑);
  play_effect(SceneEffect::blade_stroke, her_place);
  场景系统_播放战斗动作("田伯光", standing_easy, true);
  场景系统_播放战斗动作("主角", move::struck_down.action, false);
  she_says("啊——！好快的刀……");
  say(cast::田伯光, "哈哈，回家再练十年吧！大爷还得去追那个小尼姑，没工夫陪你玩。");
  play_sound(sound::离去);
  play_preset("田伯光", preset::向上移出);
  remove("田伯光");
  she_says("（捂着伤口）田伯光……今日这一刀，我[姓名]记下了，早晚连本带利讨回来！");
  set(属性::生命, 1);
  add(属性::声望, 5);
  add(属性::侠义, 1);
  set_flag(flag::恒山, 1);
}

void back_down() {
  场景系统_播放战斗动作("田伯光", standing_easy, true);
  play_sound(sound::离去);
  play_preset("主角", preset::向上移出);
  remove("主角");
  say(cast::田伯光, "哈哈，跑得倒比兔子还快！就这点胆子，也学人家行侠仗义？");
  add(属性::声望, 2);
}

void face_tian_boguang() {
  hide_place();
  场景系统_清空();
  set_backdrop(battlefield::郊野);
  place_fighter("田伯光", his_place, flourishing_his_sabre);
  place_fighter("主角", her_place, move::guard.action);
  show_place();
  wait_ms(1500);
  say(cast::田伯光, "啧，胆子不小，可惜手上没几两功夫。大爷今天心情好，你这就走，我只当没看见。");
  if (choose("他肯放你一马，怎么办？", {"少废话，看招！", "好汉不吃眼前亏，走！"}) == 1) {
    fight_him();
  } else {
    back_down();
  }
}

// Stepping in is what he remembers her by, whether she then fights him or not.
void step_in_for_the_nun() {
  set_flag(flag::田伯光, 1);
  she_says("小师父别怕，你只管往前跑，这里有我挡着！");
  say(cast::仪琳, "多谢姐姐！贫尼是[04]恒山派[02]的仪琳，姐姐的大恩，贫尼一辈子都记得！");
  play_preset("仪琳", preset::向上移出);
  remove("仪琳");
  wait_ms(500);
  add_figure(cast::田伯光, where_people_stand, "田伯光", preset::从上移入);
  say(cast::田伯光, "哟，小尼姑没追上，倒冒出个拦路的黄毛丫头。田伯光的名号，你可听过？");
  she_says("没听过，也不想听！我乃[姓名]，欺负出家人算什么本事，有种冲我来！");
  face_tian_boguang();
}

void arriving_in_hengyang() {
  open_place(backdrop::衡阳街市);
  show_place();
  she_says("这就是[04]衡阳城[02]！好多人，好多铺子，比我们村赶集热闹一百倍！");
  wait_ms(500);
  she_says("咦，那边有个小师太跑得好急，后头好像还有人在追她？");
  add_figure(cast::仪琳, where_people_stand, "仪琳");
  say(cast::仪琳, "阿弥陀佛，这位姐姐救命！有个恶人一路追着我不放……");
  if (choose("要不要管这桩闲事？", {"路见不平，岂能不管！", "初来乍到，还是少惹麻烦。"}) == 1) {
    step_in_for_the_nun();
  }
  go_to(剧情_衡阳);
}

}  // namespace

void load_departure() { GF::define(剧情_初出江湖, arriving_in_hengyang); }

}  // namespace lanchuan
