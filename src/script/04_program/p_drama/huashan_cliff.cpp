// The cliff of reflection, where a disciple sits out her retreat alone. Only her rests move the
// days on, and between them come the carvings in the rock, a visit from her sworn brother
// 田伯光 that ends in a fight (with, for the rare few, an old hermit stepping in), a brother's
// news, and at last the sect's secret manual from whoever favours her most, or from nobody.
// The status bar stays hidden until she leaves.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr Point visitor_at{0, 95}, hermit_at{131, 130};
constexpr int sworn_brother = 5;
constexpr int favour_that_counts = 10;

// A day passes only when she rests by the command; anything else she clicks is ignored.
void rests() {
  while (next_click() != "休息") {
  }
  场景系统_休息();
}

void reads_the_wall() {
  she_says("咦，石壁上刻着许多小人，手里都拿着剑……");
  if (!within(属性::悟性, 71, 100)) {
    she_says("多半是哪位前辈闭关闲得无聊，随手刻着玩的。");
    return;
  }
  she_says("不对！这些招式招招都冲着五岳剑派的破绽去，是一套专破五岳剑法的上乘剑术！");
  notice("悟出 [04]五岳剑法");
  learn(style::五岳剑法);
  add(属性::御剑, 3);
}

void is_taught_by_the_hermit() {
  add_figure(cast::风清扬, hermit_at, cast::风清扬.name);
  say(cast::风清扬, "嘿嘿，好一把名满江湖的快刀，拿来欺负一个小姑娘，好大的威风。");
  she_says("老前辈是谁？怎么会在这思过崖上？");
  say(cast::风清扬, "我是谁不打紧。岳不群教出来的徒弟剑招死板，一招一式都给框住了，可惜。");
  say(cast::风清扬, "你这丫头悟性不坏，也算有缘。看好了，老夫只演一遍。");
  hide_place();
  remove(cast::风清扬.name);
  show_place();
  notice("习得 [04]独孤九剑");
  learn(style::独孤九剑);
  add(属性::御剑, 5);
  add(属性::身法, 10);
  she_says("多谢前辈指点！……咦，前辈？人呢？");
  say(cast::田伯光, "哎哟，哪个老不死的偷袭我，把老子打晕过去！好妹子，咱们接着来！");
}

// True unless he has beaten her.
bool is_visited_by_her_sworn_brother() {
  add_figure(cast::田伯光, visitor_at, cast::田伯光.name);
  say(cast::田伯光, "好妹子，可让哥哥好找！你师父那老狐狸，被我引下山兜圈子去了。");
  she_says("田大哥？你怎么上山来了？这里是华山禁地！");
  say(cast::田伯光, "禁地又怎样？我是专程来接你的。跟我下山走一趟如何？");
  she_says("我在这里闭关思过，师命在身，哪儿也不能去。");
  say(cast::田伯光, "衡阳那个小尼姑，你还记得吧？自打你救了她，她日日念着你，茶饭不思。");
  she_says("仪琳妹妹？她若想见我，等我出关自会去看她，何必劳动田大哥？");
  say(cast::田伯光, "实话跟你说了吧，有人点了我的死穴，说我不把你带下山，就不给我解。");
  she_says("竟有这等事？是谁这么狠心？");
  say(cast::田伯光, "那人我惹不起。普天之下，只有你能救我这条命了。");
  she_says("田大哥，这件事我实在不能答应。");
  say(cast::田伯光, "妹子，你就忍心看着哥哥去死？");
  she_says("看在咱们结义一场的份上，请你下山去吧，别逼我动手。");
  say(cast::田伯光, "好，好！敬酒不吃吃罚酒，那就别怪做哥哥的得罪了！");
  she_says("既然如此，妹子只好奉陪了！");

  if (within(属性::悟性, 90, 100) && within(属性::福缘, 80, 100) && !knows(style::独孤九剑)) {
    is_taught_by_the_hermit();
  }

  if (!battle(战斗_华山_田伯光)) return false;
  say(cast::田伯光, "罢了，罢了！从今往后，你我的兄妹情分一刀两断！");
  she_says("田大哥，点你死穴的是谁？我去替你求情。");
  say(cast::田伯光, "不必了，那人你也惹不起。我田伯光的命，自己扛着。");
  remove(cast::田伯光.name);
  return true;
}

void hears_she_will_have_the_manual() {
  add_figure(cast::陆大有, visitor_at, cast::陆大有.name);
  say(cast::陆大有, "师妹，大喜！师父说你闭关有成，明日就把《紫霞秘籍》传给你！");
  she_says("当真？多谢陆师兄报信，辛苦你跑这一趟了。");
  remove(cast::陆大有.name);
}

void is_handed_the_manual() {
  notice("获得 [04]《紫霞秘籍》");
  give(item::紫霞秘籍);
}

void is_given_the_manual_by_her_master() {
  add_figure(cast::岳不群, visitor_at, cast::岳不群.name);
  say(cast::岳不群,
      "为师有要事须去嵩山一趟，众弟子随行。这本《紫霞秘籍》留给你，闭关期间好生修习。");
  she_says("弟子谨记师父教诲，定当勤加修炼。");
  remove(cast::岳不群.name);
  is_handed_the_manual();
}

void is_slipped_the_manual_by_his_daughter() {
  add_figure(cast::岳灵珊, visitor_at, cast::岳灵珊.name);
  say(cast::岳灵珊, "太阳都晒屁股啦，还睡！告诉你，爹娘要带大家去嵩山，我是偷溜上来的。");
  say(cast::岳灵珊, "喏，这是我从爹爹书房里偷拿的《紫霞秘籍》，你可要好好练，别说是我给的！");
  she_says("岳师姐，这份情我记下了，多谢你！");
  remove(cast::岳灵珊.name);
  is_handed_the_manual();
}

void is_left_without_the_manual() {
  she_says("说好今日传功，师父怎么还不来？");
  add_figure(cast::陆大有, visitor_at, cast::陆大有.name);
  say(cast::陆大有, "师妹，我带来一个好消息，一个坏消息，你先听哪个？");
  she_says("先听好的吧。");
  say(cast::陆大有,
      "好消息是，左盟主传书，请师父上嵩山议事，这一去少说十天半月，你不用天天对着石壁了。");
  she_says("那坏消息呢？");
  say(cast::陆大有, "坏消息是，师兄弟们都跟去了，没人给你送饭。秘籍嘛，得等师父回来再传。");
  she_says("没饭吃可熬不住。罢了，我先下山走走，等师父回来再说。");
  remove(cast::陆大有.name);
}

void sits_out_the_retreat() {
  open_place(backdrop::思过崖);
  show_commands({"休息"});
  show_place();
  she_says("这思过崖上连个人影也没有，想找个人过招都不成，还是先歇歇吧。");

  for (int day = 0; day < 3; ++day) rests();
  reads_the_wall();
  if (value_of(flag::田伯光) >= sworn_brother && !is_visited_by_her_sworn_brother()) return;

  rests();
  hears_she_will_have_the_manual();

  rests();
  if (value_of(flag::岳不群) > favour_that_counts) {
    is_given_the_manual_by_her_master();
  } else if (value_of(flag::岳灵珊) > favour_that_counts) {
    is_slipped_the_manual_by_his_daughter();
  } else {
    is_left_without_the_manual();
  }

  show_commands({"休息", "离开"});
  for (;;) {
    const std::string clicked = next_click();
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_huashan_cliff() { GF::define(剧情_华山派_思过, sits_out_the_retreat); }

}  // namespace lanchuan
