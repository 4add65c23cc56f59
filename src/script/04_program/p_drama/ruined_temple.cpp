// The ruined temple off the map. On one visit 木高峰 is torturing the dying escort master 林震南
// for his family's sword manual; on a later one 李莫愁 has 程英 cornered. After both it stands
// empty.
#include <string>

#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// Picks at most one episode for an arrival from two flags, plays it, then either lets her linger
// in the temple or ends the visit. 林平之 at 1 brings the rescue, which moves it to 2 and 破庙 to 1; on
// a later arrival 破庙 at 1 brings 李莫愁 and becomes 2. Episodes report back through this type: stay
// means the hub is open and the click loop may run, leave means the handler must return at once,
// because she has chosen the map or lost a fight.
enum class Then { stay, leave };

// The bar comes back only once an episode is over, so nothing is saved in the middle of one.
void leaves_the_hub_open() {
  show_commands({"离开"});
  场景系统_显示主界面(true);
  show_place();
}

// --- 木高峰 and 林震南.

// Whom 木高峰 would rather not cross: the master of a sect's disciple, or the sect or cult that
// she heads or serves herself, where no master sends her.
struct Backing {
  std::string she_says, he_thinks, he_says;
};

// The title is tested before the sect, so 武当掌门 gets her own lines and not a disciple's. The last
// return builds its line from the sect's name, so the caller must rule out 无门派 first, or she would
// announce herself as 无门派弟子.
Backing who_stands_behind_her() {
  const std::string sect = 主角().门派(), name = 主角().姓名();
  if (主角().称号() == "武当掌门") {
    return {"武当掌门" + name + "在此。阁下要动林总镖头，先问问武当派答不答应。",
            "（暗想）武当掌门亲自出面，犯不着为一本剑谱同整个武当派结下这个梁子……",
            "嘿嘿，原来是武当掌门，驼子不过同林总镖头叙叙旧，这便告辞。"};
  }
  if (sect == "明教") {
    return {"明教教主" + name + "在此。阁下要动林总镖头，先问问我明教上下答不答应。",
            "（暗想）明教教主亲自出面，犯不着为一本剑谱同整个明教结下这个梁子……",
            "嘿嘿，原来是教主大驾，驼子不过同林总镖头叙叙旧，这便告辞。"};
  }
  if (sect == "日月教") {
    return {"日月神教" + name + "在此。阁下要动林总镖头，先问问黑木崖答不答应。",
            "（暗想）日月神教的人可惹不起，犯不着为一本剑谱同黑木崖结下这个梁子……",
            "嘿嘿，原来是神教的朋友，驼子不过同林总镖头叙叙旧，这便告辞。"};
  }
  if (sect == "南海派") {
    return {"南海派弟子" + name + "在此，南海鳄神是我师父。阁下要不要同他讲讲道理？",
            "（暗想）南海鳄神那个凶神的徒弟？犯不着为一本剑谱去招惹那个疯子……",
            "嘿嘿，原来是南海派的高足，驼子不过同林总镖头叙叙旧，这便告辞。"};
  }
  return {sect + "弟子" + name + "，奉家师之命行走江湖。阁下要不要同家师讲讲道理？",
          "（暗想）这丫头的师父可不好惹，犯不着为一本剑谱结下这个梁子……",
          "嘿嘿，原来是名门高徒，驼子不过同林总镖头叙叙旧，这便告辞。"};
}

// False once she has lost.
bool drives_off_木高峰() {
  she_says("住手！欺负一个受了重伤的人，这算什么英雄好汉？");
  say(cast::木高峰, "哟，哪里钻出来的小丫头，也敢管驼子的闲事？");
  if (主角().门派() == "无门派") {
    she_says("路见不平，人人管得。你这驼背老贼，今天休想再动林总镖头一根手指！");
    say(cast::木高峰, "好大的口气！驼子先拧断你的脖子，再来收拾姓林的。");
    if (!battle(战斗_破庙_木高峰)) return false;
    say(cast::木高峰, "小丫头，有两下子。这笔账驼子记下了，咱们走着瞧！");
  } else {
    // With a sect behind her there is no fight, so this branch cannot fail.
    const Backing backing = who_stands_behind_her();
    she_says(backing.she_says);
    say(cast::木高峰, backing.he_thinks);
    say(cast::木高峰, backing.he_says);
  }
  remove(cast::木高峰.name);
  return true;
}

