// The island of the porridge banquet, reached once per game from the ferry. Its master welcomes
// the chivalrous as guests, who may spar with him and study the art carved in his caves; anyone
// else he judges an evildoer and fights. Once she has left, the ferry takes her over no more.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

constexpr int invited = 1, banqueted = 2, grasped = 3;
constexpr std::string_view the_master = "侠客岛主";

// The island honours anyone of this much chivalry or more; the most chivalrous heroine is no less
// a guest than one who is merely decent.
constexpr std::int64_t guest_chivalry = 50;

struct Price {
  std::int64_t points;
  std::string_view not_yet;
};
constexpr std::int64_t slow_wits = 50, keen_wits = 90;
constexpr Price for_the_keen{5, "这壁上的图文似有万千变化，以我眼下的修为，还参不透。"};
constexpr Price for_the_middling{3, "隐约看出了些门道，却总差一层窗户纸，还不能融会贯通。"};

void opens_the_way_out() {
  hide_place();
  show_commands({"休息", "离开"});
  show_place();
}

enum class Banquet { stays, leaves, lost };

Banquet judged_an_evildoer() {
  say(cast::侠客岛岛主,
      "可惜，可惜。你平日所作所为，算不得善类。依本岛规矩，这样的人上了岛，就别想再离开。");
  she_says("好大的口气！要留我，先问问我手中的兵刃答不答应。");
  say(cast::侠客岛岛主, "好，那便由老夫亲自来领教。");
  hide_place();
  if (战斗_侠客岛_岛主1() != 战斗结果::胜利) {
    game_over();
    return Banquet::lost;
  }
  show_place();
  she_says("你……为何忽然收手？");
  say(cast::侠客岛岛主,
      "你尚有几分骨气，老夫今日饶你一回。回去好自为之，若再作恶，赏善罚恶令自会再来。");
  she_says("多谢岛主手下留情。晚辈今后定当痛改前非。");
  return Banquet::leaves;
}

Banquet the_banquet() {
  set_flag(flag::侠客岛, banqueted);
  say(cast::侠客岛岛主, "远客辛苦。老夫略备薄粥，姑娘赏脸尝一尝。");
  she_says("（低声）都说上岛的高手没一个回得去，这粥里莫不是下了药？");
  say(cast::侠客岛岛主, "这是岛上的腊八粥，用海外奇草熬成，于练武之人大有裨益。");
  say(cast::侠客岛岛主, "姑娘若是喝不惯，带两碗路上吃也好。");
  give(item::腊八粥, 2);
  notice("获得 [04]腊八粥");
  say(cast::侠客岛岛主,
      "实不相瞒，本岛石壁上刻着一套上古武学，老夫与兄弟参详了几十年，始终不得其解。");
  say(cast::侠客岛岛主, "所以每隔十年，便遣使者持令入中原，请各派高手上岛一同参研。");
  say(cast::侠客岛岛主, "来者一个个都舍不得走，倒叫江湖上传成了有去无回。");
  she_says("可江湖上还传说，不肯赴约的门派，都被你们灭了满门！");
  say(cast::侠客岛岛主, "赏善罚恶，本岛只罚那些恶贯满盈之徒。");
  say(cast::侠客岛岛主, "被灭的几家，哪一家不是欺压良善、血债累累？");
  say(cast::侠客岛岛主, "善者，老夫以粥待之；恶者，老夫以剑送之。");
  if (!within(属性::侠义, guest_chivalry)) return judged_an_evildoer();
  say(cast::侠客岛岛主, "姑娘行侠仗义，名声老夫早有耳闻。在岛上尽管住下，便是本岛的贵客。");
  opens_the_way_out();
  return Banquet::stays;
}

void spars() {
  const int option = choose("", {"请岛主使两成功力", "请岛主使五成功力", "请岛主使出全力"});
  const double strength = option == 1 ? 0.2 : option == 2 ? 0.5 : 1;
  hide_place();
  const 战斗结果 result = 战斗_侠客岛_岛主2(strength);
  show_place();
  if (result == 战斗结果::胜利) {
    say(cast::侠客岛岛主, "好！后生可畏。");
  } else {
    say(cast::侠客岛岛主, "可惜，还差些火候。");
  }
}

void studies_the_walls() {
  hide_place();
  show_place();
  if (!within(属性::悟性, 0, slow_wits)) {
    const Price& price = within(属性::悟性, keen_wits, 100) ? for_the_keen : for_the_middling;
    if (!within(属性::学点, price.points)) return she_says(price.not_yet);
    add(属性::学点, -static_cast<double>(price.points));
  }
  set_flag(flag::侠客岛, grasped);
  learn(style::太玄经神功);
  notice("悟出 [04]太玄经神功");
  she_says("原来不必逐字去读，只看那一笔一画的走势，内息便自己动起来了！");
  say(cast::侠客岛岛主, "几十年的心愿，今日竟在姑娘身上了结。从今往后，这腊八粥宴不必再办了。");
}

void the_guests_menu() {
  switch (choose("", {"请岛主赐教", "参研石壁武学", "随便走走"})) {
    case 1: return spars();
    case 2: return studies_the_walls();
    default: return;
  }
}

void on_the_island() {
  const bool welcomed = value_of(flag::侠客岛) > invited;
  open_place(backdrop::侠客岛, StatusBar::shown);
  add_person(cast::侠客岛岛主, {0, 120}, the_master);
  if (welcomed) show_commands({"休息", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == the_master) {
      const int stage = value_of(flag::侠客岛);
      if (stage == invited) {
        const Banquet banquet = the_banquet();
        if (banquet == Banquet::lost) return;
        if (banquet == Banquet::leaves) return go_to(剧情_主地图);
      } else if (stage == banqueted) {
        the_guests_menu();
      } else {
        say(cast::侠客岛岛主, "愿姑娘此去一路顺风，行侠天下。");
      }
    }
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") {
      say(cast::侠客岛岛主, "岛上随时有船送姑娘回去。只是此一别，只怕再难相见了。");
      if (choose("", {"就此告辞", "再住些时日"}) == 1) return go_to(剧情_主地图);
    }
  }
}

}  // namespace

void load_xiake_island() { GF::define(剧情_侠客岛, on_the_island); }

}  // namespace lanchuan
