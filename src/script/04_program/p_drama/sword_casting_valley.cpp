// The sword-casting valley, its forge still burning with nobody at it. Here the 嵩山 errand against
// 定逸师太 is settled one way or the other: the lesson that 左冷禅 asked for, or the hired killer
// he sent when she refused. The rock marked 拳 hides a manual of a very odd fist.
#include <string>

#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// The steps of flag::左冷禅 that are played here.
constexpr int teach_the_nun = 11, refused_the_nun = 12, nun_beaten = 13, killer_beaten = 14;
// The hidden fist is learnt once its counter passes 1.
constexpr std::int64_t fist_unlearnt = 1;
constexpr Color red = 0xFF;

constexpr std::string_view fist_spot = "野球拳";

void the_open_valley() {
  show_commands({"离开"});
  场景系统_显示主界面(true);
  show_place();
}

// After either fight the hub opens with the valley empty again.
void the_nun_goes() {
  hide_place();
  remove(cast::定逸师太.name);
  the_open_valley();
}

// False once she has lost, and the game is over.
bool teaches_the_nun() {
  add_figure(cast::定逸师太, {0, 95}, cast::定逸师太.name);
  show_place();
  she_says("定逸师太，左盟主托我捎句话：恒山派往后凡事少跟嵩山作对。");
  say(cast::定逸师太,
      "哼！左冷禅自己不敢来，倒差个小丫头来耀武扬威？贫尼今日便替你家大人管教管教！");
  hide_place();
  if (!battle(战斗_铸剑谷_定逸)) return false;
  she_says("师太，这一课可记住了？回去转告恒山上下，别再跟左盟主过不去。");
  say(cast::定逸师太, "今日之辱，贫尼记下了。");
  add(属性::侠义, -10);
  set_flag(flag::左冷禅, nun_beaten);
  the_nun_goes();
  return true;
}

// False once she has lost, and the game is over.
bool stands_by_the_nun() {
  add_figure(cast::职业杀手, {-108, 95}, cast::职业杀手.name);
  add_figure(cast::定逸师太, {108, 95}, cast::定逸师太.name);
  show_place();
  say(cast::职业杀手, "定逸老尼，有人出了大价钱买你的性命。今天你走不出这铸剑谷。");
  say(cast::定逸师太, "阿弥陀佛，贫尼一生行得正、坐得端，岂会怕你这等宵小！");
  she_says("拿人钱财、暗中害命，我最看不惯这种勾当。师太，这人交给我！");
  say(cast::职业杀手, "哪里来的丫头多管闲事？好，那就连你一块儿收拾！");
  hide_place();
  if (!battle_unseen(战斗_铸剑谷_杀手)) return false;
  remove(cast::职业杀手.name);
  remove(cast::定逸师太.name);
  add_figure(cast::定逸师太, {0, 95}, cast::定逸师太.name);
  show_place();
  say(cast::定逸师太, "多谢姑娘仗义出手，若不是你，贫尼今日只怕凶多吉少。");
  she_says("师太，这杀手背后另有主使，只怕跟嵩山脱不了干系，往后千万小心。");
  say(cast::定逸师太, "姑娘的提醒，贫尼记在心里了。恒山上下都承你这份情。");
  add(属性::侠义, 10);
  add(属性::福缘, 20);
  set_flag(flag::左冷禅, killer_beaten);
  the_nun_goes();
  return true;
}

// Read in her own voice, on the other side of the screen, as though the old writer spoke.
void finds_the_fist() {
  const std::string name = 主角().姓名();
  const Person herself{name, 主角().头像()};
  say(herself, "咦，这块刻着“拳”字的石头底下有个缝，里头塞着一本薄册子，还夹着一封信。");
  say(herself, "[04]得此书者：老夫钻研拳脚一辈子，到头来最得意的，竟是这一路小拳。");
  say(herself, "[04]此拳不讲内力，不论招式，出手只有三变，曰石头、剪刀、布。");
  say(herself, "[04]三变相生相克，料敌于先，便能以弱胜强，以拙胜巧。");
  say(herself, "[04]江湖中人笑它是孩童把戏，老夫却偏要把它传下去。");
  say(herself, "[04]有缘人学会之后，倘若打不过人家，不妨一试。");
  say(herself, "石头、剪刀、布……这不就是我小时候玩的猜拳吗？");
  say(herself, "可照着册子比划几遍，拳路里竟真藏着门道！我好像明白了。");
  float_text("领悟:野球拳", sound::获得, red, 通知飘字位置::右上);
  add(属性::野球拳, 1);
}

void in_the_valley() {
  clear_stage();
  add_hidden_spot({200, 130}, fist_spot);
  set_backdrop(backdrop::铸剑谷);

  if (!场景系统_检查能否触发事件()) {
    the_open_valley();
  } else if (const int step = value_of(flag::左冷禅); step == teach_the_nun) {
    if (!teaches_the_nun()) return;
  } else if (step == refused_the_nun) {
    if (!stands_by_the_nun()) return;
  } else {
    the_open_valley();
    she_says("炉火烧得正旺，却不见铸剑的人，只有满地插着的旧剑。这里没什么事。");
  }

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == fist_spot && within(属性::野球拳, 0, fist_unlearnt)) finds_the_fist();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_sword_casting_valley() { GF::define(剧情_铸剑谷, in_the_valley); }

}  // namespace lanchuan
