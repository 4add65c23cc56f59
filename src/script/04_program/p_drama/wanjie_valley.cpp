// 万劫谷, where a besieged family's envoy has sent her: at the mouth she draws off the guard, who
// would rather have her for a disciple; in the prison she frees the captive from 段延庆.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

// Once she has stepped in at the ruined temple, her inner art fights his school's.
bool stepped_in_at_the_ruined_temple() { return value_of(flag::破庙) != 0; }

void bows_as_a_true_disciple() {
  say(cast::南海鳄神, "好徒儿！师父头回收徒，没备什么像样的，这些银子拿去，往后报我南海派的名号！");
  主角().set_门派("南海派");
  主角().set_称号("第五恶人");
  add(属性::声望, 30);
  add(属性::银两, 2000);
  add(属性::侠义, -40);
  she_says("多谢师父。徒儿还有事在身，改日再来孝敬您老人家。");
}

void bows_with_the_wrong_inner_art() {
  say(cast::南海鳄神, "先让师父摸摸你的根骨……别动！");
  hide_place();
  show_place();
  say(cast::南海鳄神, "呸！你这身内功跟我南海派的路子犯冲，不废了重练，一辈子也学不成！");
  set(属性::力道, 10);
  set(属性::身法, 10);
  set(属性::护体, 10);
  set(属性::拳掌, 1);
  set(属性::御剑, 1);
  set(属性::暗器, 1);
  she_says("（浑身发软）你……你把我一身功夫都废了！");
  say(cast::南海鳄神, "嚷什么？老子这是替你打好底子，旁人求还求不来呢！");
  she_says("我不拜了！还我功夫来！");
  say(cast::南海鳄神, "好好好，算老子手重。这几颗丹药是压箱底的宝贝，吃了慢慢练回来吧。");
  notice("获得 [04]豹胎易筋丸");
  give(item::豹胎易筋丸, 3);
  she_says("早知如此，打死我也不拜这个师父。");
}

// False once she has lost, and the game is over.
bool fights_him() {
  if (!battle(战斗_万劫谷_南海鳄神)) return false;
  she_says("怎么样？还想收我做徒弟吗？");
  say(cast::南海鳄神, "（扑通一声跪下）老子……不，徒儿服了！师父在上，受徒儿一拜！");
  主角().set_称号("恶人之师");
  add(属性::声望, 20);
  she_says("罢了罢了，这样的徒弟我可不敢要。你守你的谷口去吧。");
  return true;
}

void at_the_mouth() {
  open_place(backdrop::万劫谷口);
  add_figure(cast::南海鳄神, {0, 95}, cast::南海鳄神.name);
  show_place();

  say(cast::南海鳄神, "站住！你这小丫头鬼鬼祟祟，是不是那姓段的一家请来的帮手？");
  she_says("路过而已。怎么，这条路是你家开的？");
  say(cast::南海鳄神, "嘿，好胆色！老子瞧你骨骼清奇，后脑勺也长得像我，正好收你做个徒弟！");
  she_says("做你的徒弟？有什么好处？");
  say(cast::南海鳄神, "好处多着呢！快快磕头拜师，不然老子喀喇一声扭断你的脖子！");

  if (choose("", {"磕头拜师", "要我拜师，先问问我手中的兵器"}) == 1) {
    if (stepped_in_at_the_ruined_temple()) {
      bows_with_the_wrong_inner_art();
    } else {
      bows_as_a_true_disciple();
    }
  } else if (!fights_him()) {
    return;
  }
  go_to(剧情_主地图);
}

void in_the_prison() {
  open_place(backdrop::万劫谷牢);
  add_figure(cast::段延庆, {0, 95}, cast::段延庆.name);
  show_place();

  say(cast::段延庆, "（腹中发声）区区一个女娃，也敢闯我万劫谷的石牢？");
  she_says("闲话少说，我是来救人的。识相的就让开。");
  say(cast::段延庆, "好大的口气。那便让我看看，你有几分本事。");

  if (!battle(战斗_万劫谷_段延庆)) return;
  say(cast::段延庆, "哼，今日算你走运。这笔账，段某迟早是要讨回来的。");
  remove(cast::段延庆.name);
  say(cast::华赫艮, "多谢女侠援手！我家主人无以为报，命我将这路一阳指传给女侠，聊表寸心。");
  notice("习得 [04]一阳指");
  learn(style::一阳指);
  add(属性::银两, 1000);
  she_says("举手之劳。人既救出，我也该走了，诸位保重。");
  go_to(剧情_主地图);
}

}  // namespace

void load_wanjie_valley() {
  GF::define(剧情_万劫谷_谷口, at_the_mouth);
  GF::define(剧情_万劫谷_牢房, in_the_prison);
}

}  // namespace lanchuan
