// 青城派: she storms the sect to avenge the 林 family of the escort agency. Until 余沧海 dies every
// visit is the whole assault again; after it the place is a ruin.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

// The escort agency's story up to this deed; beyond it 余沧海 is dead.
constexpr int sect_crushed = 4;
constexpr int waves = 5;

struct Wave {
  std::string_view rally, retort, next;
};
constexpr Wave wave_lines[waves] = {
    {"师兄弟们，并肩子上！别让她踏进山门一步！", "山门？我是来拆山门的。",
     "这丫头有两下子！第二队，顶上去！"},
    {"刚才那几个是没睡醒，这回可是真本事！", "真本事？那就快些拿出来，我可没工夫陪你们耗着。",
     "快去后山叫人，第三队结阵！"},
    {"青城剑阵在此，看你往哪里逃！", "剑阵摆得倒好看，可惜人站得太松。",
     "了不得……第四队，守住松风观前院！"},
    {"松风观前，容不得外人撒野！", "撒野的是你们师父，我是来讨债的。", "最后一队了，大伙儿拼了！"},
    {"师父就在里面，我们死也不退！", "忠心可嘉，可惜跟错了人。", ""},
};

// Returns false once she has lost and the game is over.
bool through_the_disciples() {
  for (int wave = 0; wave < waves; ++wave) {
    const Wave& lines = wave_lines[wave];
    say(cast::青城弟子, lines.rally);
    she_says(lines.retort);
    const bool last = wave == waves - 1;
    if (!(last ? battle_unseen(战斗_青城_弟子) : battle(战斗_青城_弟子))) return false;
    add(属性::杀孽, 1);
    if (!last) say(cast::青城弟子, lines.next);
  }
  return true;
}

// False once she has lost: the game is over and nothing follows.
bool the_assault() {
  show_place();
  say(cast::青城弟子, "什么人，胆敢在青城山撒野？识相的趁早滚下山去！");
  if (!through_the_disciples()) return false;

  add_figure(cast::余沧海, {0, 95}, cast::余沧海.name);
  show_place();
  say(cast::余沧海, "好大的胆子，竟敢打上我青城山来！");
  she_says("福威镖局林家上下的血债，今日我替他们讨个公道。");
  say(cast::余沧海, "哼，说得好听，还不是冲着林家那本剑谱来的？");
  she_says("剑谱我不稀罕，你的命我倒要定了。接招！");
  if (!battle(战斗_青城_余沧海)) return false;
  say(cast::余沧海, "罢了……罢了，是我技不如人。");

  if (choose("", {"杀了他", "放他一条生路"}) == 1) {
    add(属性::声望, 80);
    set_flag(flag::林平之, sect_crushed);
    add(属性::杀孽, 1);
    say(cast::余沧海, "林家……林家的债，终究还是要还的……");
    remove(cast::余沧海.name);
    she_says("大仇已报，该回镖局把这消息告诉林家了。");
  } else {
    say(cast::余沧海, "今日不杀之恩，他日我必加倍奉还！");
    she_says("随时恭候。下回再撞到我手里，可没这么便宜。");
  }
  return true;
}

void the_ruin() {
  show_commands({"离开"});
  show_place();
  she_says("自从被我一番扫荡，青城派便一蹶不振，山门冷落至今。");
  for (;;) {
    if (next_click() == "离开") return go_to(剧情_主地图);
  }
}

void at_qingcheng() {
  const bool avenged = value_of(flag::林平之) >= sect_crushed;
  open_place(backdrop::青城派, avenged ? StatusBar::shown : StatusBar::hidden);
  if (avenged) return the_ruin();
  if (the_assault()) go_to(剧情_主地图);
}

}  // namespace

void load_qingcheng() { GF::define(剧情_青城派, at_qingcheng); }

}  // namespace lanchuan
