// 昆仑派: she cures the master's fifth wife of a poisoned face, and his first wife, who poisoned
// her, sets him on the doctor. A fall from the cliff may save her from a lost fight.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// Values stored in flag::昆仑派. The gathering at 聚贤庄 compares the same flag with its own constant 2
// to notice that 何太冲 should be dead, so couple_killed must keep that number.
constexpr int cured = 1, couple_killed = 2;
constexpr Color blood_red = 0x0000FF;
constexpr Point on_the_dais{0, 95}, on_the_couch{0, -20};

void the_cure() {
  add_figure(cast::何太冲, on_the_dais, cast::何太冲.name);
  show_place();
  say(cast::昆仑弟子, "禀掌门，山下来了个女子，自称包治百病，想给五姑瞧瞧脸。");
  say(cast::何太冲, "包治百病？口气倒不小。叫她进来。");
  she_says("何掌门，听说贵夫人的病难倒了天下名医，我来试试。");
  say(cast::何太冲, "丑话说在前头：治好了重重有赏，治不好，就别想走下昆仑山。");
  she_says("放心，我手里还没砸过招牌。");
  say(cast::何太冲, "好！来人，请五姑出来。");

  add_figure(cast::五姑娘, on_the_couch, cast::五姑娘.name, preset::从右移入);
  she_says("哎哟，这脸肿得跟发面馒头似的，难怪掌门近来愁眉苦脸。");
  say(cast::何太冲, "少说风凉话！到底能不能治？");
  she_says("（把脉）这毒是长年累月一点点下的，解药配不出来了。");
  say(cast::何太冲, "那岂不是没救了？");
  she_says("解不了，却逼得出。只是得用上我的独门功夫。");
  say(cast::何太冲, "什么功夫？");
  she_says("看好了——本姑娘的回春神拳！");

  hide_place();
  场景系统_清空();
  show_place();
  play_effect(SceneEffect::healing, {0, 0});
  play_effect(SceneEffect::healing, {0, 0});
  she_says("呼……毒血逼出来了，大功告成。");

  hide_place();
  set_backdrop(backdrop::昆仑大殿);
  add_figure(cast::何太冲, on_the_dais, cast::何太冲.name);
  // Both figures stand on the same spot, so fading out 五姑娘 leaves the cured 五姑 in her place. The
  // faded figure is then removed by name.
  add_figure(cast::五姑, on_the_couch, cast::五姑.name);
  add_figure(cast::五姑娘, on_the_couch, cast::五姑娘.name);
  show_place();
  play_preset(cast::五姑娘.name, preset::淡出);
  remove(cast::五姑娘.name);

  say(cast::何太冲, "妙啊！五姑的容貌竟比从前还俏了三分！");
  say(cast::何太冲, "姑娘果然妙手回春，这二百两诊金请收下。");
  add(属性::声望, 35);
  add(属性::银两, 200);
  // Set before the wife's anger breaks out, so fleeing, losing or sparing the couple all leave the
  // flag at cured.
  set_flag(flag::昆仑派, cured);
}

// Reached only when the fight was not lost. With the 35 声望 from the cure, killing them makes 235
// for the visit and sparing them 85, but killing costs 15 侠义 where mercy earns 5.
void settle_with_the_couple() {
  say(cast::何太冲, "罢了，罢了！我夫妇的性命，全凭姑娘发落。");
  if (choose("该如何是好？", {"杀了这对夫妇", "饶他们一回"}) == 1) {
    // Overwrites the cured value set earlier in the same visit.
    set_flag(flag::昆仑派, couple_killed);
    add(属性::声望, 200);
    add(属性::侠义, -15);
    add(属性::杀孽, 2);
    场景系统_变色(blood_red);
    remove(cast::何太冲.name);
    remove(cast::五姑.name);
    she_says("恩将仇报的人，留着也是祸害。");
  } else {
    add(属性::声望, 50);
    add(属性::侠义, 5);
  }
}

void at_kunlun() {
  open_place(backdrop::昆仑大殿);
  the_cure();
  say(cast::班淑娴, "好哇，我费了多少心思才毁了那狐狸精的脸，你倒来多管闲事！");
  say(cast::班淑娴, "太冲，还不把这丫头给我拿下！");
  say(cast::何太冲, "这……夫人有命，姑娘，对不住了！要怪就怪你多事！");
  she_says("刚拿了诊金就翻脸，昆仑派的规矩可真新鲜。");
  she_says("是打是走，得快拿主意了。");

  if (choose("该如何是好？", {"跟他们拼了", "三十六计，走为上"}) == 1) {
    hide_place();
    // The fight is called directly, not through battle(), because a defeat here need not end the
    // game: its result decides between the valley and game over.
    if (战斗_昆仑_何太冲() == 战斗结果::失败) {
      // Only a great fortune carries her down the cliff alive.
      if (within(属性::福缘, 80, 100)) return go_to(剧情_昆仑仙境_救猿);
      return game_over();
    }
    show_place();
    settle_with_the_couple();
  }
  go_to(剧情_主地图);
}

}  // namespace

void load_kunlun() { GF::define(剧情_昆仑派, at_kunlun); }

}  // namespace lanchuan
