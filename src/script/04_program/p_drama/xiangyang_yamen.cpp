// The yamen of 襄阳, where the magistrate 吕文德 sells justice. The first time she walks in with
// the music score of 笑傲江湖, he takes it for a stolen sword manual and has her jailed: in the
// cell she fights 丁典, then breaks out with him as an outlaw, or stays for the trial, where a
// confession is her death and a denial sends the score to the old flute player of the bamboo lane,
// who clears her. Once framed she may come back and storm the yamen.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

enum Stage { not_yet_framed = 0, framed = 1, stormed = 2 };

constexpr Color blood_red = 0x0000FF;
constexpr int guards_to_beat = 3;
constexpr double the_tune_ms = 30000;
constexpr Point where_people_stand{0, 95};

// --- The framing.

void arrested() {
  open_place(backdrop::衙门);
  add_figure(cast::吕文德, where_people_stand, cast::吕文德.name);
  show_place();
  say(cast::吕文德, "大胆女贼！你怀里揣的，分明就是那户人家失窃的祖传剑谱！");
  she_says("大人看走眼了，这是一本琴谱，曲名叫《笑傲江湖》，跟剑法半点不沾边。");
  say(cast::吕文德, "琴谱？好个伶牙俐齿，拿本官当三岁孩童耍！来人，给我拿下！");
  she_says("要拿便来拿，我倒要看看，你这衙门里有几个能打的。");
  say(cast::吕文德, "哼，不知死活。上！");
  she_says("来得好，看招——");
  hide_place();
  she_says("啊！是石灰粉！我的眼睛……卑鄙！");
  say(cast::吕文德, "押入大牢，听候本官发落！");
  she_says("狗官，今日之辱，我[姓名]来日必百倍奉还！");
  say(cast::吕文德, "哈哈，那也得你有命从牢里走出来才行。");

  give(item::笑傲江湖谱, -1);
  set(属性::银两, 0);
  set_flag(flag::衙门, framed);
}

void in_the_cell() {
  open_place(backdrop::大牢);
  add_figure(cast::丁典, {-108, 95}, cast::丁典.name);
  add_figure(cast::狄云, {108, 95}, cast::狄云.name);
  show_place();
  she_says("真是倒霉透顶，银子被搜得一文不剩，连那本琴谱也叫狗官扣下了。");
  say(cast::丁典, "又来一个。说吧，知府派你混进来，是想从我嘴里套什么话？");
  say(cast::狄云, "丁大哥，我看这姑娘不像坏人，多半跟我一样，是被人冤枉进来的。");
  say(cast::丁典, "傻兄弟，你吃的亏还不够多？人心隔肚皮，生人的话一句也信不得。");
  she_says("哪来的疯汉，疑神疑鬼，我看你是在牢里关得脑子都发霉了！");
  say(cast::丁典, "好一张利嘴。也罢，丁某今日就教教你，这牢里的规矩。");
}

void the_outlaw_ending() {
  hide_place();
  set_backdrop(backdrop::襄阳城);
  show_place();
  she_says("这就出来了？襄阳大牢的墙，原来比豆腐还好凿些。");
  say(cast::丁典,
      "就此别过。不过你记着，越狱之后你便是官府的通缉要犯，往后行走江湖，可要处处当心。");
  add(属性::声望, 50);
  set(属性::侠义, 0);
  主角().set_称号("江洋大盗");
  go_to(剧情_襄阳);
}

void the_appraisal() {
  open_place(backdrop::绿竹巷);
  add_figure(cast::绿竹翁, where_people_stand, cast::绿竹翁.name);
  show_place();
  say(cast::吕文德, "里面的人听着，本官亲来问案，叫你家主人出来答话！");
  say(cast::绿竹翁, "我家主人不问俗事，更不与官府打交道。大人请回吧。");
  she_says("老先生，这本谱子关乎我的清白，只求您家主人过一过目。");
  say(cast::绿竹翁, "（翻看良久）这谱子……音律之奇，老朽生平从未见过，倒叫人看不懂了。");
  say(cast::吕文德, "看不懂？哈哈，那就是剑谱无疑了！女贼，这回你还有什么话说？");
  say(cast::绿竹翁, "大人少安毋躁。老朽看不懂，不等于我家主人看不懂，容我进去一问。");
  she_says("有劳老先生了。");

  hide_place();
  play_sound(music::琴箫合奏);
  show_place();
  wait_ms(the_tune_ms);
  she_says("琴声忽高忽低，荡气回肠……原来这就是《笑傲江湖》！");
  hide_place();
  show_place();

  say(cast::绿竹翁, "我家主人说了，这确是一部琴箫合奏的真谱，世间罕有，绝非什么剑谱。");
  say(cast::吕文德, "哼，算你走运。今日放你一马，往后别让本官再撞见你！");
  say(cast::绿竹翁, "官府的人走了，姑娘也请回吧，我家主人要歇息了。");
  if (choose("", {"将琴谱赠予这位前辈", "道谢告辞"}) == 1) {
    say(cast::绿竹翁, "主人说，知音难觅，多谢姑娘成全。这枚令牌请姑娘收下，日后或有用处。");
    give(item::黑木令);
    notice("获得 [04]黑木令");
  } else {
    give(item::笑傲江湖谱);
  }
  go_to(剧情_襄阳绿竹巷);
}

