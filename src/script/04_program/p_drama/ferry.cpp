// The ferry: 张三 waits for the island's invited guests, and 杨过 gazes over the water. From level
// 20 on he will cross swords with her, and the first time she wins he passes on his palm.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

constexpr int invited = 1;
constexpr std::int64_t worth_a_bout = 20, highest_level = 100;

// True when she goes aboard.
bool asks_the_envoy() {
  const int invitation = value_of(flag::侠客岛);
  if (invitation == invited && has(item::赏善罚恶令)) {
    say(cast::张三, "令牌在手，便是岛上的贵客。姑娘请上船，风浪虽大，我张三的船稳当得很。");
    return true;
  }
  if (invitation > invited) {
    say(cast::张三, "岛主有令，今后不再延请宾客。姑娘请回吧。");
  } else {
    say(cast::张三, "我在此等候的客人手持令牌，姑娘不是我要等的人。");
  }
  return false;
}

void verses() {
  对话系统_显示NPC随机对话(std::string(cast::杨过.name), cast::杨过.portrait,
                           {"江风吹了一年又一年，吹不散眉间霜。", "江水东流去，故人何时归？",
                            "孤舟一叶，只渡有心人。", "潮来潮去，我在此等一个人。"});
  she_says("这人独自望江，神情好生落寞，不知在等谁？");
}

void crosses_swords() {
  say(cast::杨过, "一个人看了这许多年的江水，也闷得很。可愿陪我过几招，解一解这江边的寂寞？");
  if (choose("", {"请前辈赐教", "晚辈不敢"}) != 1) return;
  hide_place();
  const 战斗结果 result = 战斗_渡口_杨过();
  show_place();
  if (result != 战斗结果::胜利 || knows(style::黯然销魂掌)) return;
  say(cast::杨过, "好功夫！我在此枯等多年，难得遇上一个能胜我的人。");
  she_says("前辈手下留情，晚辈侥幸罢了。");
  notice("习得 [04]黯然销魂掌");
  learn(style::黯然销魂掌);
  say(cast::杨过, "这套掌法，是我在思念中悟出来的。愿你一生用不到它最深的那一层。");
  she_says("多谢前辈。愿前辈早日等到想等的人。");
}

void at_the_ferry() {
  open_place(backdrop::渡口, StatusBar::shown);
  add_person(cast::张三, {245, 120});
  add_person(cast::杨过, {245, 0});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::张三.name && asks_the_envoy()) return go_to(剧情_侠客岛);
    if (clicked == cast::杨过.name) {
      if (within(属性::等级, worth_a_bout, highest_level)) {
        crosses_swords();
      } else {
        verses();
      }
    }
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_ferry() { GF::define(剧情_渡口, at_the_ferry); }

}  // namespace lanchuan