void hears_林震南_out() {
  she_says("林总镖头，我受令郎所托，一路寻你到此。你伤得怎样？");
  say(cast::林震南, "平之……平之他还活着？好，好……姑娘大恩，林某只能来世再报了。");
  say(cast::林震南, "我夫妇二人被青城派一路追杀，为的全是我林家那部剑谱。");
  say(cast::林震南, "姑娘见到平之，替我捎一句话：福州向阳巷老宅里有件祖传之物。");
  say(cast::林震南, "叫他务必好生看守，万万不可翻看，这是林家先祖的遗训。");
  say(cast::林震南, "再告诉他，爹娘不怪他，叫他别为我们报仇……好好活下去。");
  she_says("林总镖头放心，这句话我一个字也不会落下。");
  say(cast::林震南, "多谢……姑娘……");
  remove(cast::林震南.name);
}

Then the_rescue() {
  add_figure(cast::木高峰, {-108, 95}, cast::木高峰.name);
  add_figure(cast::林震南, {108, 95}, cast::林震南.name);
  show_place();
  say(cast::木高峰, "林总镖头，你那辟邪剑谱藏在哪儿，说出来，驼子给你个痛快。");
  say(cast::林震南, "林家根本没有什么剑谱，你便是杀了我，我也拿不出来。");
  say(cast::木高峰, "嘴硬！青城派把你福威镖局挑了，可不是为了看热闹。");
  say(cast::林震南, "余沧海要的东西，你也想要？一群豺狼，哪个都别想得逞。");
  say(cast::木高峰, "骂得好。驼子就喜欢嘴硬的，倒要看看你能硬到几时。");
  say(cast::林震南, "（咳血）要杀便杀，姓林的皱一下眉头，便不是好汉。");
  say(cast::木高峰, "既然问不出来，留着你也没用，驼子这就送你上路！");
  say(cast::林震南, "平之……爹爹对不住你……");
  she_says("（躲在神像后）那不是福威镖局的林总镖头吗？他竟落到了这步田地！");
  // Walking away sets no flag: 林平之 stays at 1, and the rescue is offered again on the next arrival
  // that allows an event.
  if (choose("怎么办？", {"出手相救", "悄悄离开破庙"}) != 1) {
    go_to(剧情_主地图);
    return Then::leave;
  }
  if (!drives_off_木高峰()) return Then::leave;
  hears_林震南_out();
  // Both flags move only after the dying man's message. Were 林平之 left at 1, it would win the first
  // test in on_arrival and replay the rescue, and 破庙 at 1 would never get its turn.
  set_flag(flag::林平之, 2);
  set_flag(flag::破庙, 1);
  hide_place();
  leaves_the_hub_open();
  return Then::stay;
}

// --- 李莫愁 and 程英.

void 程英_gives_the_pills() {
  notice("获得 [04]九花玉露丸");
  give(item::九花玉露丸, 5);
  say(cast::程英, "姑娘保重，咱们后会有期。");
  she_says("下回再碰上那个女魔头，记得先喊我，我给她唱支曲子送行。");
  // The place stays hidden from here until leaves_the_hub_open shows it again, by then without
  // figures.
  hide_place();
  remove(cast::程英.name);
}

bool steps_in() {
  she_says("以大欺小，羞也不羞？这位姐姐，我来帮你！");
  say(cast::李莫愁, "又来一个送死的。也好，黄泉路上你们两个做个伴。");
  if (!battle(战斗_破庙_李莫愁1)) return false;
  she_says("实话告诉你，我这几手功夫，是桃花岛黄岛主亲自指点的。");
  say(cast::李莫愁, "黄老邪竟肯指点你？难怪有这般手段……哼，今日算你们运气好。");
  add(属性::侠义, 10);
  remove(cast::李莫愁.name);
  say(cast::程英, "多谢姑娘仗义援手。这几颗药丸是我师父亲手所配，请姑娘收下。");
  程英_gives_the_pills();
  return true;
}

