// The temple as her home while she is a disciple: the abbot wipes her slate of killing clean, a
// brother monk spars with her for nothing, and her master 玄苦 teaches her a ladder of finger,
// palm and fist arts, one rung at a time.
#include <optional>

#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// A rung opens once the art below it has reached a level and stays open until she learns it.
struct Rung {
  std::optional<StyleId> after;
  StyleId teaches;
  std::string_view line, notice;
};

constexpr std::int64_t rung_level = 6;

// clang-format off
constexpr Rung ladder[] = {
    {{}, style::罗汉拳,
     "罗汉拳是本门的入门功夫，一拳一脚都得扎扎实实，你就从这里练起。", "习得[04]《罗汉拳》"},
    {style::罗汉拳, style::混元掌,
     "罗汉拳有些火候了。今日传你混元掌，掌力要刚中带柔，收发由心。", "习得[04]混元掌"},
    {style::混元掌, style::参合指,
     "掌法练得不坏。接下来是参合指，指力贵在凝而不散，急不得。", "习得[04]参合指"},
    {style::参合指, style::拈花指,
     "参合指已成，为师便把七十二绝技中的拈花指传给你。出指要轻，如拈花枝。",
     "习得[04]七十二绝技·拈花指"},
};
// clang-format on

// The last of his arts is a knack for the one art above the ladder, taught once.
constexpr std::int64_t finger_level_for_the_knack = 10;

bool knows_at(StyleId style, std::int64_t level) { return 通用_检查武功(Style(style), level); }

bool is_open(const Rung& rung) {
  return (!rung.after || knows_at(*rung.after, rung_level)) && !knows(rung.teaches);
}

void learns_from_her_master() {
  for (const Rung& rung : ladder) {
    if (!is_open(rung)) continue;
    say(cast::玄苦, rung.line);
    notice(rung.notice);
    return learn(rung.teaches);
  }
  if (knows_at(style::拈花指, finger_level_for_the_knack) && within(属性::大力金刚指, 1, 1)) {
    say(cast::玄苦, "你的拈花指已臻上乘。这一路大力金刚指刚猛无俦，没到生死关头，切莫轻用。");
    notice("习得[04]七十二绝技·大力金刚指");
    return add(属性::大力金刚指, 1);
  }
  say(cast::玄苦, "俗家弟子虽不剃度，也须守戒：戒酒、戒色、戒杀生。你可记牢了？");
}

void sees_the_abbot() {
  set(属性::杀孽, 0);
  if (value_of(flag::明教) == 0 && within(属性::等级, 30, 100)) {
    say(cast::玄慈, "各派正合力围攻光明顶。少林身为武林一脉，岂能袖手旁观？");
  } else {
    say(cast::玄慈, "习武之人，先修慈悲。拳脚伤得了人，却渡不了人，你要时时记在心上。");
  }
}

// Only a bout between brothers: how it ends does not matter.
void spars_with_a_brother() {
  say(cast::少林僧人, "师妹来得正好，师兄手痒，咱们过几招如何？");
  if (choose("", {"好，请师兄赐教", "改日吧"}) != 1) return;
  hide_place();
  战斗_少林_僧人();
  show_place();
}

void at_home_in_the_temple() {
  open_place(backdrop::少林大殿, StatusBar::shown);
  add_person(cast::玄慈, {0, 120});
  add_person(cast::少林僧人, {-208, 0});
  add_person(cast::玄苦, {208, 0});
  show_commands({"休息", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::玄慈.name) sees_the_abbot();
    if (clicked == cast::少林僧人.name) spars_with_a_brother();
    if (clicked == cast::玄苦.name) learns_from_her_master();
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_shaolin_daily_life() { GF::define(剧情_少林寺_日常, at_home_in_the_temple); }

}  // namespace lanchuan
