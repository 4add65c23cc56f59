// A disciple who comes back with too much blood on her hands works off her sentence in the kitchen
// under 缘根, who bullies her as he likes. Five of his demands obeyed and she is forgiven; beat
// him once and the temple is closed to her for good. The status bar stays hidden, so she can
// neither save her way out nor leave.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

constexpr int demands_to_serve = 5;

void eats_mouldy_rice() {
  for (const 属性 spent : {属性::生命, 属性::内力}) 通用_变更人物属性(spent, 方式::乘以, 0.9);
}

void goes_hungry() { set(属性::生命, 1); }

struct Demand {
  std::string_view words;
  TextList answers;  // to obey, then to curse him
  void (*cost)() = nullptr;
  bool ends_in_a_fight = false;
};

const Demand& demand(int which) {
  static const Demand demands[] = {
      {"愣着干什么？去打盆热水来，给我洗脚！", {"（忍气吞声）是，这就去", "你自己没长手吗？"}},
      {"来，叫三声爷爷给我听听，叫得响亮些！", {"爷爷，爷爷，爷爷……", "呸！做你的春秋大梦！"}},
      {"这碗饭赏你了，一粒都不许剩！",
       {"（捏着鼻子）吃就吃", "这饭都长毛了，你自己吃！"},
       eats_mouldy_rice},
      {"今天你不许吃饭，饿着肚子干活！", {"饿一顿也死不了", "凭什么？我偏要吃！"}, goes_hungry},
      {"闲得手痒，你来陪我练练拳脚！", {"那就领教了", "打就打，谁怕谁！"}, nullptr, true},
  };
  return demands[which - 1];
}

// She is only a lay disciple: there is no heavier penance to give her than sending her away.
void is_expelled() {
  say(cast::缘根, "好，好得很！你给我等着，有你后悔的时候！");
  say(cast::玄苦,
      "孽徒！你并非出家之人，寺里再无更重的责罚可施。从今日起，你不再是少林弟子，下山去吧。");
  set_flag(flag::少林弃徒, 1);
  add(属性::声望, -50);
  主角().set_门派("无门派");
  主角().set_称号("少林弃徒");
  go_to(剧情_主地图);
}

// True once she has beaten him. Losing to him costs her nothing but pride.
bool fights_him() {
  hide_place();
  const 战斗结果 result = 战斗_少林_僧人2();
  show_place();
  if (result == 战斗结果::胜利) return true;
  say(cast::缘根, "就这点三脚猫的本事，也敢跟我动手？滚回灶台边去！");
  return false;
}

void is_forgiven() {
  say(cast::玄苦, "这些日子磨砺下来，思过之期已满。回去吧，往后切莫再轻造杀孽。");
  set(属性::杀孽, 0);
  go_to(剧情_少林寺_日常);
}

void meets_the_bully() {
  say(cast::缘根, "新来的？老实交代，是不是偷吃了肉？");
  say(cast::缘根, "没吃肉？那就是偷喝了酒！");
  say(cast::缘根, "也没喝酒？嘿，莫不是动了色心？");
  she_says("肉是没有的，酒是没有的，满寺都是光头，色心也无处可动啊。");
  say(cast::缘根, "少贫嘴！那你犯了什么事，给发配到厨房来？");
  she_says("也没什么……就是杀了几个人。");
  say(cast::缘根, "杀过人又怎样？到了这儿，我叫你往东你不能往西。要么听话，要么死！");
}

void does_penance() {
  open_place(backdrop::少林大殿);
  add_figure(cast::玄苦, {0, 95}, cast::玄苦.name);
  show_place();
  say(cast::玄苦, "你又造了杀孽！去厨房跟着缘根做活，静下心来好好思过。");

  hide_place();
  set_backdrop(backdrop::少林厨房);
  remove(cast::玄苦.name);
  add_figure(cast::缘根, {0, 95}, cast::缘根.name);
  show_place();
  meets_the_bully();

  hide_place();
  remove(cast::缘根.name);
  add_person(cast::缘根, {0, 120});
  show_place();

  int obeyed = 0;
  for (;;) {
    if (next_click() != cast::缘根.name) continue;
    const Demand& asked = demand(roll(1, 5));
    const bool obeys = ask(cast::缘根, asked.words, asked.answers) == 1;
    if (obeys && !asked.ends_in_a_fight) {
      if (asked.cost) asked.cost();
      ++obeyed;
    } else if (fights_him()) {
      return is_expelled();
    }
    hide_place();
    show_place();
    if (obeyed >= demands_to_serve) return is_forgiven();
  }
}

}  // namespace

void load_shaolin_penance() { GF::define(剧情_少林寺_思过, does_penance); }

}  // namespace lanchuan
