// The hidden valley under 昆仑's cliff: she wakes from the fall, cures a white ape, finds a
// scripture in its belly and stays to train until she chooses to leave.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Point in_the_clearing{0, 95};

void saving_the_ape() {
  open_place(backdrop::山谷);
  show_place();
  she_says("（揉着脑袋坐起）哎哟……被何太冲一掌打下悬崖，我居然还活着？");
  she_says("崖底竟藏着这样一处山谷，花开满地，跟仙境似的。");
  play_sound(sound::猿啼);
  wait_ms(1000);
  she_says("什么声音？叫得这么凄惨，听着怪可怜的。");

  hide_place();
  add_figure(cast::白猿, in_the_clearing, cast::白猿.name);
  show_place();
  she_says("原来是只白猿，肚子上生了个大疮，都化脓了。");
  she_says("别怕别怕，我是大夫，不收你诊金。");
  she_says("忍着点，我这就替你把疮切开。");

  hide_place();
  show_place();
  play_sound(sound::猿啼);
  she_says("咦？疮里竟裹着一个油布包，里头是本书！");
  give(item::九阳真经);
  notice("获得[04]《九阳真经》");
  she_says("反正一时也爬不上去，不如就在这谷里把它练熟了。");
  she_says("有吃有住还有书读，摔这一跤倒也不亏。");
  give(item::昆仑蟠桃, 10);
  notice("获得[04]昆仑蟠桃");
  she_says("蟠桃当诊金？猴兄，你比何太冲讲信用多了。");
  go_to(剧情_昆仑仙境);
}

void in_the_valley() {
  open_place(backdrop::山谷, StatusBar::shown);
  show_commands({"休息", "离开"});
  add_person(cast::白猿, {245, 120});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::白猿.name) {
      she_says("猴兄，来来来，咱们过两招！");
      hide_place();
      // A lost bout only leaves her sore; the valley goes on.
      战斗_昆仑_白猿();
      show_place();
    }
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") {
      she_says("功夫练得差不多了，也该回江湖去了。");
      hide_place();
      remove(cast::白猿.name);
      add_figure(cast::白猿, in_the_clearing, cast::白猿.name);
      show_place();
      she_says("猴兄，多谢你这些日子陪着我练功，咱们后会有期。");
      give(item::昆仑蟠桃, 20);
      notice("获得[04]昆仑蟠桃");
      she_says("一口气塞了这么多桃子，这一路上是饿不着了。走啦！");
      return go_to(剧情_主地图);
    }
  }
}

}  // namespace

void load_kunlun_valley() {
  GF::define(剧情_昆仑仙境_救猿, saving_the_ape);
  GF::define(剧情_昆仑仙境, in_the_valley);
}

}  // namespace lanchuan
