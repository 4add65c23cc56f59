// The mountain path below 光明顶, where 灭绝师太 has wounded cult members at her sword's point.
// Siding with her, the heroine kills one and is asked up to the siege. Siding with them, she drives
// 灭绝 off and finds a dark cave ahead: a blind maze that leads either straight to the peak or to a
// chamber where a dead leader's letter gives an art and a way on, and his scroll gives death.
// Keeping out of the cave, she meets 成昆 instead and follows him up.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

constexpr Point before_her{0, 120};

void on_the_nuns_side() {
  she_says("师太何必跟这些魔教妖人多费唇舌？杀鸡焉用牛刀，让晚辈来打发他们。");
  say(cast::明教教众, "呸！正派的走狗，要杀便杀，老子皱一下眉头就不是好汉！");
  if (!battle(战斗_明教_教众)) return;
  add(属性::杀孽, 1);
  say(cast::明教教众, "可怜……你连自己替谁卖命……都看不清……");
  play_preset(cast::明教教众.name, preset::淡出);
  remove(cast::明教教众.name);
  say(cast::灭绝师太, "出手干净利落，不错。你这样的后生，才配得上“正道”二字。");
  say(cast::灭绝师太, "六大派正要合攻光明顶，你随贫尼一同上山，除尽这帮魔头。");
  she_says("能随师太一道为武林除害，晚辈求之不得。");
  go_to(剧情_明教_光明顶);
}

void through_the_dark_cave() {
  hide_place();
  set_backdrop(backdrop::密道);
  // However she turns, the dark decides: the answers only keep her company.
  for (std::string_view line : {"好黑……伸手不见五指，只听见水滴的声音。", "前面似乎有三条岔路。",
                                "脚下湿滑，又是一个岔口……", "转来转去，连来路都记不清了。"}) {
    she_says(line);
    choose("", {"往左走", "往前走", "往右走"});
  }
  if (roll(1, 4) <= 2) return go_to(剧情_明教_光明顶);

  show_place();
  she_says("前面透出些亮光……石室里竟有两具骸骨，一封书信，还有一卷羊皮。");
  if (choose("", {"拆开书信看看", "展开羊皮卷看看"}) == 2) {
    she_says("羊皮上沾着剧毒！手指……已经不听使唤了……");
    return game_over();
  }
  she_says("[03]“后世有缘人：吾乃明教第三十三代教主，误练神功，走火入魔。");
  she_says("[03]自知大限将至，囚身于此，不敢再见教中兄弟。");
  she_says("[03]案上羊皮卷浸有剧毒，万万不可伸手触碰，切记切记。");
  she_says("[03]本教镇教神功乾坤大挪移，吾已另行抄录于信笺之下。");
  she_says("[03]望得者善用之，他日扶持本教，重振光明。”");
  give(item::乾坤大挪移心法);
  notice("获得[04]《乾坤大挪移心法》");
  she_says("好险！幸亏我先拆了书信，没去碰那卷羊皮。");
  she_says("石壁后面隐约有风吹进来，出口想必就在附近。");
  go_to(剧情_明教_密道);
}

void waylaid_by_cheng_kun() {
  she_says("这是人家的地盘，还是别乱闯为好。");
  add_figure(cast::成昆, before_her, cast::成昆.name, preset::从上移入);
  say(cast::成昆, "鬼鬼祟祟在山道上转悠，你是哪一派的探子？");
  she_says("我还没问你，你倒先审起我来了。阁下这般藏头露尾，又是什么好人？");
  say(cast::成昆, "牙尖嘴利！既被你撞见，今日便留你不得！");
  if (!battle(战斗_明教_成昆)) return;
  say(cast::成昆, "哼，算你命大。这笔账，咱们到山顶上再算！");
  play_preset(cast::成昆.name, preset::向上移出);
  remove(cast::成昆.name);
  she_says("他往山顶去了，这人多半有古怪，我且跟上去瞧瞧。");
  go_to(剧情_明教_光明顶);
}

void on_the_cults_side() {
  she_says("师太，他们已身受重伤，毫无还手之力，放他们一条生路吧。");
  say(cast::灭绝师太, "放？魔教中人个个该死，你替他们求情，莫非也与魔教有勾结？");
  she_says("我与明教素不相识。只是赶尽杀绝，与魔头行径又有何分别？");
  say(cast::灭绝师太, "好大的胆子，竟敢来教训贫尼！你若接得住我的剑，这几个魔崽子便饶了。");
  she_says("一言为定，请师太赐招！");
  if (!battle(战斗_明教_灭绝1)) return;
  say(cast::灭绝师太, "哼，倒有两下子。贫尼说话算话，今日放他们一马。光明顶上，我们再会！");
  play_preset(cast::灭绝师太.name, preset::向上移出);
  remove(cast::灭绝师太.name);
  say(cast::明教教众, "多谢女侠救命之恩！六大派守住了正路，女侠不如从小道绕上山去。");
  she_says("好，我记下了。你们快找个地方养伤吧。");
  hide_place();
  remove(cast::明教教众.name);
  show_place();

  if (choose("前方石壁下有个黑黝黝的山洞，要进去吗？", {"进去看看", "还是不进了"}) == 1) {
    return through_the_dark_cave();
  }
  waylaid_by_cheng_kun();
}

void up_the_mountain_path() {
  open_place(backdrop::山道);
  add_figure(cast::灭绝师太, before_her, cast::灭绝师太.name);
  add_figure(cast::明教教众, {0, 0}, cast::明教教众.name);
  show_place();
  she_says("一路上尽是刀剑痕迹，看来六大派已经杀破明教的山门了。");
  say(cast::灭绝师太, "魔教余孽听着：跪地求饶的，贫尼可以留他一条狗命。");
  say(cast::明教教众, "明教弟子只有站着死的，没有跪着求生的！老尼姑，动手吧！");
  say(cast::灭绝师太, "冥顽不灵！那贫尼就成全你们，一个也别想活着下山。");
  she_says("伤成这样还不肯低头，倒是条汉子。那位出手狠辣的，想必就是峨眉灭绝师太。");
  if (choose("该帮哪一边？", {"帮灭绝师太", "帮明教教众"}) == 1) return on_the_nuns_side();
  on_the_cults_side();
}

}  // namespace

void load_ming_mountain_path() { GF::define(剧情_明教_山道, up_the_mountain_path); }

}  // namespace lanchuan
