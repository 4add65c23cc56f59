// The call to arms: the orthodox sects besiege the Ming cult on Bright Peak, and 张三丰 sends her
// after her elders. The siege itself is fought there; this hall only gives the order.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr int order_due = 2;
constexpr int ordered_out = 3;

void gives_the_order() {
  say(cast::张三丰, "你来得正好。六大派已约齐了，要合力围攻明教的光明顶。");
  say(cast::张三丰, "武当这回派出了第一代、第二代弟子，你师父和师伯师叔们都已动身。");
  say(cast::张三丰, "你即刻下山赶去光明顶与他们会合。刀剑无眼，遇事多听长辈的，莫逞强。");
  she_says("弟子遵命，这便动身！");
  set_flag(flag::武当派, ordered_out);
}

void sends_her_to_bright_peak() {
  open_place(backdrop::武当派, StatusBar::shown);
  add_person(cast::张三丰, {0, 120});
  show_commands({"休息", "离开"});
  show_place();
  // Read once: the order stands for the whole visit, however often she asks.
  const int stage = value_of(flag::武当派);

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::张三丰.name && stage == order_due) gives_the_order();
    if (clicked == cast::张三丰.name && stage == ordered_out) {
      say(cast::张三丰, "还在山上磨蹭什么？光明顶那边正等人手，快去吧。");
    }
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_wudang_expedition() { GF::define(剧情_武当派_远征, sends_her_to_bright_peak); }

}  // namespace lanchuan