void the_trial() {
  say(cast::丁典, "好，你自己拿主意。丁某今夜便走，后会有期。");
  say(cast::狄云, "姑娘，这件乌蚕衣刀枪不入，你留着防身，望你早日洗清冤屈。");
  give(item::乌蚕衣);
  notice("获得 [04]乌蚕衣");
  hide_place();
  remove(cast::丁典.name);
  remove(cast::狄云.name);
  show_place();
  she_says("咦，一眨眼的工夫，两个人都不见了？这牢墙难道是纸糊的？");
  add_figure(cast::士兵, where_people_stand, cast::士兵.name, preset::从上移入);
  say(cast::士兵, "犯人出来！知府大人升堂，今日要审你的案子。");

  open_place(backdrop::衙门);
  add_figure(cast::吕文德, where_people_stand, cast::吕文德.name);
  show_place();
  say(cast::吕文德, "堂下女贼听着：那部剑谱连同两万两银子，可是你偷的？从实招来！");
  if (choose("", {"认罪", "不认"}) == 1) {
    say(cast::吕文德, "好，招了就好办。来人，推出去斩了！");
    she_says("我是冤枉的——！");
    场景系统_变色(blood_red);
    return game_over();
  }
  she_says("我没偷！大人若不信，只管请一位懂音律的先生来看看，那本书究竟是不是琴谱。");
  say(cast::吕文德, "懂音律的？听说绿竹巷里住着一个吹箫的老头。好，本官就陪你走一趟！");
  the_appraisal();
}

void framed_and_jailed() {
  arrested();
  in_the_cell();
  if (!battle(战斗_襄阳_丁典)) return;
  say(cast::丁典, "好身手，是丁某看走了眼，你不是官府的人。今夜我便要越狱，你若愿意，跟我一起走。");
  if (choose("", {"留下等候过堂辩白", "随丁典越狱"}) == 2) return the_outlaw_ending();
  the_trial();
}

// --- The yamen itself.

// False once she has lost, and the game with it.
bool storm_the_yamen() {
  for (int guard = 0; guard < guards_to_beat; ++guard) {
    if (!battle(战斗_襄阳_官兵)) return false;
    add(属性::杀孽, 1);
  }
  场景系统_变色(blood_red);
  remove(cast::吕文德.name);
  show_place();
  she_says("就凭这几个酒囊饭袋，也敢在襄阳作威作福？");
  add(属性::银两, 2000);
  notice("获得 [04]银子2000两");
  she_says("一个小小知府，库里竟藏了这许多银子，不知刮了多少民脂民膏。");
  set_flag(flag::衙门, stormed);
  add(属性::杀孽, 1);
  add(属性::侠义, 10);
  add(属性::声望, 80);
  return true;
}

// Only a heroine who stayed for her trial, and so was let go, had 狄云's coat from him; one who
// broke out with 丁典 is still wanted.
bool face_the_magistrate() {
  if (has(item::乌蚕衣)) {
    say(cast::吕文德, "本官已经放过你一回，你怎么又来了？莫非还想尝尝大牢的滋味？");
  } else {
    say(cast::吕文德, "好个越狱的女贼，本官正四处拿你，你倒自己送上门来了！");
  }
  if (choose("", {"大人恕罪，小女子这就告退", "狗官，拿命来！"}) == 2) return storm_the_yamen();
  return true;
}

void at_the_yamen() {
  const int stage = value_of(flag::衙门);
  open_place(backdrop::衙门);
  if (stage == not_yet_framed && has(item::笑傲江湖谱)) return go_to(剧情_蒙冤);

  if (stage == not_yet_framed) add_person(cast::士兵, {0, 120});
  if (stage == framed) add_person(cast::吕文德, {0, 120});
  场景系统_显示主界面(true);
  show_commands({"离开"});
  show_place();
  if (stage != not_yet_framed && stage != framed && 场景系统_检查能否触发事件()) {
    she_says("衙门被我砸了个稀烂，也不知朝廷几时才派个像样的清官来。");
  }

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::士兵.name) {
      say(cast::士兵, "城里有户人家报了案，说祖传的剑谱和两万两银子一夜之间都被偷了。");
      say(cast::士兵, "上头正四处缉拿窃贼，闲杂人等少在这儿晃悠，当心被当成嫌犯抓进去！");
    }
    if (clicked == cast::吕文德.name && !face_the_magistrate()) return;
    if (clicked == "离开") return go_to(剧情_襄阳);
  }
}

}  // namespace

void load_xiangyang_yamen() {
  GF::define(剧情_襄阳衙门, at_the_yamen);
  GF::define(剧情_蒙冤, framed_and_jailed);
}

}  // namespace lanchuan
