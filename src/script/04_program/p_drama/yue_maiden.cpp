// The bamboo lane on her first visit: the Songshan leader and his men corner a shepherd girl for a
// sword manual she has never seen. The heroine walks on, and the chance is gone for good; or she
// steps in, beats 封不平 and then 左冷禅 himself, and the girl, who turns out to need no help at
// all, shows her how she herds her goats.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/sounds.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_notification.hpp"

namespace lanchuan {
namespace {

constexpr double caption_scroll_ms = 5000;
constexpr Color learnt_red = 0x0000FF;
// The steps of 左冷禅's errands at which he has sent her to find the heir of Huashan's sword
// school, and at which she has beaten that heir, 封不平, at 华山.
constexpr int heir_sought = 5, heir_beaten = 6;

// Captions show name codes as they are, so this one speaks of her as 她, the one who watches,
// and leaves 阿青 the one who strikes.
constexpr std::string_view the_stick_play =
    "阿青随手折下一根青竹，[br]"
    "在身前轻轻一划。[br][br]"
    "竹梢过处，风停了，叶也不落了。[br][br]"
    "那一棒看似随意，[br]"
    "却封住了世间剑法的每一条退路。[br][br]"
    "她站在一旁，看了一遍又一遍，[br]"
    "心中隐隐有什么东西亮了起来。";

void the_threat() {
  say(cast::左冷禅, "小丫头，那本剑谱藏在哪里？乖乖交出来，老夫不与你为难。");
  say(cast::阿青, "什么剑谱？阿青不识字，也不会使剑，每天只晓得赶羊吃草。");
  say(cast::左冷禅, "（一剑挥出，羊儿断作两截）哼，看清楚了？再装糊涂，这便是榜样！");
  // Sent to find him, she finds him here: he came to 左冷禅 of his own accord in the meantime.
  say(cast::封不平, value_of(flag::左冷禅) == heir_sought
                        ? "好剑法！左盟主满江湖寻我华山剑宗，封某便自己找上门来，果然没有跟错人。"
                        : "好剑法！左盟主这一剑干净利落，封某佩服得五体投地。");
  say(cast::阿青, "你……你赔我的羊！它又没偷你的东西，你凭什么杀它！");
  say(cast::左冷禅, "赔？老夫再数三声，你若还不开口，下一剑劈的就是你。");
}

void the_men_lose_an_eye() {
  say(cast::左冷禅, "都愣着做什么？给我上，这两个丫头一个也别放走！");
  she_says("要动她，先得过我这一关！我[姓名]今天就站在这儿，一步也不让。");
  say(cast::阿青, "姐姐，你往后站些，他们人多，别伤着你。");
  play_sound(sound::突刺);
  say(cast::爪牙甲, "哎哟！我的眼睛！");
  play_sound(sound::突刺);
  say(cast::爪牙乙, "啊！我的右眼，什么也看不见了！");
  say(cast::爪牙丙, "我的左眼！是那根竹棒……");
  say(cast::爪牙丁, "妈呀，我的也没了！这丫头是人是鬼？");
}

void paid_for_the_goat() {
  say(cast::阿青, "你们还剩一只眼睛。不赔我的羊，我就把另一只也拿走。");
  say(cast::左冷禅, "（掷下一锭银子）……算你狠。咱们走！");
  play_preset(cast::左冷禅.name, preset::向左移出);
  play_preset(cast::爪牙甲.name, preset::向左移出);
  play_preset(cast::爪牙乙.name, preset::向左移出);
  play_sound(sound::离去);
}

void shown_the_technique() {
  she_says("阿青妹子，他们为什么认定你有剑谱？");
  say(cast::阿青, "我真的没有呀。我只会拿竹棒赶羊，羊不听话，就这么点它一下。");
  she_says("就那么点一下，四个大汉各丢了一只眼睛？能不能再点给我瞧瞧？");
  say(cast::阿青, "好呀，姐姐帮了我，你想看，我就使给你看。");
  通知系统_显示全屏字幕(std::string(the_stick_play), caption_scroll_ms);
  show_place();
  notice("习得[04]《越女剑法》");
  float_text("领悟:越女剑法", sound::获得, learnt_red, 通知飘字位置::右上, 0);
  set(属性::越女剑, 2);
}

void step_in() {
  she_says("几个大男人围着一个放羊的姑娘，还动刀动剑，羞也不羞？");
  // By the errands of 左冷禅 she may have beaten him at 华山 already, and sent him to serve here.
  say(cast::封不平, value_of(flag::左冷禅) >= heir_beaten
                        ? "又是你这丫头！华山脚下那一阵，封某今日正好讨回来，顺便连你一并灭口。"
                        : "想打抱不平？好得很。今日之事要是传出去有损名声，那就连你一并灭口。");
  if (!battle(战斗_主地图_封不平)) return;
  say(cast::封不平, "技不如人，封某认栽。左盟主，这趟浑水我不蹚了，告辞！");
  play_preset(cast::封不平.name, preset::向左移出);
  play_sound(sound::离去);
  // His errands may have come first, and then he has welcomed her by name in his own hall.
  say(cast::左冷禅,
      value_of(flag::左冷禅) == 0
          ? "废物！老夫倒要亲自看看，你这黄毛丫头凭什么多管闲事。"
          : "废物！[姓]姑娘，老夫待你不薄，你竟为个放羊丫头跟老夫作对？老夫倒要亲自领教领教。");
  if (!battle(战斗_嵩山_左冷禅)) return;

  the_men_lose_an_eye();
  paid_for_the_goat();
  shown_the_technique();

  say(cast::阿青, "天快黑了，羊还没赶回家。姐姐，再见啦！");
  play_preset(cast::阿青.name, preset::向右移出);
  play_sound(sound::离去);
  she_says("一根竹棒，胜过千军万马……今日方知，天外有天。");
  go_to(剧情_襄阳);
}

void in_the_lane() {
  open_place(backdrop::绿竹巷, StatusBar::shown);
  show_commands({"离开"});
  show_place();
  // Only a game saved late in the episode comes back to it afterwards: there is nothing left to
  // play, so she is back in the street rather than stuck in an empty lane.
  if (通用_获取人物属性(属性::越女剑) != 1) return go_to(剧情_襄阳);

  add_figure(cast::封不平, {-108, 62}, cast::封不平.name);
  add_figure(cast::左冷禅, {108, 62}, cast::左冷禅.name);
  add_figure(cast::爪牙甲, {230, 10}, cast::爪牙甲.name);
  add_figure(cast::爪牙乙, {-230, 10}, cast::爪牙乙.name);
  add_figure(cast::阿青, {0, 0}, cast::阿青.name);

  the_threat();
  if (choose("", {"挺身而出", "悄悄走开"}) == 1) return step_in();
  set(属性::越女剑, 0);
  go_to(剧情_襄阳);
}

}  // namespace

void load_yue_maiden() { GF::define(剧情_越女剑阿青, in_the_lane); }

}  // namespace lanchuan
