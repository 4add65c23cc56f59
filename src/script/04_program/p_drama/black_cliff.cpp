// 黑木崖, the stronghold of the Sun-Moon cult. She may join it and climb from plain member to hall
// master, be tried by the leader 任我行 and serve beside him, and in the end throw him down and
// rule the cult herself. Or, carrying the black token before she has joined, she is shown straight
// into the usurper's hall and ends the cult for good. Every stage is rebuilt in the one hub.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

enum Stage {
  outsider = 0,
  member = 1,
  hall_master = 2,
  left_guardian = 3,
  vice_leader = 4,
  ruler = 5,
  destroyed = 6,
};

constexpr std::string_view hall_master_id = "风雷堂主";
constexpr Point at_the_front{0, 120};
constexpr Point on_the_dais{0, 95};
constexpr Color blood_red = 0x0000FF;
constexpr std::int64_t palm_level_for_promotion = 10;
constexpr std::int64_t level_to_meet_the_leader = 30;
// One chance in nine that the old man is not himself today.
constexpr int the_unwell_day = 2;

void the_leaders_hall() {
  open_place(backdrop::黑木崖宝座, StatusBar::shown);
  add_person(cast::任我行, at_the_front);
  show_commands({"休息", "离开"});
  show_place();
}

void the_great_hall() {
  open_place(backdrop::黑木崖大殿, StatusBar::shown);
  add_person(cast::向问天, at_the_front);
  show_commands({"离开"});
  show_place();
}

void lay_out(int stage) {
  if (stage == hall_master) return the_great_hall();
  if (stage == left_guardian || stage == vice_leader) return the_leaders_hall();
  open_place(stage == ruler ? backdrop::黑木崖宝座 : backdrop::黑木崖山门, StatusBar::shown);
  if (stage == outsider || stage == member || stage == ruler) {
    add_person(cast::风雷堂主, at_the_front, hall_master_id);
  }
  show_commands(stage == ruler ? TextList{"休息", "离开"} : TextList{"离开"});
  show_place();
}

// --- Joining, and the first step up.

constexpr std::string_view not_strong_enough =
    "你的本事和名头都还差些火候。先去江湖上历练一番，闯出些名堂再来。";

void recruited() {
  say(cast::风雷堂主, "神教威临天下，日月同辉！入我神教者，须终身奉教主之令，生死不渝。你可愿意？");
  if (choose("", {"愿意加入日月神教", "道不同，不相为谋"}) != 1) {
    say(cast::风雷堂主, "不识抬举！黑木崖不是你撒野的地方，趁我没改主意，快滚下山去！");
    return;
  }
  set_flag(flag::黑木崖, member);
  主角().set_门派("日月教");
  主角().set_称号("日月教教徒");
  add(属性::声望, 50);
  add(属性::侠义, -25);
  say(cast::风雷堂主, "好！神教规矩，人人从最底下干起，教主当年也不例外。");
  say(cast::风雷堂主, "这路铁掌是本教入门的功夫。几时练到家了，几时便算过了入门这一关。");
  learn(style::铁掌);
  notice("习得 [04]铁掌");
  say(cast::风雷堂主, "去吧，掌上没有十年的茧子，别来跟我谈升迁。");
}

void promoted() {
  if (!通用_检查武功(Style(style::铁掌), palm_level_for_promotion)) {
    say(cast::风雷堂主, "你这铁掌还软得像块豆腐，拍蚊子都嫌不够，回去接着练！");
    return;
  }
  set_flag(flag::黑木崖, hall_master);
  主角().set_称号("惊涛堂堂主");
  say(cast::风雷堂主, "好掌力！从今日起你便是惊涛堂堂主，往后听向右使差遣，他就在大殿等你。");
  the_great_hall();
  say(cast::向问天, "惊涛堂主，恭喜高升。可要在教主跟前效力，单凭一双铁掌还不够。");
  say(cast::向问天, not_strong_enough);
}

// --- The leader's trial.

void the_trial() {
  say(cast::向问天, "教主闭关多时，今日肯见你，足见对你的看重。上去吧，莫失了礼数。");
  the_leaders_hall();
  say(cast::任我行, "你就是新来的惊涛堂主？哼，江湖上想爬到老夫身边的人，老夫见得多了。");
  she_says("属下入教以来，大小差事从不推诿，一片忠心，天日可表。");
  say(cast::任我行, "忠心嘴上说说谁都会。老夫只信手上的功夫，拿出真本事来！");
  she_says("既如此，请教主出招！");
  hide_place();
  const 战斗结果 result = 战斗_黑木崖_任我行1();
  show_place();

  if (result == 战斗结果::胜利) {
    set_flag(flag::黑木崖, vice_leader);
    主角().set_称号("神教副教主");
    say(cast::任我行, "后生可畏！从今往后你便是神教副教主。这部本教至宝，老夫赏给你了。");
    give(item::葵花宝典);
    notice("习得 [04]葵花宝典");
    she_says("谢教主厚赏！教主恩重如山，属下粉身碎骨也难报万一！");
    say(cast::任我行, "哈哈哈，好！待老夫一统江湖，这天下便与你共享。");
    return;
  }
  set_flag(flag::黑木崖, left_guardian);
  主角().set_称号("护法左使");
  say(cast::任我行, "嗯，能在老夫手下撑这么久，也算难得。你就做护法左使，与向右使一左一右。");
  she_says("属下谢过教主提拔！");
  say(cast::任我行,
      "老夫的吸星大法还差最后一层，往后便在这殿中闭关。教中大小事务，你们多担待；"
      "你若想讨教武功，尽管来见老夫。");
}

