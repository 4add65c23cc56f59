// Back from Bright Peak she finds the mountain nearly empty: the elders are still away when 赵敏
// comes with her three fighters to bring Wudang to heel. 张三丰 passes his Tai Chi to her, she
// beats two of the three, and he makes her head of the sect. The status bar stays hidden, so
// nothing is saved halfway; the stage is written only at the end, and a lost fight replays it all.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr int sect_head = 5;
// More than anyone holds: the common rule stops at her limits.
constexpr double to_the_full = 99999;

// The orthodox side of Bright Peak sends any heroine here, of whatever sect, so the old master and
// she speak as master and disciple only when she is one of his.
bool one_of_ours() { return 主角().门派() == "武当派"; }

void the_old_master_hands_on_his_art() {
  say(cast::张三丰,
      one_of_ours() ? "光明顶一役，你力挫明教高手，名动江湖，老道在山上也听说了。武当后继有人了。"
                    : "光明顶一役，你力挫明教高手，名动江湖，老道在山上也听说了。武当若得你这般人物"
                      "，何愁后继无人？");
  say(cast::武当弟子,
      "太师父，不好了！山下来了百来个带刀的汉子，一路往上硬闯，好几位师兄都受了伤！");
  say(cast::张三丰, one_of_ours()
                        ? "你师父和师伯师叔们都在外未归，山上能担事的只剩你了。武当日后如何，"
                          "老道便托付给你了。"
                        : "老道的徒儿们都在外未归，山上无人担得起事。姑娘若不嫌弃，武当日后如何，"
                          "老道便托付给你了。");
  say(cast::张三丰, "来，老道这套太极拳、太极剑，今日一并传你。看好了，只演一遍。");
  notice("习得 [04]太极拳[br][02]习得 [04]太极剑[br][02]获得 [04]真武剑");
  learn(style::太极拳);
  learn(style::太极剑);
  give(item::真武剑);
}

void the_princess_arrives() {
  hide_place();
  remove(cast::张三丰.name);
  add_figure(cast::张三丰, {-182, 60}, cast::张三丰.name);
  // Her men shoulder to shoulder beside her, the last of them still inside the scene.
  add_figure(cast::赵敏, {40, 60}, cast::赵敏.name);
  add_figure(cast::阿大, {248, 60}, cast::阿大.name);
  add_figure(cast::阿二, {145, 60}, cast::阿二.name);
  add_figure(cast::阿三, {145, 175}, cast::阿三.name);
  add(属性::生命, to_the_full);
  add(属性::内力, to_the_full);
  show_place();
}

void the_princess_asks_wudang_to_bow() {
  say(cast::赵敏, "小女子赵敏，久仰武当威名。朝廷求贤若渴，张真人若肯归顺，荣华富贵少不了。");
  she_says(one_of_ours() ? "武当弟子只知行侠仗义，不知什么荣华富贵。姑娘请回吧。"
                         : "武当乃名门正派，岂肯向朝廷低头？姑娘还是请回吧。");
  say(cast::赵敏, "话可别说得这么死嘛。我这三位家仆久慕武当绝学，想请张真人指点一二。");
  she_says(one_of_ours() ? "太师父的功夫，哪是随便指点的？要请教，先过我这一关！"
                         : "张真人的功夫，哪是随便指点的？要请教，先过我这一关！");
  say(cast::阿三, "嘿，一个小丫头也敢出头？让我阿三来称称你有几斤几两！");
}

void the_second_servant_gives_way() {
  say(cast::阿二, "这丫头倒有几分门道。让阿二来试试她的内力有多深。");
  say(cast::阿大, "且慢。拳脚已经领教过了，下一阵该用剑，让我来。");
  say(cast::阿二, "……也罢，大哥请。");
  say(cast::阿大, "姑娘，请拔剑。");
}

void the_princess_withdraws() {
  she_says("两位都输了。赵姑娘，要不要亲自下场？");
  say(cast::赵敏, "今日算你们武当运气好。本姑娘改日再来拜山，到时可没这么便宜。");
  she_says("武当山是你想来就来、想走就走的地方吗？");
  say(cast::阿二, "小丫头，莫要得寸进尺！汝阳王府的兵马就在山下，真动起手来，你护得住几个人？");
  say(cast::赵敏, "好啦，阿二。我们走。张真人，后会有期。");
}

void is_made_head_of_the_sect() {
  hide_place();
  场景系统_清空();
  set_backdrop(backdrop::武当派);
  add_figure(cast::张三丰, {0, 95}, cast::张三丰.name);
  show_place();
  say(cast::张三丰, "今日一战，武当的门户是你守住的。老道做主，从今往后，你便是武当掌门。");
  she_says(one_of_ours() ? "弟子定当竭尽所能，叫武当之名长存江湖，不负太师父所托！"
                         : "晚辈定当竭尽所能，叫武当之名长存江湖，不负真人所托！");
  add(属性::声望, 150);
  主角().set_称号("武当掌门");
  set_flag(flag::武当派, sect_head);
  go_to(剧情_武当派_掌门);
}

void the_siege_of_the_mountain() {
  open_place(backdrop::武当派);
  add_figure(cast::张三丰, {0, 95}, cast::张三丰.name);
  show_place();
  the_old_master_hands_on_his_art();

  the_princess_arrives();
  the_princess_asks_wudang_to_bow();
  if (!battle(战斗_武当_阿三)) return;
  notice("获得 [04]黑玉断续膏");
  give(item::黑玉断续膏, 3);

  the_second_servant_gives_way();
  if (!battle(战斗_武当_阿大)) return;
  the_princess_withdraws();

  is_made_head_of_the_sect();
}

}  // namespace

void load_wudang_rescue() { GF::define(剧情_武当派_救难, the_siege_of_the_mountain); }

}  // namespace lanchuan
