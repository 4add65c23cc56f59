// The teller of the tale steps into it and blocks her road: she may fight him or kowtow. He keeps
// count of both, and the fifth of each is rewarded; a lost fight costs her dear but not her life.
// It plays over the map, which is still shown, and goes back to it.
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

// The offer at five comes once: the counts only grow.
constexpr int the_fifth = 5;

int counted(FlagId count) {
  const int now = value_of(count) + 1;
  set_flag(count, now);
  return now;
}

// She gives up every style that she has for one of her own, and the learning points of her
// scriptures come back to her.
void founds_a_sect() {
  Style(style::自创武功).set_名称(通知系统_显示输入框并等待("输入自创武功名称（限五个汉字）", 5));
  const std::string sect = 通知系统_显示输入框并等待("输入自创门派名称（限四个汉字）", 4);
  游戏数据().set_主角门派(sect);
  say(cast::墨石居士, "好一个[04]" + sect + "[02]！从今往后，江湖上又多了一位开山祖师。");
  通用_遗忘所有武功();
  通用_秘籍还原();
  learn(style::自创武功);
}

void beats_him() {
  if (counted(flag::打墨叟) == the_fifth) {
    say(cast::墨石居士,
        "罢了罢了，前前后后败在你手下五回，老夫心服口服。"
        "你已是一流高手，再学旁人的招式，只会束手束脚。");
    say(cast::墨石居士, "不如把一身所学熔于一炉，自创一门武功，再开宗立派，如何？");
    if (choose("", {"正合我意", "我还是守着老本行吧"}) == 1) return founds_a_sect();
    say(cast::墨石居士, "唉，死守着旧招式不放，可惜了这块好材料。");
    return;
  }
  say(cast::墨石居士, "你……你定是偷看了老夫的书稿！这一阵不算，不算！");
  add(属性::侠义, -1);
  add(属性::声望, 100);
  she_says("输了就耍赖，你这前辈当得可真省心。");
}

void loses_to_him() {
  say(cast::墨石居士, "哼，不自量力！老夫说话算话：废你几成功夫，银子统统归我。");
  for (const auto& [skill, loss] : {std::pair{属性::力道, 10},
                                    {属性::身法, 5},
                                    {属性::护体, 10},
                                    {属性::医疗, 5},
                                    {属性::用毒, 5},
                                    {属性::解毒, 5},
                                    {属性::拳掌, 5},
                                    {属性::御剑, 5},
                                    {属性::暗器, 5}}) {
    add(skill, -loss);
  }
  set(属性::银两, 0);
}

void kowtows() {
  if (counted(flag::拜墨叟) != the_fifth) {
    say(cast::墨石居士, "嗯，乖。往后见了老夫，记得多磕几个，保你福星高照。");
    return;
  }
  say(cast::墨石居士, "好好好，五个响头，心诚则灵。说吧，你想要什么，老夫今日都依你。");
  switch (choose("", {"给我五千两银子", "教我你的泼墨神功", "让我当天下第一", "多给我一些学点"})) {
    case 1: add(属性::银两, 5000); break;
    case 2: learn(style::泼墨神功); break;
    case 3: 主角().set_称号("天下第一"); break;
    case 4: add(属性::学点, 5); break;
  }
  say(cast::墨石居士, "拿去吧。往后行走江湖，记得替老夫多扬扬名。");
}

void waylaid() {
  say(cast::墨石居士, "站住！这条路，老夫说不让过，就是不让过！");
  she_says("路是大家走的，凭什么你说了算？老人家，你挡着我了。");
  say(cast::墨石居士, "少废话！要么乖乖给老夫磕个头，要么废了你的武功，把你身上值钱的统统留下！");

  if (choose("这老头到底什么来路？", {"跟他拼了！", "好汉不吃眼前亏，磕头"}) == 1) {
    hide_place();
    const 战斗结果 result = 战斗_主地图_墨叟();
    show_place();
    if (result == 战斗结果::胜利) {
      beats_him();
    } else {
      loses_to_him();
    }
  } else {
    kowtows();
  }
  go_to(剧情_主地图);
}

}  // namespace

void load_roadside_master() { GF::define(剧情_墨叟劫道, waylaid); }

}  // namespace lanchuan
