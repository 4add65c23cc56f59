// The siege of 光明顶: six sects against the Ming cult, and the heroine between them. Taking the
// cult's part she beats five masters one after another, is disowned on the way if her own sect is
// among them, wins 倚天剑 and is made the cult's leader. Taking the sects' part she kills the
// cult's champion, the cult is put to the sword, and she goes back down with the sects' praise.
#include <span>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Color blood_red = 0x0000FF;
constexpr std::int64_t layer_for_the_seven_injuries = 5;
// Enough to fill both to their maxima, whatever they are.
constexpr double a_full_rest = 99999;
// The value of the Wudang story that sends its disciples to rescue their own after the siege.
constexpr int wudang_after_the_siege = 4;

struct Standing {
  const Person& who;
  Point at;
};

// clang-format off
const Standing the_deadlock[] = {
    {cast::光明顶玄慈, {-250, 30}}, {cast::唐文亮, {250, 30}},
    {cast::宋远桥, {-125, -20}}, {cast::灭绝师太, {0, -20}}, {cast::岳不群, {125, -20}},
    {cast::杨逍, {-147, 175}}, {cast::殷天正, {-49, 175}},
    {cast::韦一笑, {49, 175}}, {cast::冷谦, {147, 175}},
};
const Standing the_cults_chiefs[] = {
    {cast::杨逍, {-147, 95}}, {cast::殷天正, {-49, 95}},
    {cast::韦一笑, {49, 95}}, {cast::冷谦, {147, 95}},
};
const Standing the_victors[] = {
    {cast::光明顶玄慈, {-196, 95}}, {cast::宋远桥, {-98, 95}}, {cast::灭绝师太, {0, 95}},
    {cast::岳不群, {98, 95}}, {cast::唐文亮, {196, 95}},
};
// clang-format on

void place(std::span<const Standing> people) {
  for (const Standing& s : people) add_figure(s.who, s.at, s.who.name);
}

// A sect whose master she has to face casts her out for siding with the cult.
struct OwnSect {
  std::string_view sect;
  const Person& master;
  std::string_view disowning, outcast_title;
  FlagId outcast;
  // What she is called if she parted from the sect before the siege.
  std::string_view deserter_title;
};

// True when she has just been cast out.
bool disowned_if_hers(const OwnSect& s) {
  if (主角().门派() != s.sect) return false;
  say(s.master, s.disowning);
  主角().set_称号(s.outcast_title);
  主角().set_门派("无门派");
  set_flag(s.outcast, 1);
  add(属性::声望, -20);
  add(属性::侠义, -15);
  she_says("弟子一片苦心，只为止息干戈，求您……求您网开一面！");
  return true;
}

// Her master knows her, whether he has just cast her out or she left the sect on her own.
bool was_one_of(const OwnSect& s, bool just_disowned) {
  return just_disowned || 主角().称号() == s.deserter_title;
}

// clang-format off
const OwnSect huashan{"华山派", cast::岳不群,
                      "孽徒！你竟敢当着天下英雄替魔教出头？从今日起，你不再是华山弟子！",
                      "华山弃徒", flag::华山弃徒, "华山叛徒"};
const OwnSect wudang{"武当派", cast::宋远桥,
                     "武当门下，岂容与魔教同流合污之人！你走吧，武当再没有你这个弟子。",
                     "武当弃徒", flag::武当弃徒, "武当叛徒"};
const OwnSect shaolin{"少林派", cast::光明顶玄慈,
                      "阿弥陀佛。你执迷不悟，老衲只得将你逐出少林门墙，好自为之。",
                      "少林弃徒", flag::少林弃徒, "少林弃徒"};
// clang-format on

void the_scripture_stirs() {
  if (!通用_检查秘籍(Item(item::乾坤大挪移心法), layer_for_the_seven_injuries)) return;
  learn(style::七伤拳);
  notice("习得[04]七伤拳", "乾坤大挪移产生功效");
}

