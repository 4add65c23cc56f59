// 天龙寺, where 鸠摩智 has come for the temple's sword manual. Once she has driven him off, the
// abbot rewards her by what she already knows: the family's finger art, or its sword manual for one
// who bears the family's name.
#include <string>
#include <string_view>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

// The words of the offer. One who already bears the family's name is asked to join the family,
// not to give up her own name for it.
struct Offer {
  std::string_view abbot, thought, decline, closing;
};
constexpr Offer to_change_her_name{
    "原来如此，也是缘法。施主若肯入我段氏一门，这六脉神剑剑谱便交托于你。",
    "改姓段？这剑谱固然难得，可祖宗的姓氏……", "多谢大师美意，姓氏不敢轻改",
    "从今往后，我便是[姓名]了。大师放心，这剑谱绝不落入外人之手。"};
constexpr Offer to_one_of_the_name{
    "原来如此，也是缘法。施主本就姓段，若肯认入我段氏一门，这六脉神剑剑谱便交托于你。",
    "认入段氏一门？这剑谱固然难得，可从此便要担起段家的干系……", "多谢大师美意，晚辈不敢高攀",
    "从今往后，我便是段氏门中人了。大师放心，这剑谱绝不落入外人之手。"};

void takes_the_family_name(const Offer& offer) {
  主角().set_姓("段");
  主角().set_姓名("段" + 主角().名());
  add(属性::声望, 50);
  notice("获得 [04]《六脉神剑剑谱》");
  give(item::六脉神剑剑谱);
  she_says(offer.closing);
}

// The lesson of the 衡阳 hall teaches the finger art too, and only that lesson teaches 形意拳:
// one who took it may never have seen the valley prison, or may have had the art from both.
bool may_have_it_from_the_hall() { return knows(style::形意拳); }

void offered_the_manual() {
  say(cast::枯荣大师, "方才女施主出手，指力中正平和，竟是我段家的一阳指？");
  if (may_have_it_from_the_hall()) {
    she_says("大师好眼力。晚辈机缘巧合，得高人传了这路指法，却不知原是贵府的家传绝学。");
  } else {
    she_says("大师好眼力。这是我在万劫谷救人之后，华赫艮前辈代他家主人所传。");
  }
  const Offer& offer = 主角().姓() == "段" ? to_one_of_the_name : to_change_her_name;
  say(cast::枯荣大师, offer.abbot);
  if (choose(offer.thought, {std::string(offer.decline), "晚辈愿入段氏一门"}) == 2) {
    takes_the_family_name(offer);
  } else {
    add(属性::侠义, 10);
  }
}

void taught_the_finger_art() {
  say(cast::枯荣大师, "施主仗义相助，老衲无以为谢，便将我段家的一阳指传了施主罢。");
  notice("习得 [04]一阳指");
  learn(style::一阳指);
  she_says("多谢大师。晚辈定当勤加修习，不负大师厚赐。");
}

void at_the_temple() {
  open_place(backdrop::天龙寺);
  add_figure(cast::鸠摩智, {108, 95}, cast::鸠摩智.name);
  add_figure(cast::枯荣大师, {-108, 95}, cast::枯荣大师.name);
  show_place();

  say(cast::鸠摩智, "小僧远道而来，只想借贵寺的六脉神剑剑谱一观而已，大师何必如此吝啬？");
  say(cast::枯荣大师, "此乃段氏不传之秘，恕老衲不能从命。");
  say(cast::鸠摩智, "小僧愿以本门三门绝技相换，一本换三本，贵寺稳赚不赔。");
  she_says("（小声）这和尚做买卖倒是一把好手，可人家不卖，哪有硬买的道理？");
  say(cast::鸠摩智, "大师既然不信，小僧便先献丑，请诸位看一看这火焰刀的分量。");
  play_effect(SceneEffect::demonstration, {0, 48});
  say(cast::枯荣大师, "明王神功盖世，老衲佩服。只是剑谱之事，仍请免开尊口。");
  say(cast::鸠摩智, "敬酒不吃吃罚酒！今日不交剑谱，小僧便拆了这天龙寺！");
  she_says("好大的口气！佛门清净地，岂容你撒野？我来领教领教！");

  if (!battle(战斗_天龙寺_鸠摩智)) return;
  say(cast::鸠摩智, "中原竟有这等人物……今日便算小僧认栽，后会有期！");
  remove(cast::鸠摩智.name);
  remove(cast::枯荣大师.name);
  add_figure(cast::枯荣大师, {0, 95}, cast::枯荣大师.name);

  if (Style(style::一阳指).等级() >= 1) {
    offered_the_manual();
  } else {
    taught_the_finger_art();
  }
  go_to(剧情_主地图);
}

}  // namespace

void load_tianlong_temple() { GF::define(剧情_天龙寺, at_the_temple); }

}  // namespace lanchuan
