// The inn of 衡阳. Downstairs a waiter lets rooms, free while the hand-washing ceremony fills the
// town or for a heroine of great renown, thirty taels otherwise, and a drinker talks. Upstairs,
// once, if she stood up for the nun on her first day in town, she finds 田伯光 holding her there
// and answers his offer of sworn friendship; otherwise the room is empty.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

enum class Then { stay, leave };

constexpr std::int64_t room_price = 30;
constexpr std::int64_t renown_of_a_great_hero = 800;

// --- Downstairs.

// The talk of the town is the ceremony: to come while the guests fill the town, and how it ended
// once it has been held.
constexpr std::string_view the_ceremony_to_come =
    "听说刘府的刘三爷要金盆洗手了，五岳剑派来了一大半，衡阳城这几天可有得热闹。";
constexpr std::string_view how_the_ceremony_ended =
    "刘府那场金盆洗手，听说没洗成，刘三爷叫魔教的人救走了，如今刘府空落落的，没人敢进。";

// clang-format off
const TextList the_rest_of_the_talk = {
    "武馆那位馆主看着凶，其实好说话。花几两银子就能跟他过两招，输了也不伤性命。",
    "医馆大夫的医术没得说，就是收钱狠了点。走江湖的，身上总得备几瓶伤药。",
    "有个独行大盗叫田伯光，一把快刀，轻功更是了得。姑娘家一个人走夜路，千万当心。",
    "城外官道上常有毛贼出没，功夫没练好就别急着出城，当心连盘缠都叫人抢了去。",
    "小宝那货郎的担子天天换花样，今天卖酒明天卖药，碰上好东西可别错过。",
    "少林、武当、华山，名门大派都收弟子。能不能拜进去，就看你的缘法了。",
    "老话说得好：出门之前先存个档，江湖再险也不慌。这话谁说的？嗝……我也忘了。",
};
// clang-format on

void take_the_room(std::string_view offer) {
  say(cast::店小二, offer);
  if (ask(cast::店小二, "客官今晚可要住下？", {"住一晚", "不必了"}) == 1) 场景系统_休息();
}

Then a_lesson_for_the_waiter() {
  add(属性::侠义, -5);
  say(cast::店小二, "反了反了！伙计们，快抄起家伙，有人来砸场子啦！");
  if (!battle(战斗_衡阳_打手)) return Then::leave;
  say(cast::店小二, "女侠饶命！小的有眼不识泰山！这一百两给您压惊，天字号上房您随便住！");
  add(属性::银两, 100);
  场景系统_休息();
  return Then::stay;
}

Then the_waiter() {
  if (value_of(flag::衡山) == 0) {
    take_the_room("客官来得巧！刘三爷金盆洗手，这几日城里的客房都由刘府包了，您住店分文不取！");
    return Then::stay;
  }
  if (within(属性::声望, renown_of_a_great_hero)) {
    take_the_room("哎呀，这不是名满江湖的[姓]女侠吗！您肯赏光住小店，房钱小的万万不敢收！");
    return Then::stay;
  }
  say(cast::店小二, "客官，上房一间，一晚三十两银子，热水热饭都包了。");
  if (ask(cast::店小二, "客官可要住下？", {"住一晚（三十两）", "太贵了，算了"}) != 1) {
    return Then::stay;
  }
  if (within(属性::银两, room_price)) {
    add(属性::银两, -static_cast<double>(room_price));
    场景系统_休息();
    return Then::stay;
  }
  say(cast::店小二, "哟，摸了半天就这几个铜板？没钱住什么店！外头屋檐底下凉快，您请吧！");
  if (choose("这小二狗眼看人低……", {"忍了，不跟他计较", "教训教训这势利小人"}) != 2) {
    return Then::stay;
  }
  return a_lesson_for_the_waiter();
}

