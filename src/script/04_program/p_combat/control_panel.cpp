// The heroine's side of a battle: the loop that answers the control panel, and the list of arts
// that a tab offers.
#include <cmath>
#include <cstdlib>

#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

// What one tab offers. A tab with a counter must also name its hidden art, because arts_of reads
// hidden without testing it once the counter is high enough.
struct Tab {
  std::string_view word;
  StyleId attack;
  // The hidden art that takes the attack's place once the counter reaches 2.
  std::optional<StyleId> hidden{};
  std::optional<属性> counter{};
  // The first of six arts in a row; none for a word that names no tab.
  std::optional<StyleId> first{};
  // False for the items tab, whose arts keep their order whichever way the page is turned.
  bool follows_page_order = true;
};

// Relies on the six arts of a tab having consecutive ids.
constexpr StyleId after(StyleId id, int places) {
  return StyleId{static_cast<std::uint32_t>(id) + static_cast<std::uint32_t>(places)};
}

// clang-format off
constexpr Tab tabs[] = {
    {"拳", style::拳掌攻击, style::野球拳, 属性::野球拳, style::形意拳},
    {"掌", style::拳掌攻击, style::冰蚕毒掌, 属性::冰蚕毒掌, style::铁掌},
    {"指", style::拳掌攻击, style::大力金刚指, 属性::大力金刚指, style::弹指神通},
    {"剑", style::剑术攻击, style::越女剑, 属性::越女剑, style::五岳剑法},
    {"内", style::拳掌攻击, style::洗髓经, 属性::洗髓经, style::吐纳术},
    {"物品", style::拳掌攻击, {}, {}, style::飞镖, false},
};
// clang-format on

const Tab& tab_named(std::string_view word) {
  // Stands in for an unknown or empty word: it has no counter and no first art, so only the plain
  // attack is offered.
  static constexpr Tab other{"", style::拳掌攻击};
  for (const Tab& tab : tabs) {
    if (tab.word == word) return tab;
  }
  return other;
}

ArtList arts_of(std::string word) {
  const Tab& tab = tab_named(word);
  ArtList arts;
  arts.places[0] = Style(tab.attack);
  if (tab.counter && 通用_获取人物属性(*tab.counter).value_or(0) >= 2)
    arts.places[0] = Style(*tab.hidden);
  if (!tab.first) return arts;

  // When 翻页 is 1, the first slot takes the tab's first art. With another value the order is
  // reversed and that slot takes the last one, five ids further on.
  const bool ascending = !tab.follows_page_order || 通用_获取人物属性(属性::翻页) == 1;
  for (int slot = 0; slot < styles_per_tab; ++slot) {
    const Style art(after(*tab.first, ascending ? slot : styles_per_tab - 1 - slot));
    const auto item = art.需物品();
    // An art that needs an item is judged by the number she holds, and its level is not looked at;
    // the others need at least level 1.
    const bool usable = item ? std::floor(static_cast<double>(item->数量())) >= 1
                             : std::floor(static_cast<double>(art.等级())) >= 1;
    // The place follows the slot, not the number of arts found, so an unusable art leaves a gap
    // and the others stay where they are.
    if (usable) arts.places[static_cast<std::size_t>(slot) + 1] = art;
  }
  return arts;
}

bool may_escape() {
  if (!对手().允许逃跑()) return false;
  // The higher her speed in effect, the better the chance: at 30 or more she always gets away, at
  // 0 never.
  return random_between(0, 29) < 主角().身法1();
}

// A click brings the place as a digit, a key as a number.
std::optional<std::size_t> place_of(const Value& argument) {
  // Stays negative for an argument that is neither number nor text, so the range check below
  // refuses it.
  double number = -1;
  if (argument.is_number()) number = argument.as_number();
  if (argument.is_text()) {
    const std::string text = argument.as_text();
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return std::nullopt;
  }
  // Written as a negation so that NaN, which strtod can produce from text, is refused too. Places
  // 0 to 6 pass, and a fraction is cut off.
  if (!(number >= 0) || number >= ArtList::size) return std::nullopt;
  return static_cast<std::size_t>(number);
}

