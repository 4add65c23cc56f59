// 华山 as her home while she is a disciple. 岳不群 teaches, tells the news of the martial world,
// lets her go only through a fight, and sends her up to the cliff once her inner force is ready;
// 令狐冲 wants wine and a cup to drink it from; 梁发 spars when asked, and 岳灵珊 whenever she
// pleases. Who of the master and his daughter likes her better decides, on the cliff, who hands
// her the sect's secret manual.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/huashan.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

void says_one_of(const Person& who, const TextList& lines) {
  对话系统_显示NPC随机对话(std::string(who.name), who.portrait, lines);
}

// --- 岳不群

constexpr std::int64_t manual_mastered = 5;
constexpr std::int64_t level_for_the_cliff = 10;

bool is_ready_for_the_cliff() {
  return 通用_检查秘籍(Item(item::华山心法), manual_mastered) &&
         within(属性::等级, level_for_the_cliff);
}

void is_sent_to_the_cliff() {
  say(cast::岳不群,
      "你的华山心法已练到第五层，内力纯正，实属难得。后山思过崖清静，你去那里闭关些时日。");
  say(cast::岳不群, "待你出关，为师便把本门至高的内功传授于你。");
  she_says("多谢师父栽培！弟子这就上崖闭关，定不负师父厚望。");
  set_flag(flag::华山派, huashan::on_the_cliff);
  go_to(剧情_华山派_思过);
}

// Three lessons in seven win a little more of his favour, which has no ceiling.
void takes_a_lesson() {
  says_one_of(cast::岳不群,
              {"华山剑法讲究以气御剑。气不足，剑招再花哨，也不过是空架子。",
               "练剑先练心。心浮气躁的人，剑尖也稳不住。",
               "本门内功须循序渐进，一层一层地来，切不可贪快，否则走火入魔，悔之晚矣。",
               "出剑要快，收剑更要快。收不住的剑，伤人之前先伤了自己。",
               "与人过招，先看他的脚下。步法一乱，破绽自然就出来了。",
               "刺剑时手腕要松，力从腰起，劲到剑尖。你回去对着松枝再练上百遍。",
               "君子剑不在剑，而在君子。剑法再高，若失了德行，也只是个匹夫。"});
  if (roll(1, 7) <= 3) set_flag(flag::岳不群, value_of(flag::岳不群) + 1);
}

// His news is told as it stands on the day: what she has ended herself, before she joined or
// since, he speaks of as done.
constexpr int 黑木崖_destroyed = 6;
constexpr int 余沧海_killed = 4;

void hears_the_lore() {
  says_one_of(cast::岳不群,
              {"少林乃武林泰山北斗，玄慈方丈德高望重，你在江湖上遇见少林僧人，须以礼相待。",
               "武当张真人年过百岁，太极功夫以柔克刚，天下无人不服。",
               "嵩山左冷禅身为五岳盟主，野心勃勃，一心想把五岳剑派并作一派，不可不防。",
               value_of(flag::黑木崖) == 黑木崖_destroyed
                   ? "东方不败死在你手里，魔教群龙无首。可余孽未清，你行走江湖仍要当心。"
                   : "魔教盘踞黑木崖，东方不败武功深不可测。正邪不两立，你千万别与他们往来。",
               "田伯光是个采花淫贼，轻功了得，刀法又快，你若遇上，能避则避。",
               value_of(flag::林平之) >= 余沧海_killed
                   ? "青城派余沧海为一部剑谱害得林家家破人亡，到头来把自己的性命也搭了进去。"
                   : "青城派余沧海心胸狭窄，为了一部剑谱，什么事都做得出来。",
               value_of(flag::明教) == 0
                   ? "明教在西域光明顶，听说各大门派正商议着要一同围剿。"
                   : "光明顶一战，各派围剿明教，你也亲身经历了。正邪的恩怨，只怕从此更难了结。"});
}

// Leaving the sect means beating him; he lets the secret manual go with her all the same.
void leaves_the_sect() {
  if (!battle(战斗_叛教_岳不群)) return;
  主角().set_称号("华山叛徒");
  主角().set_门派("无门派");
  set_flag(flag::华山派, huashan::at_home);
  notice("获得 [04]《紫霞秘籍》");
  give(item::紫霞秘籍);
  go_to(剧情_主地图);
}

// True once she is on her way out.
bool sees_her_master() {
  if (is_ready_for_the_cliff()) {
    is_sent_to_the_cliff();
    return true;
  }
  switch (ask(cast::岳不群, "",
              {"请师父指点武功", "请师父讲讲江湖之事", "弟子告退", "弟子想脱离华山派"})) {
    case 1: takes_a_lesson(); break;
    case 2: hears_the_lore(); break;
    case 4: leaves_the_sect(); return true;
  }
  return false;
}

// --- 令狐冲 and his wine

constexpr int wine_chain_done = 6;
// What he wishes for at each step from 2 to 5, the step being its place from there.
constexpr ItemId wished_for[] = {item::关外白酒, item::犀角杯, item::葡萄酒, item::夜光杯};

constexpr std::int64_t insight_for_the_nine_swords = 60, sword_for_the_nine_swords = 28;

