// 聚贤庄, where the heroes of the land gather against 乔峰: the gatekeeper lets in only a guest
// with the invitation, and at the gathering she either drinks the farewell cup with 乔峰 and fights
// him, or stands by him against four of the masters. Afterwards the manor stands empty.
#include <string>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// The values of flag::乔峰.
constexpr int not_yet = 0, took_his_side = 1, fought_him = 2;
// Of flag::昆仑派: she killed 何太冲 in his own sect.
constexpr int 何太冲_killed = 2;

constexpr Color white = 0xFFFFFF;
constexpr double caption_scroll_ms = 10000;

constexpr std::string_view the_farewell_cups =
    "乔峰连干数十碗，与旧日朋友一一断义。有人举碗一饮而尽，掷碗于地，"
    "从此恩断义绝；也有人端着酒碗踌躇良久，终究不敢上前。";

void fights_him() {
  set_flag(flag::乔峰, fought_him);
  say(cast::乔峰, "好！你我素不相识，这碗酒喝过，便只剩刀兵相见了！");
  if (!battle(战斗_聚贤庄_乔峰)) return;
  场景系统_变色(white);
  remove(cast::乔峰.name);
  show_place();
  say(cast::游驹, "可恨！半路杀出个黑衣人，把乔峰救走了。不过女侠今日力挫此獠，当居首功！");
  say(cast::游驹, "庄上已备下酒席，还请女侠赏脸，与诸位英雄同饮几杯。");
  she_says("酒席就免了。今日这一战，我心里也说不上是什么滋味。");
  she_says("诸位保重，告辞。");
  go_to(剧情_主地图);
}

// Whether she is his disciple, has left him, or is a stranger to him. One who left and has since
// joined another sect can no longer be told from a stranger.
std::string_view his_word_to_her() {
  if (主角().门派() == "华山派") {
    return "孽徒！你身为华山弟子，竟与契丹人称兄道妹！为师今日少不得要亲手管教你了。";
  }
  if (value_of(flag::华山弃徒) > 0 || 主角().称号() == "华山叛徒") {
    return "你早已不是华山门下，岳某本不该再管你。可你与契丹人为伍，今日少不得要出手了。";
  }
  return "姑娘误入歧途，岳某今日少不得要出手管教了。";
}

// False once she has lost, and the game is over.
bool stands_against(const Program<战斗结果()>& fight) { return battle(fight).has_value(); }

void takes_his_side() {
  set_flag(flag::乔峰, took_his_side);
  she_says("乔大侠，这碗酒我不喝。你是契丹人也好，汉人也罢，我只认你是条好汉。");
  she_says("今日他们要以多欺少，我便站在你这一边！");
  say(cast::乔峰, "好妹子！乔某落到这般田地，竟还有人肯为我说话……");
  she_says("大哥若不嫌弃，今日我便与你结为兄妹，同生共死！");
  say(cast::职业杀手, "哪里冒出来的小丫头，找死！先拿你开刀！");
  say(cast::乔峰, "妹子小心，此人出手阴狠，专取要害！");
  if (!stands_against(战斗_聚贤庄_杀手)) return;
  say(cast::何太冲, "小小年纪，竟与契丹狗为伍！我昆仑派来领教你的高招！");
  if (!stands_against(战斗_聚贤庄_何太冲)) return;
  say(cast::岳不群, his_word_to_her());
  if (!stands_against(战斗_聚贤庄_岳不群)) return;
  say(cast::灭绝师太, "助纣为虐，其罪当诛！看剑！");
  if (!stands_against(战斗_聚贤庄_灭绝)) return;
  say(cast::乔峰, "妹子，你为我已经得罪了天下英雄。趁他们还没回过神来，大哥送你出去。");
  she_says("大哥说哪里话！要走一起走，我绝不丢下你一个人。");
  go_to(剧情_主地图);
}

void the_gathering() {
  open_place(backdrop::聚贤庄);
  add_figure(cast::游驹, {0, 160}, cast::游驹.name);
  // One row of guests above the words, with room in the middle for the man they wait for.
  add_figure(cast::岳不群, {-250, 65}, cast::岳不群.name);
  add_figure(cast::何太冲, {-130, 65}, cast::何太冲.name);
  add_figure(cast::灭绝师太, {130, 65}, cast::灭绝师太.name);
  add_figure(cast::职业杀手, {250, 65}, cast::职业杀手.name);
  show_place();

  say(cast::游驹, "诸位英雄远道而来，聚贤庄蓬荜生辉！今日只为一件事：商议如何对付乔峰。");
  say(cast::岳不群, "乔峰身为契丹人，混入丐帮多年，如今更是害死养父养母，天理难容。");
  say(cast::何太冲, "岳兄说得是。此人武功再高，也敌不过天下英雄齐心。");
  say(cast::何太冲, "今日定要为中原武林除此大害！");
  if (value_of(flag::昆仑派) == 何太冲_killed) {
    she_says("咦？何太冲不是已经死在我手里了吗，怎么好端端站在这儿？");
    say(cast::何太冲, "咳……江湖传言，不可尽信，不可尽信。");
  }
  say(cast::岳不群, "听说乔峰已到了庄外。");
  say(cast::游驹, "来得好！庄门早已打开，看他有几个胆子。");
  say(cast::职业杀手, "嘿嘿，他若敢进来，我这把刀正好开开荤。");
  say(cast::灭绝师太, "诸位不可大意，此人降龙十八掌非同小可。");

  say(cast::乔峰, "乔峰前来拜庄！");
  hide_place();
  add_figure(cast::乔峰, {0, 10}, cast::乔峰.name);
  show_place();
  say(cast::职业杀手, "好个不怕死的契丹狗，竟敢一个人闯进来！");
  say(cast::乔峰, "游庄主，拿酒来！");
  say(cast::乔峰, "今日在座的，不少是乔某旧日的朋友。既然要取我性命，往日交情就此一笔勾销。");
  say(cast::乔峰, "想杀乔某的，先过来与我喝一碗断义酒！");
  hide_place();
  通知系统_显示全屏字幕(std::string(the_farewell_cups), caption_scroll_ms);
  show_place();
  say(cast::乔峰, "还有谁要喝？");

  if (choose("", {"喝下这碗断义酒", "站到乔峰这一边"}) == 1) {
    fights_him();
  } else {
    takes_his_side();
  }
}

void at_the_gate() {
  open_place(backdrop::聚贤庄, StatusBar::shown);
  const int gathering = value_of(flag::乔峰);
  if (gathering == not_yet) add_person(cast::游驹, {0, 120});
  show_commands({"离开"});
  show_place();

  if (gathering != not_yet && 场景系统_检查能否触发事件()) {
    she_says("那一场大战之后，聚贤庄便成了废墟，只怕再也不会有人来了。");
  }
  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::游驹.name) {
      say(cast::游驹, "今日庄上大宴天下英雄，请出示请帖。");
      if (has(item::聚贤庄请帖)) return go_to(剧情_聚贤庄_乔峰);
      she_says("进个庄子还要帖子？好大的排场。");
    }
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_juxian_manor() {
  GF::define(剧情_聚贤庄, at_the_gate);
  GF::define(剧情_聚贤庄_乔峰, the_gathering);
}

}  // namespace lanchuan
