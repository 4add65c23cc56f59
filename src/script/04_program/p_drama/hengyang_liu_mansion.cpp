// The mansion of 刘正风 in 衡阳, where he means to wash his hands in a golden basin and leave the
// martial world. A disciple keeps the gate for the ceremony; the alliance stops it, by her mouth if
// she carries its token and by its envoy 费斌's if not, and his friend from the cult carries him
// off. Once that is over the house stands empty.
#include <array>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// --- The gate.

// A guest is let in as a guest, even with the token in her pack.
bool lets_her_in() {
  if (has(item::金盆洗手帖)) {
    say(cast::衡山弟子, "家师今日金盆洗手，宾客一律凭帖入府。姑娘的请帖在下看过了，快请进！");
    return true;
  }
  say(cast::衡山弟子, "家师今日金盆洗手，宾客一律凭帖入府。姑娘若没有请帖，恕在下不能放行。");
  if (!has(item::五岳令)) return false;
  she_says("（亮出令旗）我奉五岳剑派左盟主之命前来，这面[04]五岳令[02]，你总该认得吧？");
  say(cast::衡山弟子, "原来是盟主的使者，失敬失敬！姑娘里边请，家师就在厅上。");
  return true;
}

void at_the_gate() {
  const bool ceremony_held = value_of(flag::衡山) != 0;
  open_place(backdrop::刘府, StatusBar::shown);
  show_commands({"离开"});
  if (!ceremony_held) add_person(cast::衡山弟子, {0, 120});
  show_place();

  if (ceremony_held && 场景系统_检查能否触发事件()) {
    she_says("刘府大门紧闭，阶前落满了枯叶。自从刘前辈出了事，这里便再没住过人，还是走吧。");
  }

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::衡山弟子.name && lets_her_in()) return go_to(剧情_金盆洗手);
    if (clicked == "离开") return go_to(剧情_衡阳);
  }
}

// --- The ceremony.

// Whoever speaks for the alliance: she herself, with the token, or 费斌, while she looks on.
struct Envoy {
  bool is_her;
  std::array<std::string_view, 5> lines;
};

// clang-format off
constexpr Envoy the_heroine{true, {
    "且慢！奉五岳剑派左盟主号令：刘前辈金盆洗手一事，暂且押后。",
    "晚辈只是奉命传令，其中的缘故，还请刘前辈自己思量。",
    "刘前辈执意如此，晚辈只好得罪了。刘府上下，今日谁也别想走出这道门！",
    "光明磊落？刘前辈与魔教长老[04]曲洋[02]私下往来，称兄道弟，这也叫光明磊落？",
    "勾结魔教，罪证确凿。盟主有令：刘正风满门，一个不留！",
}};
constexpr Envoy 费斌_of_songshan{false, {
    "且慢！奉五岳剑派左盟主号令：刘师兄金盆洗手一事，暂且押后！",
    "在下只管奉令行事。其中的缘故，刘师兄心里该比谁都清楚。",
    "刘师兄执意如此，那就休怪费某无礼了。嵩山弟子听令，把刘府上下看住，一个也别放走！",
    "光明磊落？刘师兄与魔教长老[04]曲洋[02]私下往来，称兄道弟，这也叫光明磊落？",
    "勾结魔教，罪证确凿。左盟主已有令：刘正风满门，一个不留！",
}};
// clang-format on

void speak(const Envoy& envoy, int line) {
  const std::string_view words = envoy.lines[static_cast<std::size_t>(line)];
  if (envoy.is_her) return she_says(words);
  say(cast::费斌, words);
}

