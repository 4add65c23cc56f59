// The gate of 少林寺 for a heroine who is not of the temple. She may ask to join, or trust to her
// lightness skill and slip past the monks to the scripture hall, where a blind grab along the
// shelves brings out a sutra, a secret art or the old monk who guards them. However far she gets,
// sneaking in ends on the world map.
#include <algorithm>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

enum class Then { stay, leave };

// Her own agility, not what her gear lends her, is what the monks fail to see. With none at all
// she still tries, and is always caught.
bool slips_past(std::int64_t watchfulness) {
  const int watch = roll(1, watchfulness);
  return watch < roll(1, std::max<std::int64_t>(1, 主角().身法()));
}

void runs_off() { she_says("糟糕，被发现了！三十六计，走为上计！"); }

void found_a_sutra(std::string_view sutra) {
  notice("获得[04]《" + std::string(sutra) + "》");
  she_says("唉，原来只是一部佛经，念经我可不在行。今天手气不好，改日再来碰碰运气。");
}

// He lays sutras where thieves reach, and counts her wins over him: only a run of them unbroken
// by a loss or a flight shows him that she is worth the last of the scriptures.
void meets_the_nameless_monk() {
  add_figure(cast::无名僧, {0, 95}, cast::无名僧.name);
  say(cast::无名僧, "女施主，拈花指练到几成了？易筋经又参到了第几层？");
  she_says("（吓了一跳）你……你是什么时候站在这儿的？我怎么一点声响都没听见？");
  say(cast::无名僧, "老衲在这阁里扫地，扫了四十多个年头，落叶都认得老衲的扫帚了。");
  say(cast::无名僧, "这些年偷书的不少，穿官靴的、戴斗笠的都有。翻墙进来的，施主也不是头一个。");
  say(cast::无名僧, "老衲在施主伸手之处摆了几部佛经，盼施主读上几页，放下争强好胜的心。");
  say(cast::无名僧, "可施主身上揣着的，偏偏还是本寺的易筋经。");

  if (choose("", {"晚辈斗胆，请大师赐教！", "（趁他不备，悄悄溜走）"}) != 1) {
    return set(属性::扫地僧, 1);
  }
  hide_place();
  const 战斗结果 result = 战斗_少林_无名僧();
  show_place();
  if (result == 战斗结果::胜利) {
    say(cast::无名僧, "好俊的功夫。练到这一步，更要用在正道上，莫负了这身本事。");
    she_says("是，晚辈绝不拿这身功夫为非作歹。");
    return add(属性::扫地僧, 1);
  }
  say(cast::无名僧, "武功练得越高，戾气积得越重。没有慈悲心去化解，终有一日伤人伤己。");
  say(cast::无名僧, "所以佛法修为不到，武功便到不了绝顶。施主，回头是岸。");
  she_says("我偏不信这个邪！大师等着，我还会再来的。");
  set(属性::扫地僧, 1);
}

bool ready_for_the_marrow_scripture() {
  return within(属性::扫地僧, 6, 6) && 通用_检查武功(Style(style::拈花指), 10) &&
         通用_检查秘籍(Item(item::易筋经), 5) && within(属性::洗髓经, 1, 1);
}

void searches_the_shelves() {
  switch (roll(1, 9)) {
    case 1: return found_a_sutra("法华经");
    case 2: return found_a_sutra("阿含经");
    case 3: return found_a_sutra("楞严经");
    case 4: return found_a_sutra("法句经");
    case 5: return found_a_sutra("入道四行经");
    case 6:
      if (!knows(style::拈花指)) {
        notice("发现[04]《七十二绝技•拈花指》");
        she_says("七十二绝技之一！这一趟总算没白来，赶紧记下要诀。");
        return learn(style::拈花指);
      }
      if (!has(item::易筋经)) {
        notice("发现[04]《易筋经》");
        she_says("易筋经？这可是少林的镇寺之宝！趁没人发觉，快走。");
        return give(item::易筋经);
      }
      return meets_the_nameless_monk();
    case 7:
      if (!ready_for_the_marrow_scripture()) return found_a_sutra("法华经");
      notice("发现[04]《洗髓经》");
      she_says("洗髓经……竟真让我找着了！此地不宜久留！");
      return add(属性::洗髓经, 1);
    case 8: return found_a_sutra("阿含经");
    default: return found_a_sutra("楞严经");
  }
}

void sneaks_in() {
  if (!slips_past(50)) {
    hide_place();
    show_place();
    say(cast::少林僧人, "站住！佛门清净之地，岂容心怀叵测之人擅闯！");
    runs_off();
    return go_to(剧情_主地图);
  }
  hide_place();
  remove(cast::少林僧人.name);
  show_place();
  she_says("嘿嘿，那和尚连我的影子都没瞧见。听说藏经阁里秘籍成山，去开开眼界。");

  if (!slips_past(60)) {
    hide_place();
    set_backdrop(backdrop::藏经阁);
    add_figure(cast::少林僧人, {0, 95}, cast::少林僧人.name);
    show_place();
    say(cast::少林僧人, "藏经阁乃本寺重地，没有方丈法旨，任谁也不得擅入！");
    she_says("怎么这儿也有人守着？溜了溜了！");
    return go_to(剧情_主地图);
  }
  hide_place();
  set_backdrop(backdrop::藏经阁);
  show_place();
  she_says("这就是藏经阁？书架一排接着一排，该从哪儿翻起才好……");
  hide_place();
  show_place();
  searches_the_shelves();
  go_to(剧情_主地图);
}

Then greets_her() {
  say(cast::少林僧人, "阿弥陀佛，此处乃少林寺。女施主远道而来，不知有何贵干？");
  switch (
      choose("", {"弟子仰慕少林，想拜师学艺", "路过宝刹，随便看看", "（施展轻功，偷偷溜进去）"})) {
    case 1: {
      const std::string sect = 主角().门派();
      if (sect != "无门派" && sect != "明教") {
        say(cast::少林僧人, "施主已有师门在身，少林不收别派弟子，还请见谅。");
        return Then::stay;
      }
      say(cast::少林僧人, "武功可以行善，亦可作恶，全凭一心。愿我佛指引施主，请随贫僧去见方丈。");
      go_to(剧情_少林寺_拜师);
      return Then::leave;
    }
    case 3: sneaks_in(); return Then::leave;
    default: return Then::stay;
  }
}

void at_the_gate() {
  open_place(backdrop::少林山门, StatusBar::shown);
  add_person(cast::少林僧人, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::少林僧人.name && greets_her() == Then::leave) return;
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_shaolin_gate() { GF::define(剧情_少林寺, at_the_gate); }

}  // namespace lanchuan
