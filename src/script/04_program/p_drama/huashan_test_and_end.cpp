// 华山 after the cliff. While the sect is away at 嵩山 the halls stand empty; once she is strong
// enough the master is back with a test, and beating him sends her to the contest at which the
// five sword sects are to be merged. After that the hall is hers to visit, and 岳不群 speaks to
// her as the contest turned out.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/huashan.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Point master_at{0, 120};

// The hub of a hall with the master and nobody else in it; his words are the one thing that
// differs. They return true once she is on her way out.
void waits_in_the_hall(bool (*speaks_with_the_master)()) {
  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::岳不群.name && speaks_with_the_master && speaks_with_the_master()) return;
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

void opens_the_hall(bool with_the_master) {
  open_place(backdrop::华山, StatusBar::shown);
  if (with_the_master) add_person(cast::岳不群, master_at);
  show_commands({"休息", "离开"});
  show_place();
}

// --- The sect away

void finds_the_sect_deserted() {
  opens_the_hall(false);
  if (场景系统_检查能否触发事件()) {
    she_says("师父和师兄师姐们都去了嵩山，偌大的华山空荡荡的，只剩我一个。还是先下山去吧。");
  }
  waits_in_the_hall(nullptr);
}

// --- The test

void reports_the_merger() {
  say(cast::岳不群, "好！好！士别三日，当刮目相看，你的武功已在为师之上了。");
  say(cast::岳不群, "左冷禅要在嵩山召集五岳剑派，并为一派，以武定掌门。华山能否保全，全看你了！");
  she_says("弟子定当竭尽全力，决不让左冷禅的野心得逞！");
  add(属性::生命, 99999);
  add(属性::内力, 99999);
}

// The flag is read at each click, so the announcement and the fight come on two clicks.
bool is_tested() {
  if (value_of(flag::华山派) <= huashan::on_the_cliff) {
    say(cast::岳不群,
        "为师不在山上这些日子，你的武功可有长进？等你准备好了，就来找为师，为师要考考你。");
    set_flag(flag::华山派, huashan::test_announced);
    return false;
  }
  say(cast::岳不群, "准备好了？那就拿出你的真本事来，尽管向为师进招。");
  she_says("请师父指教！");
  // Losing his test is only a disappointment, so the battle is fought here and not through the
  // common pattern, which would end the game.
  hide_place();
  const 战斗结果 result = 战斗_华山_岳不群();
  show_place();
  if (result != 战斗结果::胜利) {
    say(cast::岳不群, "唉，为师离山才多久，你的功夫反倒退步了，真叫人失望。");
    return false;
  }
  reports_the_merger();
  go_to(剧情_五岳并派);
  return true;
}

void faces_the_test() {
  opens_the_hall(true);
  waits_in_the_hall(is_tested);
}

// --- After the contest

bool speaks_as_the_contest_turned_out() {
  if (value_of(flag::五岳掌门) == 1) {
    say(cast::岳不群, "岳某见过五岳派掌门。掌门大驾光临，华山上下蓬荜生辉。");
    return false;
  }
  say(cast::岳不群, "如今老夫已是五岳派掌门，假以时日，少林、武当也要向我低头！哈哈哈哈！");
  she_says("师父从前谦和有礼，如今一心只想号令武林，倒像换了个人似的……");
  return false;
}

void visits_the_hall() {
  opens_the_hall(true);
  waits_in_the_hall(speaks_as_the_contest_turned_out);
}

}  // namespace

void load_huashan_test_and_end() {
  GF::define(剧情_华山派_无人, finds_the_sect_deserted);
  GF::define(剧情_华山派_考验, faces_the_test);
  GF::define(剧情_华山派_终, visits_the_hall);
}

}  // namespace lanchuan
