// The prologue in her home village: her mother is ill and the doctor will not come without his
// fee; in her sleep she lives again the day on the mountain when an old monk drove off a tiger,
// taught her to fight and gave her a book; she storms the doctor's house and is beaten, and the
// monk, who has cured her mother meanwhile, sends her out to 衡阳. A player who has finished the
// sequel is first offered a gift.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"

namespace lanchuan {
namespace {

// It only growls.
constexpr Person tiger{"老虎", portrait::老虎};

constexpr Point in_the_middle{0, 78};

// The scene is still hidden, so the author speaks before the tale begins.
void the_authors_gift() {
  if (!澜三_读档()) return;
  const int taken = ask(cast::墨石居士, "另一段江湖你已走到头，这份贺礼收不收？",
                        {"收！学点二十，纹银一千，多多益善。", "无功不受禄，居士留着吧。"});
  if (taken != 1) return;
  add(属性::学点, 20);
  add(属性::银两, 1000);
}

void the_doctor_turns_her_away() {
  set_backdrop(backdrop::医馆);
  add_figure(cast::大夫, in_the_middle, "医生");
  show_place();
  she_says("大夫，求求您去看看我娘吧！她咳了三天三夜，连口水都咽不下了。");
  say(cast::大夫, "出诊？好说，好说。诊金二十两，先付后看，童叟无欺。");
  she_says("二十两？我身上连二两银子也没有！您先救救我娘，钱我就是做牛做马也一定还上！");
  say(cast::大夫, "做牛做马？我这药柜只认银子，不认牛马。没钱就请回吧，别挡着我晒药材。");
  remove("医生");
  hide_place();
  set_backdrop(std::nullopt);
  she_says("（对着紧闭的大门）见死不救，你也配叫大夫？等着瞧，总有你后悔的一天！");
}

void at_her_mothers_bedside() {
  set_backdrop(backdrop::主角家);
  add_figure(cast::母亲, in_the_middle, "母亲");
  show_place();
  play_sound(sound::病榻);
  say(cast::母亲, "（咳嗽）[名]儿回来啦……别再为娘的病四处求人了，锅里还温着半个窝头。");
  she_says("娘，您快躺下。我不饿，窝头留着您吃。");
  say(cast::母亲, "傻丫头，娘躺了一整天，骨头都躺酥了。你也早些歇着，明儿还得上山打柴。");
  remove("母亲");
  wait_ms(1667);
  she_says("娘的咳嗽一夜比一夜重，再这样拖下去……");
  say(cast::母亲, "（里屋传来）别瞎操心，老毛病了，熬过这个冬天就好。咳咳……");
  she_says("（小声）又骗人。不行，我非得找到治好娘的药不可，哪怕把后山翻个底朝天！");
}

void the_tiger_on_the_mountain() {
  hide_place();
  set_backdrop(backdrop::山谷);
  show_place();
  she_says("（梦中）又是那座山……那天我翻了三道山梁，那味草药究竟长在哪儿呢？");
  add_figure(tiger, in_the_middle, "老虎");
  play_sound(sound::虎啸);
  wait_ms(1000);
  play_sound(sound::惊吓);
  she_says("老、老、老虎！救命啊——！");
  say(cast::老僧, "孽畜，还不回山去！");
  play_sound(sound::重击);
  play_effect(SceneEffect::blow, in_the_middle);
  remove("老虎");
  she_says("多谢大师救命之恩！我娘病得厉害，我是进山来给她采药的。");
  say(cast::老僧, "阿弥陀佛。孝心可嘉，胆子却也忒大。深山多猛兽，一个小姑娘怎可孤身犯险？");
  say(cast::老僧, "也罢，老衲教你几手防身的法子，下回再遇上这畜生，不至于只会喊救命。");
}

// As often as she asks for it.
void the_lesson() {
  do {
    hide_place();
    战斗_序_战斗教学();
    show_place();
    say(cast::老僧, "方才所说的，可都记下了？");
  } while (choose("", {"记下了，大师放心！", "刚才走神了，请大师再讲一遍。"}) == 2);
}

void the_monks_book() {
  say(cast::老僧, "这本小册子你收好。每日依法吐纳，强身健体，也好照顾你娘。");
  notice("获得[04]《吐纳心法》");
  give(item::吐纳心法);
  she_says("大师，您收我做徒弟吧！洗衣、做饭、劈柴我样样都会，还一点也不挑食！");
  say(cast::老僧, "老衲四海云游，收不得徒弟。你只须记住：多行善事，莫作恶事，便不负今日之缘。");
}

// However it ends, she wakes from the dream.
void the_tiger_comes_back() {
  play_sound(sound::虎啸);
  wait_ms(1000);
  she_says("大师小心，那老虎又扑回来了！");
  hide_place();
  const 战斗结果 result = 战斗_序_老虎();
  show_place();
  if (result == 战斗结果::胜利) {
    add(属性::学点, 1);
    add(属性::杀孽, 1);
    she_says("呼……这畜生再也害不了人了。咦，大师？大师去哪儿了？");
  } else {
    she_says("打、打不过它！大师——大师救我！");
  }
}

void she_wakes_and_goes_back() {
  hide_place();
  set_backdrop(backdrop::主角家);
  show_place();
  she_says("（惊醒）又梦见那一天了……娘的病拖不得了，那黑心大夫，今天非找他说道说道不可！");
  hide_place();
  set_backdrop(backdrop::医馆);
  show_place();
  she_says("黑心大夫，你给我出来！今天你不去看我娘，我就砸了你的招牌！");
  say(cast::大夫, "哪来的野丫头，敢在我门前撒泼？伙计们，给我轰出去！");
  // Win or lose, the monk is waiting at home.
  hide_place();
  战斗_序_庸医();
}

void the_monk_sends_her_out() {
  set_backdrop(backdrop::主角家);
  show_place();
  say(cast::老僧, "阿弥陀佛。令堂的病老衲已瞧过了，服几帖药，便无大碍。");
  she_says("大师！您怎么会在我家？我方才还梦见那天在山上遇见您呢！");
  say(cast::老僧, "你这丫头，赤手空拳便去砸人家的门。若是伤了自己，叫你娘往后靠谁？");
  say(cast::老僧, "不过你筋骨清奇，是块练武的好材料，困在这山村里，实在可惜了。");
  say(cast::老僧, "日后拜师，须投名门正派，万不可误入邪道。不妨先去[04]衡阳城[02]见见世面。");
  say(cast::母亲,
      "大师说得是。娘的病好多了，你放心去吧。这点体己钱娘一直舍不得动，你带在身上，路上别饿着。");
  add(属性::银两, roll(20, 39));
  she_says("娘，大师，我都记住了。等我闯出个名堂，就回来接娘享福！");
  hide_place();
}

void the_prologue() {
  clear_stage();
  the_authors_gift();
  the_doctor_turns_her_away();
  at_her_mothers_bedside();
  the_tiger_on_the_mountain();
  the_lesson();
  the_monks_book();
  the_tiger_comes_back();
  she_wakes_and_goes_back();
  the_monk_sends_her_out();
  go_to(剧情_初出江湖);
}

}  // namespace

void load_prologue() { GF::define(剧情_序, the_prologue); }

}  // namespace lanchuan
