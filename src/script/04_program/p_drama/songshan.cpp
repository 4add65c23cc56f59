// The hall of 嵩山, where the league master 左冷禅 sends her on one errand after another and pays
// for each. The errands are run elsewhere (the ceremony at 衡阳, the swordsman at 华山, the elder
// in the brothel of 襄阳, the nun in the sword-casting valley); here she takes them and reports
// back, one step of the chain for each word with him.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

// The steps of his chain of errands, as the flag 左冷禅 keeps them.
enum Errand {
  not_met = 0,
  holds_the_token = 1,
  stop_the_ceremony = 2,
  ceremony_stopped = 3,
  ceremony_reported = 4,
  find_the_heir = 5,
  heir_beaten = 6,
  heir_paid_for = 7,
  fetch_the_elder = 8,
  elder_sent = 9,
  elder_reported = 10,
  teach_the_nun = 11,
  refused_the_nun = 12,
  nun_beaten = 13,
  chain_closed = 14,
};

constexpr double heir_reward = 500;

void next(Errand step) { set_flag(flag::左冷禅, step); }

// The bamboo lane of 襄阳 may come before his errands: there she saw 封不平 at his side, whether
// she walked on or beat them both.
enum class TheLane { still_ahead, walked_past, won };

TheLane the_lane() {
  switch (主角()[属性::越女剑]) {
    case 0: return TheLane::walked_past;
    case 1: return TheLane::still_ahead;
    default: return TheLane::won;
  }
}

void welcomes_her() {
  say(cast::左冷禅,
      the_lane() == TheLane::won
          ? "是你？绿竹巷里坏老夫好事的丫头。嘿嘿，不打不相识，老夫倒看中了你这身本事。"
          : "你就是这些日子江湖上传得沸沸扬扬的那位[姓]姑娘？嗯，果然英气逼人。");
  say(cast::左冷禅,
      "老夫身为五岳剑派盟主，身边正缺一个办事利落的人。眼下有几桩差事，不知你肯不肯相助？");
  she_says("盟主看得起晚辈，晚辈自当效劳。");
  say(cast::左冷禅, "好！这面令旗你收着，见令如见老夫，五岳各派都得给你三分薄面。");
  notice("获得[04]五岳令");
  give(item::五岳令);
  next(holds_the_token);
}

void sends_her_to_the_ceremony() {
  say(cast::左冷禅, "衡山刘正风要在衡阳金盆洗手。哼，说是退隐，实则是要去投魔教的曲洋长老。");
  say(cast::左冷禅, "你持五岳令赶去衡阳，以盟主之名叫他把这盆水端稳了，洗不得！");
  next(stop_the_ceremony);
}

void sends_her_for_the_heir() {
  say(cast::左冷禅,
      the_lane() == TheLane::still_ahead
          ? "华山剑宗当年败走，传人流落在外。你替老夫寻到他，试试他的剑，再请他来嵩山一叙。"
          : "华山剑宗的传人封不平，你在襄阳绿竹巷见过。他先前跟过老夫，如今回了华山。"
            "你去寻他，试试他的剑，再请他来嵩山一叙。");
  next(find_the_heir);
}

void takes_the_report_of_the_ceremony() {
  she_says("盟主，衡阳那盆水没洗成。刘正风身负重伤，被人救走了。");
  say(cast::左冷禅, "干得好！他这一走，再也没脸自称正派中人。嘿嘿，正合老夫心意。");
  next(ceremony_reported);
}

void pays_for_the_heir() {
  notice("获得[04]银子500两");
  add(属性::银两, heir_reward);
  she_says("五百两？！盟主出手好阔绰，晚辈这辈子还没摸过这么多银子。");
  say(cast::左冷禅, "老夫向来赏罚分明。替嵩山出力的，从不让他吃亏。");
  next(heir_paid_for);
}

void sends_her_for_the_elder() {
  say(cast::左冷禅, "泰山派有位长老叫玉机子，老夫有意扶他做泰山掌门。你去把他请来，越快越好。");
  next(fetch_the_elder);
}

void takes_the_report_of_the_elder() {
  she_says("盟主，玉机子找到了。他老人家……是在襄阳的青楼里被晚辈请出来的。");
  say(cast::左冷禅, "咳！此事你知我知，到此为止。泰山的家务，不该问的别问。");
  next(elder_reported);
}

void puts_the_nun_to_her() {
  say(cast::左冷禅,
      "恒山定逸那老尼处处与老夫作对。她眼下正在铸剑谷，你去教训教训她，让她知道些分寸。");
  if (choose("", {"晚辈遵命", "恕难从命"}) == 1) return next(teach_the_nun);
  say(cast::左冷禅, "哼，不识抬举！老夫本想传你一门嵩山绝学，如今看来，是老夫看走了眼。你走吧。");
  next(refused_the_nun);
}

void teaches_her_his_art() {
  say(cast::左冷禅, "定逸吃了这个亏，总该老实些了。你办事得力，老夫就传你一门看家的内功。");
  notice("习得[04]寒冰真气");
  learn(style::寒冰真气);
  next(chain_closed);
}

void talk_to_左冷禅() {
  switch (value_of(flag::左冷禅)) {
    case not_met: return welcomes_her();
    case holds_the_token:
      if (value_of(flag::衡山) == 0) return sends_her_to_the_ceremony();
      return sends_her_for_the_heir();
    case ceremony_stopped: return takes_the_report_of_the_ceremony();
    case ceremony_reported: return sends_her_for_the_heir();
    case heir_beaten: return pays_for_the_heir();
    case heir_paid_for: return sends_her_for_the_elder();
    case elder_sent: return takes_the_report_of_the_elder();
    case elder_reported: return puts_the_nun_to_her();
    case nun_beaten: return teaches_her_his_art();
    case stop_the_ceremony: return say(cast::左冷禅, "还站在这里做什么？刘正风的金盆，可不等人。");
    case find_the_heir:
      return say(cast::左冷禅, "剑宗的传人就在华山附近，你去那里走一遭，自然寻得到。");
    case fetch_the_elder: return say(cast::左冷禅, "玉机子还没请来？他多半在襄阳，你仔细找找。");
    case teach_the_nun: return say(cast::左冷禅, "定逸就在铸剑谷，老夫等你的好消息。");
    case refused_the_nun:
    case chain_closed: return say(cast::左冷禅, "老夫这里没有你的差事了，请便吧。");
    default: return;
  }
}

void in_the_hall() {
  open_place(backdrop::嵩山大殿, StatusBar::shown);
  add_person(cast::左冷禅, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::左冷禅.name) talk_to_左冷禅();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_songshan() { GF::define(剧情_嵩山派, in_the_hall); }

}  // namespace lanchuan