void at_xiang_wentian() {
  if (!within(属性::等级, level_to_meet_the_leader)) {
    say(cast::向问天, not_strong_enough);
    return;
  }
  the_trial();
}

// --- Serving the leader, and the day she takes his seat.

// False once she has lost, and the game with it.
bool the_mutiny() {
  say(cast::任我行, "好哇，老夫待你不薄，你竟敢趁人之危，犯上作乱！");
  she_says("教主年事已高，神教的担子，也该交给年轻人来挑了。");
  say(cast::向问天, "住口！有我向问天在此，谁也别想动教主一根头发！");
  if (!battle(战斗_黑木崖_向问天)) return false;
  add(属性::杀孽, 1);
  say(cast::任我行, "向兄弟！……好，好！老夫今日亲手清理门户，替你报仇！");
  if (!battle_unseen(战斗_黑木崖_任我行3)) return false;
  add(属性::杀孽, 1);
  remove(cast::任我行.name);
  show_place();
  she_says("从今日起，日月神教由我执掌，谁敢不服，便是任我行的下场！");

  set_flag(flag::黑木崖, ruler);
  主角().set_称号("东方不败");
  hide_place();
  add_person(cast::风雷堂主, at_the_front, hall_master_id);
  show_place();
  return true;
}

void a_bout_with_the_leader() {
  hide_place();
  const 战斗结果 result = 战斗_黑木崖_任我行2();
  show_place();
  if (result == 战斗结果::胜利) {
    say(cast::任我行, "不错，不错，比上回又长进了。");
  } else {
    say(cast::任我行, "就这点能耐？回去再下十年苦功吧！");
  }
}

// False once she has lost, and the game with it.
bool at_the_leader() {
  if (choose("", {"请教主指点武功", "告退"}) != 1) {
    hide_place();
    show_place();
    return true;
  }
  if (roll(1, 9) != the_unwell_day) {
    say(cast::任我行, "好，老夫今日兴致正高，陪你过几招！");
    a_bout_with_the_leader();
    return true;
  }
  say(cast::任我行, "咳咳……老夫今日身子不大爽利，改日再说吧。");
  if (choose("", {"教主保重，属下告退", "（趁他病，要他命）"}) == 2) return the_mutiny();
  hide_place();
  show_place();
  return true;
}

// --- The black token: straight to the usurper.

// False once she has lost, and the game with it.
bool the_token_road() {
  say(cast::风雷堂主, "黑木令在此，如教主亲临！属下不敢怠慢，这就带您去见杨总管。");
  she_says("杨总管？我只听说日月教有位教主，几时又冒出个总管来？");
  say(cast::风雷堂主, "任教主早把大位传给了东方教主，杨总管是东方教主跟前最得宠的人。");

  open_place(backdrop::黑木崖宝座);
  add_figure(cast::杨莲亭, {-108, 95}, cast::杨莲亭.name);
  add_figure(cast::东方不败, {108, 95}, cast::东方不败.name);
  show_place();
  say(cast::杨莲亭, "哪来的野丫头，竟敢拿着令牌混上崖来？分明是奸细，给我拿下砍了！");
  she_says("就凭你？先问过我手里的兵刃答不答应。");
  if (!battle_unseen(战斗_黑木崖_杨莲亭)) return false;
  add(属性::杀孽, 1);

  remove(cast::杨莲亭.name);
  remove(cast::东方不败.name);
  add_figure(cast::东方不败, on_the_dais, cast::东方不败.name);
  show_place();
  say(cast::东方不败, "女侠饶命！小人只是被逼着扮作教主的替身，真的东方不败另有其人啊！");
  场景系统_变色(blood_red);
  remove(cast::东方不败.name);
  add_figure(cast::红妆东方不败, on_the_dais, cast::东方不败.name);
  show_place();
  she_says("你……你又是什么人？");
  say(cast::红妆东方不败, "你伤了我的莲弟，今日便是天王老子来了，也救不了你的命！");

  if (!battle_unseen(战斗_黑木崖_东方不败)) return false;
  add(属性::杀孽, 1);
  remove(cast::东方不败.name);
  场景系统_显示主界面(true);
  show_commands({"离开"});
  show_place();
  she_says("为祸江湖的日月神教，总算断送在我手里了。");
  set_flag(flag::黑木崖, destroyed);
  return true;
}

// Read afresh at each click, since the stage may have moved on in this visit. False once she has
// lost, and the game with it.
bool at_the_hall_master() {
  const int stage = value_of(flag::黑木崖);
  if (stage == ruler) {
    say(cast::风雷堂主, "属下参见教主！教主神功盖世，神教威震四方！");
    return true;
  }
  if (stage == member) {
    promoted();
    return true;
  }
  if (has(item::黑木令)) return the_token_road();
  recruited();
  return true;
}

// --- The hub.

void at_black_cliff() {
  const int stage = value_of(flag::黑木崖);
  lay_out(stage);
  if (stage == destroyed && 场景系统_检查能否触发事件()) {
    she_says("百年的日月神教，如今只剩这空荡荡的崖顶，和山风里的几面破旗。");
  }

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == hall_master_id && !at_the_hall_master()) return;
    if (clicked == cast::向问天.name) at_xiang_wentian();
    if (clicked == cast::任我行.name && !at_the_leader()) return;
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_black_cliff() { GF::define(剧情_黑木崖, at_black_cliff); }

}  // namespace lanchuan