// False once she has lost, and the game with it.
bool the_gauntlet() {
  she_says("诸位且慢动手！双方已杀得血流成河，再这样打下去，只会白白多添几条人命。");
  she_says("不如各退一步，就此罢手，如何？");
  say(cast::唐文亮, "哈哈哈，哪里跑出来的黄毛丫头，也配在光明顶上指手画脚？");
  she_says("道理不分长幼。今日谁再要动手，便先过我这一关。");
  say(cast::杨逍, "姑娘好意，杨某心领。只是你并非本教中人，何苦蹚这趟浑水？");
  she_says("路见不平，本就不问是谁家的事。");
  say(cast::唐文亮, "好，崆峒派唐文亮先来掂掂你的斤两！");
  if (!battle(战斗_明教_唐文亮)) return false;

  the_scripture_stirs();
  say(cast::唐文亮, "罢了，罢了……崆峒派认输，这一阵不打了。");
  const bool out_of_huashan = disowned_if_hers(huashan);

  say(cast::岳不群, was_one_of(huashan, out_of_huashan)
                        ? "华山门下再没有你这号人，岳某也就不必再留情面。出招吧！"
                        : "姑娘武功不弱，只可惜走错了路。岳某便来领教高招。");
  if (!battle(战斗_明教_岳不群)) return false;
  say(cast::岳不群, "唉，华山派今日技不如人，岳某无话可说。");
  const bool his_own = was_one_of(wudang, disowned_if_hers(wudang));

  say(cast::宋远桥,
      his_own ? "你我师门之谊已尽，今日宋某不再容让。请！" : "武当宋远桥，请姑娘赐教。");
  if (!battle(战斗_明教_宋远桥)) return false;
  say(cast::宋远桥, his_own ? "罢了……你我之间，今日算是两清了。武当派就此罢手。"
                            : "姑娘手下留情，宋某感激。武当派就此罢手。");
  disowned_if_hers(shaolin);

  say(cast::光明顶玄慈, "施主连战数场，老衲若此时出手，胜之不武。请先调息片刻。");
  hide_place();
  add(属性::生命, a_full_rest);
  add(属性::内力, a_full_rest);
  show_place();
  say(cast::光明顶玄慈, "施主气息已复，老衲这便讨教了。");
  if (!battle(战斗_明教_玄慈)) return false;
  say(cast::光明顶玄慈, "善哉，施主武功已在老衲之上。少林就此收手。");

  say(cast::灭绝师太, "哼，一群窝囊废！区区一个丫头，竟叫你们个个低头。");
  say(cast::灭绝师太, "不知死活的东西，也敢替魔教出头！今日倚天剑下，叫你血溅当场！");
  if (!battle(战斗_明教_灭绝2)) return false;
  give(item::倚天剑);
  notice("获得[04]倚天剑");
  say(cast::灭绝师太, "倚天剑……竟落在你手里！贫尼一世英名，今日扫地了！");
  add(属性::声望, 300);
  add(属性::侠义, 20);
  return true;
}

