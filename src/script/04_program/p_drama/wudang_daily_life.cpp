// Her days on 武当山 as a disciple: the old master talks of softness, her teacher 俞岱岩 hands
// out the sect's manuals and its first fist as she grows, 宋青书 spars with her, and now and then
// 宋远桥 shows her the way out of the sect, which she must fight her way through.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/wudang.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

void one_of(const Person& who, const TextList& lines) {
  对话系统_显示NPC随机对话(std::string(who.name), who.portrait, lines);
}

void the_old_master_talks() {
  one_of(cast::张三丰, {"以柔克刚，以静制动。旁人使千斤力，你只须四两，借他的力还给他便是。",
                        "贪多嚼不烂。一门功夫练到骨子里，胜过十门功夫浮在皮上。",
                        "拳要松，心要静。你肩膀绷得像块石头，如何化得开别人的劲？",
                        "水最柔，却能穿石。学武当的功夫，先学做一汪水吧。"});
}

// The offer comes only on a bad day of his: two rolls in nine.
bool offers_the_way_out() { return roll(1, 9) >= 8; }

// A traitor who holds the cult's great art at its fifth layer sees through the Tai Chi she was
// shown in passing, unless she already knows it.
void the_great_shift_reveals_tai_chi() {
  if (!通用_检查秘籍(Item(item::乾坤大挪移心法), 5) || knows(style::太极拳)) return;
  notice("习得 [04]太极拳[br][02]习得 [04]太极剑", "乾坤大挪移产生功效");
  learn(style::太极拳);
  learn(style::太极剑);
}

// Lost, and the game-over screen is up.
void fights_her_way_out() {
  say(cast::宋远桥, "既然心意已决，按门规，须接我几招方能下山。得罪了。");
  if (!battle(战斗_叛教_宋远桥)) return;
  say(cast::宋远桥, "……罢了。出了这道山门，你我再无师门之谊，好自为之。");
  主角().set_称号("武当叛徒");
  主角().set_门派("无门派");
  set_flag(flag::武当派, 0);
  the_great_shift_reveals_tai_chi();
  go_to(剧情_主地图);
}

// True once she has left the mountain, one way or the other.
bool the_eldest_brother_talks() {
  one_of(cast::宋远桥, {"练功之余，也要读些经书。武当弟子，不能只会舞刀弄剑。",
                        "师父年事已高，山上的琐事，我们做弟子的要多担待些。",
                        "早课莫要迟到。青书前日睡过了头，被我罚去挑了三天水。",
                        "行走江湖，莫堕了武当的名声。在外受了委屈，回山来说。"});
  if (!offers_the_way_out()) return false;
  say(cast::宋远桥, "我看你近来心神不宁。若是武当留不住你，不必勉强，说出来便是。");
  if (choose("", {"弟子想离开武当，另寻出路", "弟子并无此意，大师伯多虑了"}) != 1) return false;
  fights_her_way_out();
  return true;
}

void the_teacher_hands_on_what_she_is_ready_for() {
  if (!has(item::武当心法)) {
    say(cast::俞岱岩, "哈哈，我俞岱岩总算也有徒弟了！这本《武当心法》是本门根基，拿去好生研读。");
    notice("获得[04]《武当心法》");
    return give(item::武当心法);
  }
  if (通用_检查秘籍(Item(item::武当心法), 5) && !has(item::梯云纵)) {
    say(cast::俞岱岩,
        "心法已有五层火候，身子也该轻了。这本《梯云纵》是本门轻功，练成了上墙如走平地。");
    notice("获得[04]《梯云纵》");
    return give(item::梯云纵);
  }
  if (within(属性::等级, 10) && !knows(style::绵掌)) {
    say(cast::俞岱岩, "今日教你绵掌。掌出如棉，劲藏其中，打在人身上软绵绵的，疼却在后头。");
    notice("习得[04]《绵掌》");
    return learn(style::绵掌);
  }
  say(cast::俞岱岩, "别急，功夫是一天天磨出来的。你再长进些，为师自有新东西教你。");
}

// Only a bout between friends: how it ends does not matter.
void the_young_master_spars() {
  say(cast::宋青书, "师妹，闲着也是闲着，陪我拆几招如何？我让你三招。");
  if (choose("", {"好，请师兄指教", "改日吧"}) != 1) return;
  hide_place();
  战斗_武当_宋青书();
  show_place();
}

void the_fifth_brother_talks() {
  one_of(cast::张翠山, {"本门入门先学绵掌，掌法扎实了，往后的功夫才立得住。",
                        "武当有许多功夫不轻易示人，都藏在秘籍里，等你练到了自然会见到。",
                        "我年轻时只爱书法，后来才悟到，一笔一划与一招一式原是一个道理。",
                        "梯云纵练到深处，能在半空换气。那滋味，比骑马快活多了。",
                        "师父的太极，我们师兄弟几个也只学到皮毛。你若有缘，或能见识真传。"});
}

void at_home_on_the_mountain() {
  open_the_hall_of_wudang({"休息", "离开"});

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::张三丰.name) the_old_master_talks();
    if (clicked == cast::宋远桥.name && the_eldest_brother_talks()) return;
    if (clicked == cast::俞岱岩.name) the_teacher_hands_on_what_she_is_ready_for();
    if (clicked == cast::宋青书.name) the_young_master_spars();
    if (clicked == cast::张翠山.name) the_fifth_brother_talks();
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_wudang_daily_life() { GF::define(剧情_武当派_日常, at_home_on_the_mountain); }

}  // namespace lanchuan
