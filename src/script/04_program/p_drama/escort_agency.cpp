// 福威镖局, fallen on hard times: 林平之 asks her to find his parents, and each time she comes back
// his errand has moved on, through the ruined temple and the storming of 青城. The last report
// earns the family's sword manual.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

// The steps of flag::林平之; the ruined temple sets 2 and 青城 sets 4.
enum Errand {
  not_met = 0,
  searching = 1,
  fate_learnt = 2,
  told = 3,
  avenged = 4,
  rewarded = 5,
};

void asks_for_help() {
  she_says("好气派的一座镖局，怎么冷冷清清的，连个看门的趟子手都没有？");
  say(cast::林平之, "姑娘有所不知，我林家福威镖局三代走镖，前些日子一夜之间被人挑了。");
  say(cast::林平之, "镖师死的死、散的散，我爹娘也被仇家掳走，至今下落不明。");
  she_says("仇家是谁？官府不管吗？");
  say(cast::林平之, "对头武功太高，官府哪里管得了。我本事低微，连他们的影子都摸不着。");
  say(cast::林平之, "（深深一揖）姑娘像是江湖上的行家，求你帮我打听爹娘的下落，还有那伙仇人！");
  she_says("行走江湖，遇上了便不能不管。你放心，我替你留意着。");
  set_flag(flag::林平之, searching);
}

void waits_for_news() {
  say(cast::林平之, "姑娘，我爹娘……有消息了吗？");
  she_says("还没有。你别急，我一有消息就来告诉你。");
}

void hears_their_fate() {
  she_says("林公子，我在一座破庙里见到了令尊……我去晚了一步，他伤得太重，没能撑过去。");
  she_says("令堂没在庙里。可听他话里的意思，她只怕也已经遭了毒手。");
  say(cast::林平之, "什么？！爹……娘……");
  she_says("下手的是青城派掌门余沧海，还有那个驼背的木高峰，两人都冲着你家的剑谱而来。");
  she_says("令尊临终托我带话：福州向阳巷老宅的祖传之物要好生看守，万万不可翻看。");
  she_says("他还说，爹娘不怪你，叫你别为他们报仇，好好活下去。");
  say(cast::林平之, "（咬牙）别报仇？爹娘的血仇，我林平之这辈子都忘不了！");
  say(cast::林平之, "姑娘为我林家奔走，这份恩情，平之记在心里。");
  set_flag(flag::林平之, told);
}

// Just told, he has only his resolve to show; what came of it waits for a later visit.
void sets_out_for_revenge() {
  say(cast::林平之, "姑娘，平之这就动身。先寻木高峰那驼子，再找余沧海算账！");
}

void tells_of_his_revenge() {
  say(cast::林平之, "木高峰那驼子，已经死在我剑下了。只是他临死撒了一把毒粉，我这双眼睛……");
  say(cast::林平之, "如今我什么都看不见了。余沧海还活着，我却再也找不到他。");
}

void hears_of_the_last_killer() {
  she_says("林公子，我去了青城山。余沧海已经伏诛，青城派也一蹶不振了。");
  say(cast::林平之, "余沧海……死了？爹、娘，你们听见了吗？大仇得报了！");
  say(cast::林平之,
      "这是我林家祖传的剑谱，我眼睛瞎了，留着也没用。姑娘收下，也算林家的剑法有了传人。");
  give(item::公公剑谱);
  set_flag(flag::林平之, rewarded);
}

void talk_to_林平之(bool& told_this_visit) {
  switch (value_of(flag::林平之)) {
    case not_met: return asks_for_help();
    case searching: return waits_for_news();
    case fate_learnt: told_this_visit = true; return hears_their_fate();
    case told: return told_this_visit ? sets_out_for_revenge() : tells_of_his_revenge();
    case avenged: return hears_of_the_last_killer();
    default:
      return say(cast::林平之, "姑娘的大恩，林家世世代代都不会忘。往后路过福州，记得来坐坐。");
  }
}

void at_the_agency() {
  open_place(backdrop::福威镖局, StatusBar::shown);
  add_person(cast::林平之, {245, 120});
  show_commands({"离开"});
  show_place();

  bool told_this_visit = false;
  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::林平之.name) talk_to_林平之(told_this_visit);
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_escort_agency() { GF::define(剧情_福威镖局, at_the_agency); }

}  // namespace lanchuan
