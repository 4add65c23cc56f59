// The gate of 华山: a router that sends her where her story with the sect stands, and the hall in
// which 岳不群 weighs her name before he takes her in.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/huashan.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t level_of_the_return = 15;
constexpr std::int64_t chivalry_to_be_taken_in = 50;

// Only the first stage looks at her sect: it tells a disciple from a visitor.
void routes_by_stage() {
  switch (value_of(flag::华山派)) {
    case huashan::at_home:
      if (主角().门派() == "华山派") return go_to(剧情_华山派_日常);
      return go_to(剧情_华山派_拜师);
    case huashan::on_the_cliff:
      if (within(属性::等级, level_of_the_return)) return go_to(剧情_华山派_考验);
      return go_to(剧情_华山派_无人);
    case huashan::test_announced: return go_to(剧情_华山派_终);
  }
}

// One who fought her way out of the sect may come back to it; until another sect has given her a
// title of its own, her title tells him so.
bool left_him_before() { return 主角().称号() == "华山叛徒"; }

void is_taken_in() {
  say(cast::岳不群, left_him_before() ? "也罢，你既肯回头，为师便再收你一回。只是江湖险恶，切记远离"
                                        "奸邪之辈，莫再坠了华山的清名。"
                                      : "看你眉目清正，言语诚恳，为师便收你入门。只是江湖险恶，切记"
                                        "远离奸邪之辈，莫坠了华山的清名。");
  notice("获得[04]《华山心法》");
  give(item::华山心法);
  add(属性::声望, 50);
  add(属性::银两, 30);
  add(属性::侠义, 5);
  主角().set_门派("华山派");
  主角().set_称号("华山派弟子");
  go_to(剧情_华山派_日常);
}

// True once he has taken her in; a refusal leaves the door open for another day.
bool asks_to_be_taken_in() {
  she_says(left_him_before()
               ? "师父，弟子又回来了。恳请师父准我重归华山门下，门规戒律，弟子定当一一遵守！"
               : "弟子久仰华山剑法，恳请掌门收我入门。门规戒律，弟子定当一一遵守！");
  if (within(属性::侠义, chivalry_to_be_taken_in)) {
    is_taken_in();
    return true;
  }
  say(cast::岳不群,
      left_him_before()
          ? "你离山之后在江湖上的所作所为，为师也略有耳闻，只怕难合华山门规。你还是另投明师去吧。"
          : "姑娘在江湖上的所作所为，岳某略有耳闻，只怕难合华山门规。恕岳某不便收留，姑娘另投明师去"
            "吧。");
  return false;
}

void before_the_master() {
  open_place(backdrop::华山, StatusBar::shown);
  add_person(cast::岳不群, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::岳不群.name && asks_to_be_taken_in()) return;
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_huashan_router() {
  GF::define(剧情_华山派, routes_by_stage);
  GF::define(剧情_华山派_拜师, before_the_master);
}

}  // namespace lanchuan
