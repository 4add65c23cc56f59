// The clinic of 衡阳: the doctor teaches medicine for silver, a little more each lesson, and sells
// two remedies.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/hengyang.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t lesson_price = 100;

struct Remedy {
  ItemId item;
  std::int64_t price;
};
constexpr Remedy wound_powder{item::金创药, 5}, breath_pill{item::小还丹, 15};

bool pay(std::int64_t price) {
  if (!within(属性::银两, price)) {
    say(cast::大夫, come_back_with_silver);
    return false;
  }
  add(属性::银两, -static_cast<double>(price));
  return true;
}

// The lesson says that she has learnt, never how much.
void take_a_lesson() {
  if (!pay(lesson_price)) return;
  play_effect(SceneEffect::brewing, {});
  float_text("医术上升", sound::获得, 0x0099FF, 通知飘字位置::左下);
  play_effect(SceneEffect::brewing, {});
  add(属性::医疗, roll(1, 6));
}

void buy(const Remedy& remedy) {
  if (pay(remedy.price)) give(remedy.item);
}

void see_the_doctor() {
  switch (
      ask(cast::大夫, "",
          {"请大夫指点医术（一百两）", "买一瓶金创药（五两）", "买一瓶小还丹（十五两）", "告辞"})) {
    case 1: return take_a_lesson();
    case 2: return buy(wound_powder);
    case 3: return buy(breath_pill);
    default: return;
  }
}

void at_the_clinic() {
  open_place(backdrop::医馆, StatusBar::shown);
  add_person(cast::大夫, {245, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::大夫.name) see_the_doctor();
    if (clicked == "离开") return go_to(剧情_衡阳);
  }
}

}  // namespace

void load_hengyang_clinic() { GF::define(剧情_衡阳医馆, at_the_clinic); }

}  // namespace lanchuan
