// The martial hall of 衡阳: the master spars for silver at a fifth, half or all of his strength,
// and a loss costs her nothing but the fee. His five-tael lesson in 形意拳 hands over far more
// than a lesson: silver, most styles, a sword, the manuals and a good share of every attribute.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/style.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/hengyang.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

struct Bout {
  std::int64_t price;
  double strength;  // the share of the master's own that he brings to it
};
constexpr Bout light_bout{2, 0.2}, half_bout{10, 0.5}, full_bout{20, 1};

constexpr std::int64_t lesson_price = 5;

// clang-format off
constexpr StyleId styles_taught[] = {
    style::形意拳, style::罗汉拳, style::空明拳, style::太极拳, style::七伤拳, style::自创武功,
    style::铁掌, style::绵掌, style::混元掌, style::天山六阳掌, style::黯然销魂掌, style::降龙十八掌,
    style::弹指神通, style::一阳指, style::参合指, style::拈花指,
    style::五岳剑法, style::金蛇剑法, style::太极剑, style::玄铁剑法, style::独孤九剑,
    style::寒冰真气, style::北冥神功, style::泼墨神功, style::太玄经神功,
};
constexpr ItemId items_given[] = {
    item::真武剑,
    item::华山心法, item::紫霞秘籍, item::武当心法, item::含沙射影, item::凌波微步,
    item::药王神篇, item::梯云纵, item::九阳真经, item::葵花宝典, item::九阴真经,
    item::公公剑谱, item::北冥神功, item::乾坤大挪移心法, item::六脉神剑剑谱, item::易筋经,
};
// The maxima come before life and inner force, which they cap.
constexpr std::pair<属性, double> attributes_raised[] = {
    {属性::学点, 200}, {属性::力道, 500}, {属性::身法, 100}, {属性::护体, 500},
    {属性::拳掌, 100}, {属性::御剑, 100}, {属性::暗器, 100}, {属性::医疗, 100},
    {属性::用毒, 100}, {属性::解毒, 100},
    {属性::生命上限, 2800}, {属性::内力上限, 2500}, {属性::生命, 2800}, {属性::内力, 2500},
};
// clang-format on

bool pay(std::int64_t price) {
  if (!within(属性::银两, price)) {
    say(cast::武馆馆主, come_back_with_silver);
    return false;
  }
  add(属性::银两, -static_cast<double>(price));
  return true;
}

// Win or lose, she walks out of the ring on her own feet.
void spar(const Bout& bout) {
  if (!pay(bout.price)) return;
  hide_place();
  const 战斗结果 result = 战斗_衡阳武馆_馆主(bout.strength);
  show_place();
  if (result == 战斗结果::胜利) {
    say(cast::武馆馆主, "好根骨！老夫开馆这二十年，像你这般一点就透的，没见过几个。");
  } else {
    say(cast::武馆馆主, "胜败乃兵家常事。回去把马步再扎稳些，改日再来，老夫等着你。");
  }
}

// Given without a word to her: she finds out what she got by looking.
void take_the_lesson() {
  if (!pay(lesson_price)) return;
  add(属性::银两, 60000);
  Style(style::自创武功).set_名称(通知系统_显示输入框并等待("输入自创武功名称（限六个汉字）", 6));
  for (const StyleId taught : styles_taught) learn(taught);
  for (const ItemId given : items_given) give(given);
  for (const auto& [attribute, amount] : attributes_raised) add(attribute, amount);
}

void see_the_master() {
  // Once she knows 形意拳 the lesson is gone from the list, and the leave option stays fifth.
  const std::string lesson = knows(style::形意拳) ? "" : "学一路形意拳（五两）";
  switch (ask(
      cast::武馆馆主, "",
      {"讨教两成功力（二两）", "讨教五成功力（十两）", "讨教十成功力（二十两）", lesson, "告辞"})) {
    case 1: return spar(light_bout);
    case 2: return spar(half_bout);
    case 3: return spar(full_bout);
    case 4: return take_the_lesson();
    default: return;
  }
}

void at_the_martial_hall() {
  open_place(backdrop::厅堂, StatusBar::shown);
  add_person(cast::武馆馆主, {245, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::武馆馆主.name) see_the_master();
    if (clicked == "离开") return go_to(剧情_衡阳);
  }
}

}  // namespace

void load_hengyang_martial_hall() { GF::define(剧情_衡阳武馆, at_the_martial_hall); }

}  // namespace lanchuan