// Keeps the current tab and its arts between events, and runs until the panel is closed. Arts are
// chosen by place in that list, so it has to match what the panel shows: each change of the list
// is followed by a refresh.
[[noreturn]] void answer_the_panel() {
  std::string word = 游戏数据().当前选择武功类型().value_or("拳");
  战斗系统_操作面板_更新武功类型(word);
  ArtList arts = 战斗系统_获取可用武功(word);
  const auto refresh = [&arts] { 战斗系统_操作面板_更新武功状态(游戏数据(), arts); };
  refresh();

  enum Case { charged = 1, switched, chosen, viewing, escaping, turned };
  for (;;) {
    GF::case_(charged, {.name = std::string(event::战斗_我方集气完成)});
    GF::case_(switched, {.name = std::string(event::战斗_操作面板_切换武功类型)});
    GF::case_(chosen, {.name = std::string(event::战斗_操作面板_选择武功)});
    GF::case_(viewing, {.name = std::string(event::战斗_操作面板_查看属性)});
    GF::case_(escaping, {.name = std::string(event::战斗_操作面板_逃跑)});
    GF::case_(turned, {.name = std::string(event::战斗_操作面板_翻页)});
    const int which = GF::wait_case();
    const Value argument = GF::event_argument(0);

    switch (which) {
      case charged:
        通用_变更人物属性(属性::集气, 方式::设为, argument.as_number());
        refresh();
        break;
      case switched:
        word = argument.is_text() ? argument.as_text() : "";
        游戏数据().set_当前选择武功类型(word);
        战斗系统_操作面板_更新武功类型(word);
        arts = 战斗系统_获取可用武功(word);
        refresh();
        break;
      case chosen: {
        const auto place = place_of(argument);
        // An empty place is ignored before anything is spent, and her gauge is left alone.
        if (!place || !arts[*place]) break;
        // Copied out, because the list is rebuilt below and may lose this very art when its last
        // item is used up.
        const Style art = *arts[*place];
        // Also sets her charge to 0, so the refresh below already shows the panel without it.
        战斗系统_停止我方集气();
        // The cost grows with the level: an art that needs 20 costs 60 at level 3.
        通用_变更人物属性(属性::内力, 方式::增减, -static_cast<double>(art.需内力() * art.等级()));
        通用_变更物品数量(art.需物品(), -1);
        arts = 战斗系统_获取可用武功(word);
        refresh();
        战斗系统_更新状态栏();
        GF::remove_program(战斗系统_我方行动);
        GF::start_program(战斗系统_我方行动, {art});
        break;
      }
      case viewing: 通用_显示人物界面(); break;
      case escaping:
        // The attempt costs her charge whether or not it succeeds.
        战斗系统_停止我方集气();
        refresh();
        GF::remove_program(战斗系统_我方行动);
        战斗系统_显示我方武功名("");
        if (战斗系统_检查能否逃跑()) {
          GF::trig_event(event::战斗结束, static_cast<std::int64_t>(战斗结果::逃跑));
        } else {
          通知系统_显示飘字("逃跑失败", sound::离去, 0x0000FF, 通知飘字位置::右下, 0);
          // A failed escape counts as a finished action. Without this event the listener would not
          // start her gauge again.
          GF::trig_event(event::战斗_我方行动完毕, std::int64_t{2});
        }
        break;
      case turned:
        if (argument.is_nothing()) break;
        // Switches between 1 and 2; another value is left as it is, and the list is rebuilt in
        // either case.
        if (const auto order = 通用_获取人物属性(属性::翻页); order == 1 || order == 2)
          通用_变更人物属性(属性::翻页, 方式::设为, *order == 1 ? 2 : 1);
        arts = 战斗系统_获取可用武功(word);
        refresh();
        break;
      default: break;
    }
  }
}

}  // namespace

void load_control_panel() {
  GF::define(战斗系统_操作面板_开启, [] { GF::start_program(战斗系统_操作面板响应); });
  // The loop never returns by itself, so removing it by name is what ends it.
  GF::define(战斗系统_操作面板_关闭, [] { GF::remove_program(战斗系统_操作面板响应); });
  GF::define(战斗系统_操作面板响应, answer_the_panel);
  GF::define(战斗系统_获取可用武功, arts_of);
  GF::define(战斗系统_检查能否逃跑, may_escape);
  GF::define_empty(战斗系统_操作面板_更新武功类型, 战斗系统_操作面板_更新武功状态);
}

}  // namespace lanchuan
