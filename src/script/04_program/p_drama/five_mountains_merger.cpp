// The assembly on 嵩山 at which the five sword sects are merged into one, and its head is chosen by
// the sword. She comes as the champion of 华山 and fights bout after bout: the last one standing
// leads the merged sect. Beaten at any bout, she watches 岳不群 take the headship instead. Either
// way the world map follows; a lost bout here is the story's outcome, not the end of the game.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr double caption_scroll_ms = 10000;

// Captions show name codes as they are, so this one speaks of her as 她.
constexpr std::string_view how_岳不群_took_it =
    "她终究没能撑到最后。[br][br]"
    "比剑又斗了几场，人人都以为掌门之位[br]"
    "非左冷禅莫属。[br][br]"
    "谁知岳不群最后一个下场，剑走偏锋，[br]"
    "快得如鬼似魅，一招之间刺瞎了左冷禅双目。[br][br]"
    "满场鸦雀无声。那一日起，[br]"
    "五岳派的掌门，姓了岳。";

void the_assembly() {
  say(cast::左冷禅, "诸位远道而来，左某先行谢过。今日请大家上嵩山，只为一件大事。");
  say(cast::左冷禅, "我五岳剑派同气连枝，却各自为政，遇上魔教来犯，往往各扫门前雪。");
  say(cast::左冷禅, "依左某之见，不如五派并作一派，同进同退，方能与魔教一较短长！");
  say(cast::莫大, "（拨了一下琴弦）并派？说得好听。衡山的事，衡山自己料理，不劳左盟主费心。");
  say(cast::左冷禅, "莫大先生此言差矣。正是各派门户之见太深，才有今日自相残杀之祸。");
  say(cast::左冷禅, "我嵩山派的弟子在衡阳城外横死，尸骨未寒，莫大先生难道不该给个交代？");
  say(cast::莫大, "嵩山弟子死在哪里，与我莫大何干？左盟主可别血口喷人。");
  say(cast::左冷禅, "好，旧账今日不提。莫大先生，大局为重，私怨且放一放。");
  say(cast::左冷禅, "五派合一，于衡山也是好事，何必为一口闲气，误了武林大计？");
  say(cast::莫大, "哼。");
  say(cast::玉机子, "贫道新任泰山掌门。泰山派上下一心，都赞成并派！");
  say(cast::武林豪客,
      "啧啧，泰山的掌门换得好快。天门道长走得那般蹊跷，这位子是怎么来的，谁心里没数？");
  say(cast::左冷禅, "嵩山、泰山赞成并派，衡山不置可否。");
  say(cast::左冷禅, "岳先生，华山派意下如何？");
  say(cast::岳不群, "左盟主一番苦心，为的是整个武林。华山派若再推三阻四，倒显得小家子气了。");
  say(cast::岳不群, "岳某附议，华山赞成并派。");
  say(cast::左冷禅, "定逸师太，恒山派呢？");
  say(cast::定逸师太, "阿弥陀佛。并派也罢，只是这掌门之位，总不能你左盟主一句话就定了。");
  say(cast::定逸师太, "贫尼以为，不如比剑定掌门。各派各出高手，点到为止，谁的剑高，谁来当家！");
  say(cast::武林豪客, "好！比剑夺帅，痛快！今日可有好戏看了！");
  say(cast::左冷禅, "好，就依师太。比剑点到为止，谁站到最后，谁便是五岳派掌门。第一场，请！");
}

// The bouts stop at the first one lost; the result of the last one fought decides the headship.
战斗结果 the_contest() {
  hide_place();
  战斗结果 result = 主角().门派() == "华山派" ? 战斗_嵩山_弟子() : 战斗_嵩山_岳灵珊();
  if (result != 战斗结果::胜利) return result;

  show_place();
  say(cast::左冷禅, "好俊的剑法！第一场，[姓名]胜。第二场，泰山派玉机子道长下场赐教。");
  hide_place();
  result = 战斗_嵩山_玉机子();
  if (result != 战斗结果::胜利) return result;

  show_place();
  say(cast::左冷禅, "小小年纪，也想做五岳派的掌门？嘿，口气倒不小，只怕你担不起。");
  she_says("担不担得起，比过才知道。左盟主，请！");
  hide_place();
  return 战斗_嵩山_左冷禅();
}

void she_heads_the_five_mountains() {
  show_place();
  she_says("左盟主，承让了。");
  say(cast::左冷禅, "哼！");
  say(cast::武林豪客, "三场连胜，干净利落！[姓名]，便是五岳派的新掌门！");
  she_says("承蒙各位抬爱。五岳既已合一，往后大事由晚辈担着，大家同进同退。");
  she_says("各派的日常事务，仍请原来几位掌门照旧打理，晚辈绝不多加干涉。");
  she_says("今日诸位一路辛苦，山上已备下薄酒素斋，请大家歇歇脚，吃饱了再走！");
  set_flag(flag::五岳掌门, 1);
}

void the_merger() {
  open_place(backdrop::比武场);
  add_person(cast::左冷禅, {0, 120});
  add_person(cast::岳不群, {-208, 55});
  add_person(cast::定逸师太, {208, 55});
  add_person(cast::莫大, {-110, 10});
  add_person(cast::玉机子, {110, 10});
  show_place();

  the_assembly();
  if (the_contest() == 战斗结果::胜利) {
    she_heads_the_five_mountains();
  } else {
    场景系统_清空();
    通知系统_显示全屏字幕(std::string(how_岳不群_took_it), caption_scroll_ms);
  }
  go_to(剧情_主地图);
}

}  // namespace

void load_five_mountains_merger() { GF::define(剧情_五岳并派, the_merger); }

}  // namespace lanchuan
