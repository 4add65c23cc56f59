// The hall of 紫霄宫, where she asks 张三丰 to take her in. He looks at her heart and her wits
// before her fists; turned away, she may come back once she has grown, as often as she likes.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/wudang.hpp"

namespace lanchuan {
namespace {

constexpr std::int64_t chivalry_asked = 50;
constexpr std::int64_t insight_asked = 60;

// She fought her way out of the sect once and has joined nothing since: the hall knows her.
bool came_back() { return 主角().称号() == "武当叛徒"; }

void is_taken_in() {
  if (came_back()) {
    say(cast::张三丰, "好，好。心正而不迂，灵动而不浮，老道当日没有看错你。今日便准你重回门下。");
    say(cast::张三丰, "你仍回岱岩门下，随他习武。这一回，可莫要再半途而废了。");
  } else {
    say(cast::张三丰, "好，好。心正而不迂，灵动而不浮，是块学道的料子。老道今日便收下你。");
    say(cast::张三丰, "你拜在我三弟子岱岩门下，随他习武。武当的功夫慢，你可莫要心急。");
  }
  add(属性::声望, 50);
  add(属性::银两, 30);
  add(属性::侠义, 6);
  主角().set_门派("武当派");
  主角().set_称号("武当派弟子");
  set_flag(flag::武当派, 1);
  go_to(剧情_武当派_日常);
}

void is_turned_away() {
  say(cast::张三丰, "姑娘的心意老道领了。只是火候未到，强求也无益。天下名师多的是，不妨另访高明。");
}

// True once he has taken her in.
bool asks_the_old_master() {
  if (came_back()) {
    she_says("弟子当日离山而去，如今才知武当是家，恳请太师父准我重回门下！");
    say(cast::张三丰, "呵呵，迷途知返，老道自然欢喜。只是人品与悟性，仍旧半分也含糊不得。");
  } else {
    she_says("晚辈仰慕武当已久，恳请真人收我为徒！");
    say(cast::张三丰, "呵呵，武当收徒，不看家世，不看银钱，只看人品与悟性，这两样半分也含糊不得。");
  }
  if (within(属性::侠义, chivalry_asked) && within(属性::悟性, insight_asked)) {
    is_taken_in();
    return true;
  }
  is_turned_away();
  return false;
}

void before_the_old_master() {
  open_the_hall_of_wudang({"离开"});

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::张三丰.name && asks_the_old_master()) return;
    if (clicked == cast::宋远桥.name) {
      say(cast::宋远桥,
          came_back() ? "你既回来了，总算还念着武当。只是重入门墙，须家师亲口应允才作数。"
                      : "在下宋远桥，忝为家师座下大弟子。姑娘若想入门，还须家师亲口应允才作数。");
    }
    if (clicked == cast::俞岱岩.name) {
      say(cast::俞岱岩, came_back()
                            ? "唉，你这孩子……回不回得来，我说了不算，得看师父的意思。"
                            : "俞某排行第三。收不收徒，我们做弟子的说了不算，得看师父的意思。");
    }
    if (clicked == cast::宋青书.name) {
      say(cast::宋青书, came_back()
                            ? "哟，你又回来了？想重入武当，可得先过太师父这一关。"
                            : "家父便是武当大侠宋远桥。姑娘也是来拜师的？那可得先过太师父这一关。");
    }
    if (clicked == cast::张翠山.name) {
      say(cast::张翠山, came_back()
                            ? "回来就好。不过收不收你，唯有师父能够点头。"
                            : "张某行五。姑娘的诚意我看到了，不过入门这件事，唯有师父能够点头。");
    }
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_wudang_apprenticeship() { GF::define(剧情_武当派_拜师, before_the_old_master); }

}  // namespace lanchuan
