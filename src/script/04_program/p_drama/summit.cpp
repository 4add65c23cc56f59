// The summit of 华山, where the story ends. With the invitation she fights one bout for the first
// place under heaven: won, she withdraws from the world and a year later the author of the tale
// brings her back to face four true masters; lost, she is gone and the start menu takes over.
// Neither ending names a next place: the game ends there.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

constexpr double caption_scroll_ms = 10000;

// Captions show name codes as they are, so they speak of her as 她.
constexpr std::string_view at_the_top =
    "自那日华山一战，江湖上多了一位天下第一，[br]"
    "却再也没人见过她。[br][br]"
    "有人说她在深山结庐，种菜养鹤；[br]"
    "有人说她泛舟五湖，钓的是月亮。[br][br]"
    "登峰造极之后，原来峰顶不过方寸之地。[br][br]"
    "然而，她的故事，还没有完……";

constexpr std::string_view over_the_edge =
    "那一日，华山之巅的人都看见，[br]"
    "一道身影纵身跃下了万丈深崖。[br][br]"
    "后来江湖上传言纷纷：[br]"
    "有人说崖下的白猿接住了她，[br]"
    "有人说她在谷底得了一部奇书，[br]"
    "也有人说，那天掉下去的不过是一只大雁。[br][br]"
    "真相如何，再无人知晓。";

void an_empty_summit() {
  show_commands({"离开"});
  show_place();
  she_says("山风猎猎，峰顶空无一人。看来今日并无论剑之会，白跑了一趟。");

  for (;;) {
    if (next_click() == "离开") return go_to(剧情_主地图);
  }
}

void the_contest() {
  add_figure(cast::匪兵甲, {120, 0}, cast::匪兵甲.name);
  add_figure(cast::匪兵乙, {-120, 0}, cast::匪兵乙.name);
  add_figure(cast::匪兵丙, {0, 95}, cast::匪兵丙.name);
  show_place();

  she_says("好热闹！天下英雄怕是来了一大半，这华山之巅竟挤得像赶庙会。");
  say(cast::匪兵甲, "诸位静一静！今日论剑，争的是“天下第一”这四个大字。");
  say(cast::匪兵甲, "光凭嘴皮子可争不出高下。依我看，一场一场比过去，谁站到最后，谁就是天下第一！");
  say(cast::匪兵乙, "大哥高见！拳头底下见真章，谁不服，上来比划比划便是！");
  say(cast::匪兵丙, "好！头一场，哪位不怕死的先上？……嗯？");
  say(cast::匪兵丙, "那边看热闹的小娘子，就是你了！别缩脖子，上来让大伙儿瞧瞧你有几斤几两！");

  hide_place();
  const 战斗结果 result = 战斗_论剑_匪兵();
  show_place();

  if (result == 战斗结果::胜利) {
    say(cast::匪兵乙, "这……这位女侠好俊的身手！小的服了，天下第一非您莫属！");
    say(cast::匪兵甲, "天下第一既已有主，咱们兄弟就争一争这天下第二！来来来，谁先上？");
    she_says("就这样？我苦练多年、千里迢迢赶来，天下第一竟是打赢一个喽啰换来的？");
    hide_place();
    通知系统_显示全屏字幕(std::string(at_the_top), caption_scroll_ms);
    return go_to(剧情_华山论剑_幻想);
  }

  // The tale ends here, not the game: the start menu comes up in place of the game-over screen.
  she_says("输了……竟输给一个连名号都没有的喽啰。我还有什么脸面行走江湖！");
  hide_place();
  通知系统_显示全屏字幕(std::string(over_the_edge), caption_scroll_ms);
  通用_显示开始菜单();
}

void on_the_summit() {
  const bool invited = has(item::华山论剑请帖);
  open_place(backdrop::华山之巅, invited ? StatusBar::hidden : StatusBar::shown);
  if (invited) return the_contest();
  an_empty_summit();
}

void a_year_later() {
  open_place(backdrop::华山之巅);
  show_place();

  she_says("奇怪，天下第一我都当过了，怎么又鬼使神差地回到了华山之巅？");
  say(cast::墨石居士, "因为那个天下第一不作数。真正的高手，谁会来和一群喽啰争名号？");
  // On the road he never gave his name, and a lost fight leaves no count behind.
  if (value_of(flag::打墨叟) > 0 || value_of(flag::拜墨叟) > 0) {
    she_says("又是你这个拦路的老头儿！你到底是什么来路？莫非那些真正的高手，你都请得动？");
  } else {
    she_says("阁下究竟是什么来路？口气倒不小。莫非那些真正的高手，你都请得动？");
  }
  say(cast::墨石居士,
      "在下墨石居士，这段故事便是我写的，请几个人来还不容易？"
      "你若胜得过他们，我送你一份真正的大礼。");

  if (!battle(战斗_论剑_乔峰)) return;
  say(cast::墨石居士, "降龙十八掌都奈何不了你？不错。下一位，可就没这么好说话了。");
  if (!battle(战斗_论剑_东方不败)) return;
  say(cast::墨石居士, "连那根绣花针都叫你接住了。下一位，在少林寺扫了几十年的地。");
  if (!battle(战斗_论剑_无名僧)) return;
  say(cast::墨石居士, "老禅师也请回去扫地了……好吧，最后一场，老夫亲自来会会你。");
  if (!battle(战斗_论剑_墨叟)) return;
  say(cast::墨石居士,
      "罢了罢了，写书的打不过书里的人，说出去也不丢人。说好的大礼，你到下一段故事里去收吧！");

  notice("[04]《澜川侠影3》[02]超强初始档已建立");
  澜二_存档();
  hide_place();
  通用_显示开始菜单();
}

}  // namespace

void load_summit() {
  GF::define(剧情_华山论剑, on_the_summit);
  GF::define(剧情_华山论剑_幻想, a_year_later);
}

}  // namespace lanchuan