void pays_back_the_wine() {
  say(cast::令狐冲, "美酒配好杯，师妹待我这般好，做师兄的总不能只顾着喝。我也送你一样东西。");
  if (within(属性::悟性, insight_for_the_nine_swords) &&
      within(属性::御剑, sword_for_the_nine_swords)) {
    say(cast::令狐冲, "这套剑法无招胜有招，是我偶然得来的。你悟性好，剑也使得稳，拿去吧。");
    return learn(style::独孤九剑);
  }
  say(cast::令狐冲,
      "我本想传你一套剑法，可你的剑术火候还差些。也罢，我把其中的心得讲给你听，总有些用处。");
  for (const 属性 gained : {属性::身法, 属性::拳掌, 属性::御剑, 属性::暗器}) add(gained, 20);
}

void longs_for_wine() { say(cast::令狐冲, "唉，美酒啊美酒，一日不喝，浑身都不自在……"); }

void drinks_with_her_senior() {
  const int step = value_of(flag::令狐冲);
  if (step == 0) {
    say(cast::令狐冲,
        "哈哈，新来的小师妹！我是你大师兄令狐冲。山上规矩多，只有一样好：清静。你会喝酒么？");
    return set_flag(flag::令狐冲, 1);
  }
  if (step == 1) {
    say(cast::令狐冲,
        "师父管得严，我好些日子没沾酒了。师妹下山的时候，替我捎一瓶[04]关外白酒[02]可好？");
    return set_flag(flag::令狐冲, 2);
  }
  if (step >= wine_chain_done || !has(wished_for[step - 2])) return longs_for_wine();

  give(wished_for[step - 2], -1);
  switch (step) {
    case 2:
      say(cast::令狐冲, "好酒，好烈！只可惜用这粗瓷碗喝，糟蹋了。要是有只[04]犀角杯[02]就好了。");
      break;
    case 3:
      say(cast::令狐冲, "犀角杯盛白酒，酒香更醇。不过此杯最配的，其实是西域的[04]葡萄酒[02]。");
      break;
    case 4:
      say(cast::令狐冲,
          "葡萄美酒！古人说要用[04]夜光杯[02]来盛，那才叫色香俱全。唉，可遇不可求啊。");
      break;
    case 5: pays_back_the_wine(); break;
  }
  set_flag(flag::令狐冲, step + 1);
}

// --- The others

void hears_a_brother() {
  says_one_of(cast::陆大有, {"师父每次授艺，讲的都是真功夫，你多去请教，他老人家会越来越喜欢你。",
                             "大师兄什么都好，就是嗜酒如命。城里的货郎那儿有好酒卖，你去看看。",
                             "二师兄梁发最爱找新来的师弟师妹切磋，你可别嫌他啰嗦。",
                             "本门最高深的内功，只有师父一人会。咱们这些弟子，想都别想。",
                             "小师妹是师父的掌上明珠，你跟她过招，最好让着她点儿。",
                             "师父那儿的功课要紧，大师兄的酒也要紧。两头都顾好，日子才过得舒坦。",
                             "华山心法要练到第五层，师父才肯传更深一层的功夫。慢慢来吧。"});
}

// Only a bout between brothers: how it ends does not matter.
void spars_with_liang_fa() {
  say(cast::梁发, "师妹来得正好，咱们比划比划？点到为止。");
  if (choose("", {"好，请二师兄指教", "改日吧"}) != 1) return;
  hide_place();
  战斗_华山_梁发();
  show_place();
}

// She forces the match on her. Losing pleases her; winning costs much of her favour, and what
// is left under ten is forgotten entirely.
void is_challenged_by_the_masters_daughter() {
  say(cast::岳灵珊, "喂，新来的！听说你剑法不错？来来来，陪本姑娘过几招！");
  hide_place();
  const 战斗结果 result = 战斗_华山_岳灵珊();
  show_place();
  int favour = value_of(flag::岳灵珊);
  if (result == 战斗结果::失败) {
    say(cast::岳灵珊, "嘻嘻，你还差得远呢！不过你人不坏，往后在山上谁敢欺负你，报我的名字！");
    favour += 1;
  } else {
    say(cast::岳灵珊, "你……你竟敢赢我！哼，我这就去告诉爹爹，说你欺负我！");
    favour -= 5;
    if (favour < 10) favour = 0;
  }
  set_flag(flag::岳灵珊, favour);
}

void meets_the_masters_daughter() {
  if (roll(1, 5) == 1) return is_challenged_by_the_masters_daughter();
  says_one_of(cast::岳灵珊,
              {"大师兄又偷偷喝酒了，你可别告诉我爹。", "我新学了一招剑法，漂亮得很，改天练给你看。",
               "后山的野果子熟了，酸酸甜甜的，比城里的点心还好吃。",
               "我爹看着严厉，其实心软得很，你多哄哄他就好啦。"});
}

void at_home_on_the_mountain() {
  open_place(backdrop::华山, StatusBar::shown);
  add_person(cast::岳不群, {0, 120});
  add_person(cast::令狐冲, {-208, 55});
  add_person(cast::陆大有, {208, 55});
  // The younger nearer the middle, so that all of them stand above the words.
  add_person(cast::梁发, {-112, -12});
  add_person(cast::岳灵珊, {112, -12});
  show_commands({"休息", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::岳不群.name && sees_her_master()) return;
    if (clicked == cast::令狐冲.name) drinks_with_her_senior();
    if (clicked == cast::陆大有.name) hears_a_brother();
    if (clicked == cast::梁发.name) spars_with_liang_fa();
    if (clicked == cast::岳灵珊.name) meets_the_masters_daughter();
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_huashan_daily_life() { GF::define(剧情_华山派_日常, at_home_on_the_mountain); }

}  // namespace lanchuan
