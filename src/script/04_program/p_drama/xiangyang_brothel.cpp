// The brothel of 襄阳: the madam sells a night's rest for a point of chivalry, the pedlar now and
// then sells luck, and the Taishan elder 玉机子 sits in debt, whom the Songshan leader wants
// fetched.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t price_of_luck = 200;
constexpr std::int64_t his_debt = 1000;
// One click in five finds the pedlar with luck to sell.
constexpr int odds_of_luck = 5;

enum SongshanErrand { fetch_the_elder = 8, the_elder_sent = 9 };

void see_the_madam() {
  say(cast::老鸨, "哟，这位姑娘也来寻乐子？楼里的姑娘各有各的好，您想挑个什么样的？");
  const int taste = choose("", {"来个温柔体贴的", "来个能说会道的", "我只是路过"});
  if (taste != 1 && taste != 2) return;
  场景系统_休息();
  add(属性::侠义, -1);
  she_says("（掀开帘子）……怎么是妈妈你本人？！");
  say(cast::老鸨, "嗐，姑娘家来这儿，妈妈我亲自伺候才放心嘛。睡得可还香？");
  she_says("香……香得很，告辞！（落荒而逃）");
  say(cast::老鸨, "姑娘慢走！往后只管常来，妈妈亲自服侍，分文不取！");
}

void buy_some_luck() {
  say(cast::小宝货郎, "我小宝别的没有，就是运气好，赌钱从没输过，走路都能捡银子！");
  she_says("运气还能卖？怎么个卖法？");
  say(cast::小宝货郎, "沾沾我的手气，包您时来运转。不贵不贵，一次二百两！");
  if (choose("", {"买一次", "不必了"}) != 1) return;
  if (!within(属性::银两, price_of_luck)) {
    say(cast::小宝货郎, "哎，银子不够可沾不了手气，您凑齐了二百两再来。");
    return;
  }
  add(属性::银两, -static_cast<double>(price_of_luck));
  add(属性::福缘, roll(1, 10));
  notice("[04]福缘提高");
}

void see_the_pedlar() {
  if (roll(1, odds_of_luck) == 1) return buy_some_luck();
  对话系统_显示NPC随机对话(
      std::string(cast::小宝货郎.name), cast::小宝货郎.portrait,
      {"嘘，别声张，我是来收账的，可不是来玩的。", "这地方的姑娘，个个比我的货还精明。",
       "姐姐也来这儿？巧了巧了，咱们谁也别说出去。", "今天手气一般，改天再来找我做买卖吧。"});
}

void see_the_elder() {
  const int errand = value_of(flag::左冷禅);
  if (errand != fetch_the_elder) {
    // Once she has paid his debt he knows her, and still stays on.
    say(cast::玉机子,
        errand >= the_elder_sent
            ? "又是你？贫道欠你的一千两改日再还，盟主那边也误不了事，别扰了道爷的雅兴！"
            : "哪来的黄毛丫头，别扰了道爷的雅兴，滚远些！");
    return;
  }
  she_says("堂堂泰山派长老，不在山上修道，倒在温柔乡里用功。左盟主若是知道了，不知作何感想？");
  say(cast::玉机子, "放肆！……慢着，你是左盟主派来的？盟主有何吩咐，贫道洗耳恭听。");
  she_says("盟主请你即刻动身，上嵩山议事，不得耽搁。");
  say(cast::玉机子, "这……不瞒你说，贫道在这儿欠了一千两银子，老鸨扣着不放人啊。");
  if (!within(属性::银两, his_debt)) return;
  add(属性::银两, -static_cast<double>(his_debt));
  she_says("一千两我替你还了，现在就给我上嵩山去！");
  say(cast::玉机子, "好好好，这就走，这就走……容贫道再跟几位姑娘道个别。");
  set_flag(flag::左冷禅, the_elder_sent);
}

void in_the_brothel() {
  open_place(backdrop::青楼, StatusBar::shown);
  add_person(cast::老鸨, {245, 150});
  add_person(cast::小宝货郎, {245, 40});
  // Out of the column, which has no room for a third above the words.
  add_person(cast::玉机子, {135, -12});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::老鸨.name) see_the_madam();
    if (clicked == cast::小宝货郎.name) see_the_pedlar();
    if (clicked == cast::玉机子.name) see_the_elder();
    if (clicked == "离开") return go_to(剧情_襄阳);
  }
}

}  // namespace

void load_xiangyang_brothel() { GF::define(剧情_襄阳妓院, in_the_brothel); }

}  // namespace lanchuan
