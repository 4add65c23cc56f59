// The abbot's hall, where 玄慈 takes her in as a lay disciple. She may still walk away unsworn.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

void is_taken_in() {
  say(cast::玄慈,
      "善哉。施主既有向善之心，老衲便收你为少林俗家弟子，拜在师弟玄苦门下，望你勤修戒定慧。");
  add(属性::声望, 50);
  主角().set_门派("少林派");
  主角().set_称号("少林派弟子");
  go_to(剧情_少林寺_日常);
}

void before_the_abbot() {
  open_place(backdrop::少林大殿, StatusBar::shown);
  add_person(cast::玄慈, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::玄慈.name) return is_taken_in();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_shaolin_apprenticeship() { GF::define(剧情_少林寺_拜师, before_the_abbot); }

}  // namespace lanchuan