void the_cult_makes_her_its_leader() {
  she_says("各位，正邪之分，不在门户，而在人心。");
  she_says("明教中人未必个个是恶人，名门正派里也未必没有小人。");
  she_says("今日流的血已经够多了，恳请诸位各自回山，就此罢兵。");
  she_says("明教若能约束门下、不再为祸，江湖便多一分太平。");
  say(cast::杨逍, "姑娘仗义援手，明教上下铭感五内！");
  say(cast::光明顶玄慈, "施主一人力挽狂澜，胸襟更胜武功，老衲佩服。");
  say(cast::光明顶玄慈, "依老衲看，不出数年，执武林牛耳者，非施主莫属。");
  she_says("执掌武林？我可从没想过……不过，听着倒也不坏。");

  hide_place();
  场景系统_清空();
  set_backdrop(backdrop::光明顶);
  place(the_cults_chiefs);
  show_place();
  say(cast::杨逍, "明教光明左使杨逍，拜见恩人。");
  say(cast::殷天正, "白眉鹰王殷天正，拜见恩人。");
  say(cast::韦一笑, "青翼蝠王韦一笑，拜见恩人。");
  say(cast::冷谦, "五散人冷谦，拜见。");
  say(cast::杨逍, "本教自上任教主失踪，群龙无首，内斗不休，才落得今日这般田地。");
  say(cast::杨逍, "姑娘武功人品，我等无不心服。恳请姑娘出任明教教主，带领本教重见光明！");
  she_says("要我做教主也行，但须依我三件事。");
  she_says("一不滥杀无辜，二不与正派寻仇，三要教中兄弟有难同当。你们依是不依？");
  say(cast::杨逍, "这三件桩桩在理，本就是本教当年立教的根本。");
  say(cast::杨逍, "教主金口一开，明教上下无有不从！");

  add(属性::声望, 100);
  主角().set_门派("明教");
  主角().set_称号("明教教主");
  set_flag(flag::明教, 1);
  go_to(剧情_明教);
}

// False once she has lost, and the game with it.
bool the_cults_champion_falls() {
  she_says("久闻明教武功诡异，今日正好见识见识，谁来与我一战？");
  add_figure(cast::张无忌, {0, 120}, cast::张无忌.name, preset::从上移入);
  say(cast::张无忌, "姑娘，冤冤相报何时了？今日死的人已经太多，请高抬贵手吧！");
  she_says("少来这套假慈悲。魔教作恶多年，今日便是清算的时候！");
  if (!battle_unseen(战斗_明教_张无忌)) return false;
  remove(cast::张无忌.name);
  show_place();

  if (!has(item::乾坤大挪移心法)) {
    give(item::乾坤大挪移心法);
    notice("获得[04]《乾坤大挪移心法》");
  }
  add(属性::杀孽, 1);
  she_says("武功倒是不错，可惜心太软了，到死都不肯下杀手。");
  add(属性::声望, 100);
  add(属性::侠义, 10);
  set_flag(flag::明教, 1);
  set_flag(flag::武当派, wudang_after_the_siege);
  return true;
}

void the_sects_win() {
  say(cast::光明顶玄慈, "魔教已无还手之力。众弟子听令：斩草除根，再为亡者诵经超度。");
  constexpr std::string_view the_creed = "圣火长明，照我归途；此身虽死，心灯不灭。";
  for (const Person* chief : {&cast::杨逍, &cast::殷天正, &cast::韦一笑, &cast::冷谦}) {
    say(*chief, the_creed);
  }
  场景系统_变色(blood_red);

  场景系统_清空();
  set_backdrop(backdrop::光明顶);
  place(the_victors);
  show_place();
  // A lay disciple of his own is no guest to him.
  say(cast::光明顶玄慈, 主角().门派() == "少林派"
                            ? "此番剿灭魔教，你居功至伟。少林门下出了你这等英才，实乃苍生之福。"
                            : "此番剿灭魔教，施主居功至伟。武林能有此等少年英侠，实乃苍生之福。");
  if (主角().门派() == "武当派") {
    say(cast::宋远桥, "好孩子，今日给武当长了脸！你先行一步回山，把捷报禀告你太师父。");
    she_says("多谢大师伯，弟子这就动身。");
  }
  go_to(剧情_主地图);
}

void the_siege_of_bright_peak() {
  open_place(backdrop::光明顶);
  place(the_deadlock);
  show_place();
  she_says("六大派把光明顶围住了，明教几位首领也都带着伤，两边谁也奈何不了谁。");
  if (choose("该帮哪一边？", {"帮明教", "帮六大派"}) == 1) {
    if (the_gauntlet()) the_cult_makes_her_its_leader();
    return;
  }
  if (the_cults_champion_falls()) the_sects_win();
}

}  // namespace

void load_bright_peak() { GF::define(剧情_明教_光明顶, the_siege_of_bright_peak); }

}  // namespace lanchuan