void downstairs() {
  open_place(backdrop::客栈, StatusBar::shown);
  add_person(cast::店小二, {245, 120});
  add_person(cast::普通酒客, {245, 0}, "酒客");
  show_commands({"上楼", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    // A lost brawl has opened the game-over screen.
    if (clicked == cast::店小二.name && the_waiter() == Then::leave) return;
    if (clicked == "酒客") {
      TextList talk{
          std::string(value_of(flag::衡山) == 0 ? the_ceremony_to_come : how_the_ceremony_ended)};
      talk.insert(talk.end(), the_rest_of_the_talk.begin(), the_rest_of_the_talk.end());
      对话系统_显示NPC随机对话(std::string(cast::普通酒客.name), cast::普通酒客.portrait, talk);
    }
    if (clicked == "上楼") return go_to(剧情_衡阳客栈二楼);
    if (clicked == "离开") return go_to(剧情_衡阳);
  }
}

// --- Upstairs.

void the_priest_overhears() {
  add_figure(cast::泰山派道长, {0, 0}, cast::泰山派道长.name, preset::从下移入);
  wait_ms(1000);
  say(cast::泰山派道长,
      "好哇！[姓名]，你竟与恶贼田伯光称兄道妹，还带着个小尼姑，你们三个一丘之貉！");
  say(cast::田伯光, "躲在楼梯口偷听？留你不得！");
  if (choose("田伯光拔刀就要动手……", {"拦住田伯光", "由他动手"}) == 1) {
    say(cast::田伯光, "好，看在妹子面上饶他一命。只是这牛鼻子下楼一嚷嚷，妹子的名声可就臭了。");
    say(cast::泰山派道长, "哼！今日之事，贫道定要传遍江湖，叫天下英雄都知道你们干的好事！");
    play_preset(cast::泰山派道长.name, preset::向下移出);
    add(属性::侠义, -20);
    add(属性::声望, 50);
    wait_ms(1000);
    she_says("唉，嘴长在人家身上，他爱怎么说便怎么说吧。");
    return;
  }
  play_sound(sound::刀剑);
  play_effect(SceneEffect::blade_stroke, {0, -24});
  say(cast::田伯光, "多管闲事，就是这个下场！");
  say(cast::泰山派道长, "你们……好狠的心……");
  start_preset(cast::泰山派道长.name, preset::震动);
  play_preset(cast::泰山派道长.name, preset::淡出);
  say(cast::仪琳, "阿弥陀佛！你……你怎么能随便杀人！罪过，罪过！");
}

void farewells(bool sworn) {
  say(cast::田伯光, sworn ? "[姓]妹子，大哥还有事在身，咱们后会有期！这小尼姑就交给你了。"
                          : "[姓]姑娘不肯认我这个大哥也罢，田某佩服你的胆色。人还你，后会有期！");
  play_sound(sound::离去);
  play_preset(cast::田伯光.name, preset::向上移出);
  wait_ms(1000);
  say(cast::仪琳, "姐姐，你已经两次救我了，仪琳真不知道该怎么报答才好。");
  say(cast::仪琳, "这是我们恒山派的[04]九转熊蛇丸[02]，治伤最灵，姐姐请收下。");
  give(item::九转熊蛇丸, 3);
  notice("获得 [04]九转熊蛇丸");
  set_flag(flag::仪琳, 2);
  say(cast::仪琳, "我得赶快回师父那儿去了。姐姐多多保重，阿弥陀佛。");
  add(属性::侠义, 5);
  play_preset(cast::仪琳.name, preset::向上移出);
}

// Played before the status bar shows, so no save is ever made with it half done.
Then 田伯光_holds_the_nun() {
  add_figure(cast::田伯光, {-108, 95}, cast::田伯光.name);
  add_figure(cast::仪琳, {108, 95}, cast::仪琳.name);
  show_place();
  she_says("那不是[04]仪琳[02]小师父吗？怎么又落到了[04]田伯光[02]这恶贼手里！");
  // Walking away leaves the flag as it is, and they are still here the next time.
  if (choose("要不要过去？", {"过去看看", "还是别惹麻烦了"}) != 1) {
    go_to(剧情_衡阳客栈);
    return Then::leave;
  }

  she_says("田伯光！快放了仪琳小师父！");
  say(cast::田伯光, "哟，这不是那天拦路的小丫头吗？怎么，还想来坏田某的好事？");
  say(cast::仪琳, "姐姐！你……你快走吧，他的刀好快的。");
  she_says("别怕，有我在呢。");
  say(cast::田伯光, "哈哈，有意思。上回你替她出头，今日又追到这楼上来了。");
  she_says("少废话！今天你不放人，本姑娘就跟你没完！");
  say(cast::田伯光,
      "[姓]姑娘，田某生平最敬有胆色的人。你我结为异姓兄妹如何？"
      "你若认我这个大哥，这小尼姑就当是我送你的见面礼。");
  she_says("（心想：这恶贼名声坏透了……可若能就此救下仪琳，倒也省得动刀动枪。）");
  const bool sworn = choose("", {"呸！谁要跟你这恶贼结拜！", "[姓名]愿与田兄结为兄妹"}) == 2;
  set_flag(flag::田伯光, sworn ? 5 : 2);
  if (sworn) the_priest_overhears();
  farewells(sworn);
  return Then::stay;
}

void upstairs() {
  const bool 田伯光_is_here = value_of(flag::田伯光) == 1;
  if (田伯光_is_here) {
    open_place(backdrop::客栈二楼);
    if (田伯光_holds_the_nun() == Then::leave) return;
  }
  open_place(backdrop::客栈二楼, StatusBar::shown);
  show_commands({"下楼"});
  show_place();

  for (;;) {
    if (next_click() == "下楼") return go_to(剧情_衡阳客栈);
  }
}

}  // namespace

void load_hengyang_inn() {
  GF::define(剧情_衡阳客栈, downstairs);
  GF::define(剧情_衡阳客栈二楼, upstairs);
}

}  // namespace lanchuan