bool watches() {
  hide_place();
  add_figure(cast::黄药师, {0, 120}, cast::黄药师.name);
  show_place();
  say(cast::黄药师, "李莫愁，欺负我桃花岛的弟子，你胆子不小。");
  say(cast::黄药师, "神像后面那个小姑娘，看了半天热闹，也该出来了。");
  say(cast::黄药师, "我传你一手功夫，你去替我教训她。老夫亲自动手，没的辱没了身份。");
  notice("习得 [04]弹指神通");
  // She has the art before the fight begins. This way earns it in place of the 侠义 that steps_in
  // adds.
  learn(style::弹指神通);
  say(cast::李莫愁, "现学现卖？黄老邪，你也太小看我赤练仙子了。");
  she_says("小看不小看，过两招便知道了。");
  if (!battle_unseen(战斗_破庙_李莫愁2)) return false;
  show_place();
  say(cast::李莫愁, "好个黄老邪，连临阵教的徒弟都这般难缠。我认栽便是。");
  // The figures change while the place is hidden; 程英 is taken off at x 108 and put back at 0,
  // since she now stands alone.
  hide_place();
  remove(cast::李莫愁.name);
  remove(cast::程英.name);
  remove(cast::黄药师.name);
  add_figure(cast::程英, {0, 95}, cast::程英.name);
  show_place();
  say(cast::程英, "师父已经走了，他老人家不爱听人道谢，我便替他谢过姑娘。这几颗药丸请收下。");
  程英_gives_the_pills();
  return true;
}

Then the_cornered_disciple() {
  add_figure(cast::李莫愁, {-108, 95}, cast::李莫愁.name);
  add_figure(cast::程英, {108, 95}, cast::程英.name);
  show_place();
  say(cast::李莫愁, "小丫头，偷了书跑了三天三夜，还不是落到我手里？快把书交出来。");
  say(cast::程英, "那本书本就不是你的，谈不上一个“偷”字。");
  say(cast::李莫愁, "牙尖嘴利，跟你那个古怪师父一个样。");
  say(cast::程英, "你骂我可以，不许辱我师父。");
  say(cast::李莫愁, "黄老邪算什么东西？桃花岛的功夫，花里胡哨，中看不中用。");
  say(cast::程英, "桃花岛的功夫好不好，你试过便知。");
  say(cast::李莫愁, "哈哈，就凭你？你师父躲在岛上吹箫，可救不了你。");
  say(cast::程英, "我不要谁来救。今日就算死在这里，也不让你拿走那本书。");
  say(cast::李莫愁, "有骨气。那我便成全你！");
  const int answer = choose("怎么办？", {"上前相助", "先看看再说", "悄悄离开"});
  // Set before the answer is acted on, so even slipping away uses up this episode, unlike the
  // rescue.
  set_flag(flag::破庙, 2);
  if (answer == 3) {
    go_to(剧情_主地图);
    return Then::leave;
  }
  // Answer 3 has already returned, so whatever is not 1 here means watching.
  if (!(answer == 1 ? steps_in() : watches())) return Then::leave;
  leaves_the_hub_open();
  return Then::stay;
}

Then on_arrival() {
  if (value_of(flag::林平之) == 1) return the_rescue();
  if (value_of(flag::破庙) == 1) return the_cornered_disciple();
  leaves_the_hub_open();
  she_says("破庙里空荡荡的，除了蛛网便只有灰尘。改日路过，再进来瞧瞧吧。");
  return Then::stay;
}

void at_the_temple() {
  open_place(backdrop::破庙);
  if (场景系统_检查能否触发事件()) {
    if (on_arrival() == Then::leave) return;
  } else {
    // When no event may start, the flags are left alone and a waiting episode keeps for another
    // visit.
    leaves_the_hub_open();
  }
  // Other clicks are ignored. The loop ends only through 离开, so each path that reaches it must
  // have opened the hub first.
  for (;;) {
    if (next_click() == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_ruined_temple() { GF::define(剧情_破庙, at_the_temple); }

}  // namespace lanchuan
