// The flower valley: 周伯通 plays at fighting with her as often as she likes. Beating him earns his
// book once; losing to him earns, once, a lesson that suits her wits.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

// Her other scripture has to be trained this far before his fist wakes in it.
constexpr std::int64_t layer_for_the_empty_fist = 5;
constexpr std::int64_t slow_wits = 50, sharpest_wits = 100;

void the_scripture_stirs() {
  if (!通用_检查秘籍(Item(item::乾坤大挪移心法), layer_for_the_empty_fist) ||
      knows(style::空明拳)) {
    return;
  }
  notice("习得 [04]空明拳", "乾坤大挪移产生功效");
  learn(style::空明拳);
}

// The lesson of the 衡阳 hall, and only that lesson, teaches 形意拳; it also hands her his book and
// his fist, so holding them is no sign that she has fought him before.
bool may_have_his_gifts_from_the_hall() { return knows(style::形意拳); }

void she_won() {
  if (has(item::九阴真经) && !may_have_his_gifts_from_the_hall()) {
    say(cast::周伯通, "好师父，又输给你啦！你等着，老顽童回去苦练三年，总有一天赢回来！");
  } else if (has(item::九阴真经)) {
    say(cast::周伯通,
        "哎呀呀，老顽童输啦！这声师父我叫定了！你等着，我回去苦练三年，总有一天赢回来！");
  } else {
    say(cast::周伯通,
        "哎呀呀，你比我还厉害！我认你做师父好不好？这本破书送你，拜师礼可不许嫌寒碜！");
    notice("获得 [04]《九阴真经》");
    give(item::九阴真经);
  }
  the_scripture_stirs();
}

void she_lost() {
  // Only his double strike is sure to have come from an earlier loss to him.
  if (value_of(flag::左右互搏) > 0) {
    say(cast::周伯通, "嘻嘻，又输了吧？老顽童的本事，你再学一百年也学不完！");
    return;
  }
  if (knows(style::空明拳)) {
    say(cast::周伯通, "嘻嘻，输了吧？老顽童的本事，你再学一百年也学不完！");
    return;
  }
  if (within(属性::悟性, 0, slow_wits)) {
    say(cast::周伯通, "啧啧，你这脑瓜子也太实诚了，一点儿都不会偷懒。可怜，可怜！");
    say(cast::周伯通,
        "来来来，我教你个好玩的：左手画个方，右手画个圆，两只手各打各的，笨人才学得会！");
    notice("习得 [04]左右互搏之术");
    set_flag(flag::左右互搏, 1);
    set(属性::悟性, sharpest_wits);
    return;
  }
  say(cast::周伯通, "你这丫头真聪明，跟我一样好玩。拳要空，心要明，这套拳法便送给你啦！");
  notice("习得 [04]空明拳");
  learn(style::空明拳);
}

void plays_with_him() {
  say(cast::周伯通, "好闷好闷！小丫头，陪老顽童打一架玩玩，输了可不许哭鼻子！");
  if (choose("", {"打就打，谁怕谁", "下次再陪你玩"}) != 1) return;
  hide_place();
  const 战斗结果 result = 战斗_百花谷_周伯通();
  show_place();
  if (result == 战斗结果::胜利) return she_won();
  she_lost();
}

void in_the_flower_valley() {
  open_place(backdrop::百花谷, StatusBar::shown);
  add_person(cast::周伯通, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::周伯通.name) plays_with_him();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_flower_valley() { GF::define(剧情_百花谷, in_the_flower_valley); }

}  // namespace lanchuan
