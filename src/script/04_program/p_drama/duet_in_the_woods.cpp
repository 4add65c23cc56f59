// The woods outside 衡阳, where 刘正风 and 曲洋, both mortally wounded, play their piece one last
// time. The scene sets a timer for the end of the piece and until then she can only listen or
// leave. When it ends 费斌 comes to finish them off; whether she beats him or not, the dying men
// leave her the score.
#include "script/01_data/events.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// As long as the piece lasts, and the id that its end arrives under.
constexpr double the_length_of_the_piece_ms = 100'000;
constexpr std::string_view the_last_note = "曲终";

enum class Then { stay, leave };

void they_are_playing() {
  hide_place();
  通用_停止所有声音();
  play_sound(music::琴箫合奏);
  // It cannot be withdrawn: if she leaves first, it arrives wherever she has gone.
  通用_延时触发事件(the_length_of_the_piece_ms, event::场景_场景交互, the_last_note, {}, {});
  场景系统_清空();
  set_backdrop(backdrop::树林);
  show_commands({"离开"});
  add_figure(cast::刘正风, {-108, 95}, cast::刘正风.name);
  add_figure(cast::曲洋, {108, 95}, cast::曲洋.name);
  show_place();
}

void she_beats_him() {
  add(属性::杀孽, 1);
  say(cast::费斌, "你……你坏了左盟主的大事……嵩山派上下，绝不会放过你……");
  set_flag(flag::衡山, 3);
  start_preset(cast::费斌.name, preset::震动);
  play_preset(cast::费斌.name, preset::淡出);
  say(cast::刘正风,
      "多谢姑娘仗义。只是你杀了嵩山的人，左冷禅从此不会善罢甘休，往后千万小心。"
      "这几包[04]玉真散[02]治伤最灵，你收着吧。");
  give(item::玉真散, 4);
  notice("得到 [04]玉真散");
}

void 莫大_steps_in() {
  add_figure(cast::莫大, {216, 0}, cast::莫大.name, preset::淡入);
  say(cast::莫大, "费师兄，一路辛苦。");
  say(cast::费斌, "莫大先生来得正好！刘正风勾结魔教，你这做师兄的倒说说，该怎么处置？");
  say(cast::莫大, "杀。");
  play_sound(sound::扑击);
  play_preset(cast::莫大.name, preset::向左移出);
  say(cast::费斌, "你……你的剑……怎么会……");
  start_preset(cast::费斌.name, preset::震动);
  play_preset(cast::费斌.name, preset::淡出);
  say(cast::曲洋, "好快的剑，一闪就收了……那是衡山派的莫大先生。");
  say(cast::刘正风, "师兄与我向来不睦，想不到危急关头，出手救我的竟会是他。");
  say(cast::曲洋, "那边的小姑娘，叫那厮打到树后头去了？伤得不重吧？快出来说话。");
  say(cast::刘正风, "姑娘方才为我二人挺身而出，这份情义，刘某记下了。");
}

void they_leave_her_the_score() {
  she_says("两位前辈伤得这样重，晚辈能为你们做些什么？");
  say(cast::刘正风, "这一曲《笑傲江湖》，是我与曲大哥半辈子的心血，琴谱箫谱，合在一册之中。");
  say(cast::刘正风, "我二人死不足惜，只可惜这支曲子，要跟着我们一同埋进土里了。");
  say(cast::刘正风, "姑娘，求你替这曲谱寻一位传人，让它在世上再响起来。");
  say(cast::曲洋, "会抚琴会吹箫的人不难找，难的是两个人心意相通。姑娘，拜托了。");
  give(item::笑傲江湖谱);
  notice("得到[04]《笑傲江湖谱》");
  she_says("两位前辈放心，晚辈一定替它找到知音！");
  say(cast::刘正风, "好，好……曲大哥，咱们这就走吧。姑娘，后会无期。");
  start_preset(cast::刘正风.name, preset::淡出);
  play_preset(cast::曲洋.name, preset::淡出);
  she_says("一曲终了，人也散了……正邪之分，当真比知音之情还要紧吗？");
  she_says("这册曲谱，我一定好好收着，总有一天，要让它再响起来。");
}

Then the_piece_ends() {
  say(cast::曲洋, "刘贤弟，这一曲咱们合了多少回，从没像今日这般畅快。");
  say(cast::刘正风, "琴音里有刀光，箫声里有血气。曲大哥，今日你我是拿性命在奏这支曲子。");
  say(cast::刘正风, "我这一身伤，怕是撑不到天明了。可惜，再不能与大哥对坐品茗。");
  say(cast::曲洋, "我的心脉也断了大半。能与知音同路而去，倒也不算寂寞。");
  say(cast::刘正风, "世人都说正邪不两立。可琴箫相和之时，哪里分得出什么正邪？");
  say(cast::曲洋, "只怕这曲子从此要成绝响了。天下虽大，再找不出第二对你我这样的人。");
  say(cast::刘正风, "是啊。今日这一曲，是奏得最好的一回，也是最后一回了。");

  add_figure(cast::费斌, {0, 0}, cast::费斌.name, preset::从上移入);
  say(cast::费斌, "哈哈，总算叫我找着了！刘正风、曲洋，两个叛徒，今日费某就送你们上路！");
  she_says("是[04]嵩山派[02]的人！两位前辈已经重伤在身，他竟还要赶尽杀绝？");
  if (choose("眼看他就要下杀手……", {"挺身而出，护住两位前辈", "这浑水蹚不得，快走"}) != 1) {
    go_to(剧情_衡阳);
    return Then::leave;
  }

  say(cast::费斌, "哪来的野丫头？鬼鬼祟祟躲在林子里，莫非也是魔教的妖人？");
  she_says("趁人之危，对两位重伤的前辈下毒手，这就是名门正派的作为？");
  say(cast::费斌, "好一张利嘴！既然撞破了这桩事，你也别想活着走出这片林子！");
  she_says("正好，本姑娘也想领教领教嵩山派的高招！");

  // Lost or won, the story goes on: a loss here is not the end of the game.
  hide_place();
  const 战斗结果 result = 战斗_衡阳_费斌();
  show_place();
  if (result == 战斗结果::胜利) {
    she_beats_him();
  } else {
    莫大_steps_in();
  }
  they_leave_her_the_score();
  return Then::stay;
}

void in_the_woods() {
  const double started = 通用_获取游戏时间();
  they_are_playing();
  she_says("（拨开枝叶）找到了！两位前辈都带着伤，竟还在林中抚琴吹箫……我且在这儿静静听一会儿。");
  notice("[04]曲洋[02]抚琴，[04]刘正风[02]吹箫，合奏一曲[04]《笑傲江湖》[02]。");

  // Had the piece ended while she was reading, nothing was waiting to hear it.
  std::string clicked;
  if (通用_获取游戏时间() - started >= the_length_of_the_piece_ms) clicked = the_last_note;
  // Once in a visit: a timer left from an earlier one may bring the end round again.
  bool the_piece_has_ended = false;
  for (;;) {
    if (clicked == the_last_note && !the_piece_has_ended) {
      the_piece_has_ended = true;
      if (the_piece_ends() == Then::leave) return;
    }
    if (clicked == "离开") return go_to(剧情_衡阳);
    clicked = next_click();
  }
}

}  // namespace

void load_duet_in_the_woods() { GF::define(剧情_曲终人散, in_the_woods); }

}  // namespace lanchuan