void the_guests_take_their_seats() {
  open_place(backdrop::厅堂);
  // The host in the middle, and the guests in two rows either side of him, all above the words.
  add_figure(cast::刘正风, {0, 100}, cast::刘正风.name);
  add_figure(cast::定逸师太, {-240, 160}, cast::定逸师太.name);
  add_figure(cast::岳不群, {-240, 40}, cast::岳不群.name);
  add_figure(cast::木高峰, {-120, 160}, cast::木高峰.name);
  add_figure(cast::祖千秋, {-120, 40}, cast::祖千秋.name);
  add_figure(cast::天门道长, {240, 160}, cast::天门道长.name);
  add_figure(cast::余沧海, {240, 40}, cast::余沧海.name);
  add_figure(cast::彭长老, {120, 160}, cast::彭长老.name);
  add_figure(cast::武林豪客, {120, 40}, cast::武林豪客.name);
  show_place();
}

void the_alliance_stops_it(const Envoy& envoy) {
  say(cast::刘正风, "诸位远道而来，刘某感激不尽。刀口上讨生活大半辈子，这样的日子，也该到头了。");
  say(cast::刘正风,
      "今日当着天下英雄的面，刘某金盆洗手，从此退出武林，江湖上的是非恩怨，再不过问。");
  speak(envoy, 0);
  say(cast::刘正风, "左师兄有令？刘某退隐山林，碍着五岳剑派哪一桩了？倒要请教其中缘故。");
  speak(envoy, 1);
  say(cast::刘正风, "金盆洗手是刘某的家事。五岳结盟之时，可没说过连这个也要管。这道令，恕难从命！");
  speak(envoy, 2);
  say(cast::刘正风, "刘某一生行事光明磊落，要杀要剐冲我一人来便是，何必为难我一家老小！");
  speak(envoy, 3);
  say(cast::刘正风, "不错，曲大哥与我以琴箫相交。他的琴，配我的箫，天下再找不出第二个人能合。");
  say(cast::刘正风, "我们谈的是宫商角徵羽，从不谈门派正邪。知音难觅，这份交情，刘某不会抵赖。");
  speak(envoy, 4);
}

// 曲洋 drops in from the rafters and the two go out the same way, together.
void carried_off() {
  say(cast::刘正风, "罢了！刘某今日便以这条性命向左师兄交代，只求放过我的家人！");
  say(cast::曲洋, "刘贤弟，犯不着为这帮伪君子送命！快跟我走！");
  add_figure(cast::曲洋, {0, -15}, cast::曲洋.name, preset::从上移入);
  wait_ms(800);
  play_sound(sound::扑击);
  start_preset(cast::曲洋.name, preset::向上移出);
  play_preset(cast::刘正风.name, preset::向上移出);
}

void out_in_the_street() {
  hide_place();
  场景系统_清空();
  set_backdrop(backdrop::衡阳街市);
  show_place();
}

void the_hand_washing() {
  // Asked again here: she may hold the token although the invitation let her in.
  const bool she_bears_the_token = has(item::五岳令);
  the_guests_take_their_seats();
  the_alliance_stops_it(she_bears_the_token ? the_heroine : 费斌_of_songshan);
  carried_off();
  if (she_bears_the_token) {
    she_says("好阴毒的暗器！满天银针一洒，竟叫他们趁乱走脱了……追！");
  }
  set_flag(flag::衡山, 1);
  out_in_the_street();

  if (she_bears_the_token) {
    she_says("追到街上，人影也不见了。魔教果然派了人来救刘正风，好在这金盆洗手总算没能洗成。");
    she_says("此事须尽快回禀[04]嵩山[02]，请左盟主定夺。");
    set_flag(flag::左冷禅, 3);
    return go_to(剧情_衡阳);
  }
  she_says("那两人往城外树林的方向去了。嵩山派的人紧跟着追出了城，只怕要凶多吉少……");
  if (choose("要不要跟去看看？", {"跟去树林看看", "江湖恩怨，少管为妙"}) == 1) {
    return go_to(剧情_曲终人散);
  }
  go_to(剧情_衡阳);
}

}  // namespace

void load_hengyang_liu_mansion() {
  GF::define(剧情_衡阳刘府, at_the_gate);
  GF::define(剧情_金盆洗手, the_hand_washing);
}

}  // namespace lanchuan
