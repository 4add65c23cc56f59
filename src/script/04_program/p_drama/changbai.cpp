// 长白山 in the snow: the reunion with 乔峰 for his sworn sister, and for a seasoned heroine the
// duel of 天山童姥 and 李秋水, each of whom pays her helper with an art. Otherwise only the cold.
#include <string>

#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// The values of flag::乔峰 and flag::逍遥二女.
constexpr int sworn_sister = 1, met_again = 2;
constexpr int duel_pending = 0, duel_over = 1;
constexpr std::int64_t duel_level = 35, highest_level = 100;

// The leave command and the status bar, for every visit that ends in the hub.
void the_open_place() {
  show_commands({"离开"});
  场景系统_显示主界面(true);
  show_place();
}

void meets_乔峰_again() {
  set_flag(flag::乔峰, met_again);
  add_figure(cast::乔峰, {0, 95}, cast::乔峰.name);
  show_place();
  she_says("大哥！可算找到你了！");
  say(cast::乔峰,
      "妹子！那日你我杀出聚贤庄，在乱军中走散，我又被追兵围住，幸得一位蒙面高人出手，才脱了身。");
  she_says("大哥平安就好。往后有什么打算？");
  say(cast::乔峰, "中原已无我容身之地，我便留在这塞北，打猎牧马，倒也逍遥。");
  she_says("大哥去哪儿，我都认你这个大哥。");
  say(cast::乔峰, "好妹子！大哥没什么可送，就把丐帮的降龙十八掌传了给你吧。");
  hide_place();
  remove(cast::乔峰.name);
  the_open_place();
  notice("习得 [04]降龙十八掌");
  learn(style::降龙十八掌);
  she_says("大哥这一去，只怕是要隐居到底，再不问江湖事了。");
}

bool helps_天山童姥() {
  she_says("婆婆，我来助你！");
  if (!battle_unseen(战斗_长白山_李秋水)) return false;
  remove(cast::天山童姥.name);
  remove(cast::李秋水.name);
  add_figure(cast::天山童姥, {0, 95}, cast::天山童姥.name);
  show_place();
  say(cast::天山童姥, "小丫头还算有点用处。过来，姥姥这就传你一门本事。");
  hide_place();
  show_place();
  notice("习得 [04]天山六阳掌");
  learn(style::天山六阳掌);
  she_says("多谢姥姥！");
  say(cast::天山童姥, "谢什么谢，这是你应得的。");
  say(cast::天山童姥, "好了，姥姥还有事，别在这儿碍眼，走吧走吧。");
  return true;
}

bool helps_李秋水() {
  she_says("姐姐莫慌，我来帮你！");
  if (!battle_unseen(战斗_长白山_童姥)) return false;
  remove(cast::天山童姥.name);
  remove(cast::李秋水.name);
  add_figure(cast::李秋水, {0, 95}, cast::李秋水.name);
  show_place();
  say(cast::李秋水, "好妹妹，姐姐说话算话，这些都是你的。");
  hide_place();
  show_place();
  notice("习得 [04]北冥神功");
  learn(style::北冥神功);
  notice("获得 [04]黑玉断续膏[br][02]获得 [04]九花玉露丸[br][02]获得 [04]九转熊蛇丸");
  give(item::黑玉断续膏, 3);
  give(item::九花玉露丸, 3);
  give(item::九转熊蛇丸, 3);
  she_says("这……这么多好东西，晚辈怎么好意思收？");
  say(cast::李秋水, "收下便是。姐姐也该走了，你自己保重。");
  she_says("（小声）叫了她半天姐姐，也不知她到底多大岁数了。");
  return true;
}

// False once she has lost, and the game is over.
bool the_duel() {
  add_figure(cast::天山童姥, {-108, 95}, cast::天山童姥.name);
  add_figure(cast::李秋水, {108, 95}, cast::李秋水.name);
  show_place();
  she_says("好厉害！这两位前辈打得天昏地暗，雪都被掌风卷上了天。");
  say(cast::李秋水, "这位妹妹，快来帮我收拾这老怪物，姐姐必有重谢！");
  say(cast::天山童姥, "丫头，帮姥姥一把！灵鹫宫的绝学，姥姥传你！");
  const bool won =
      choose("帮谁好呢？", {"帮天山童姥", "帮李秋水"}) == 1 ? helps_天山童姥() : helps_李秋水();
  if (!won) return false;
  set_flag(flag::逍遥二女, duel_over);
  return true;
}

void on_the_mountain() {
  open_place(backdrop::长白山);
  if (!场景系统_检查能否触发事件()) {
    the_open_place();
  } else if (value_of(flag::乔峰) == sworn_sister) {
    meets_乔峰_again();
  } else if (within(属性::等级, duel_level, highest_level) &&
             value_of(flag::逍遥二女) == duel_pending) {
    if (the_duel()) go_to(剧情_主地图);
    return;
  } else {
    the_open_place();
    she_says("好冷！这长白山的风跟刀子似的，还是等天暖些再来吧。");
  }
  for (;;) {
    if (next_click() == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_changbai() { GF::define(剧情_长白山, on_the_mountain); }

}  // namespace lanchuan
