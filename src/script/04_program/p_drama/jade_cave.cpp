// The grotto under 无量山 with its jade statue. A heroine patient enough to kneel a hundred times
// finds what the cushion hides; whatever it held, the statue has nothing more for her.
#include <string>

#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

constexpr int kneels_needed = 100;
constexpr int not_found = 0;

void reads_the_note() {
  she_says("[03]汝既叩首百下，心意之诚，吾已知之。");
  she_says("[03]蒲团之中，藏书两卷，留赠有缘之人。");
  she_says("[03]习成之后，行侠仗义，莫负吾望。");
}

void finds_the_cache() {
  set_flag(flag::无量山洞, 1);
  she_says("咦？蒲团被我磕得破了个洞，里头竟是空心的，像是藏着什么东西！");
  const bool empty = roll(1, 3) == 1 || has(item::北冥神功);
  if (empty) {
    she_says("伸手一摸，只掏出一张发黄的字条，上面写着：");
    reads_the_note();
    she_says("书呢？说好的两卷书呢？蒲团里除了这张字条，连根线头都没有！");
    she_says("想是早有人磕完了这一百个头，把书取走了。罢了，只当是给仙子拜了个早年。");
    return;
  }
  notice("获得[04]《北冥神功》[br][02]获得[04]《凌波微步》");
  give(item::北冥神功);
  give(item::凌波微步);
  she_says("蒲团里竟藏着两卷书，书里还夹着一张字条：");
  reads_the_note();
  she_says("北冥神功、凌波微步……这一百个头磕得值！");
  she_says("（揉揉额头）就是脑门上多了个包。仙子姐姐，多谢啦！");
}

void kneels() {
  for (int kneels = 0;;) {
    if (choose("", {"向玉像磕头", "离开"}) != 1) return;
    ++kneels;
    she_says(通用_数字转文本(kneels) + "下……");
    if (kneels == kneels_needed) return finds_the_cache();
  }
}

void in_the_grotto() {
  open_place(backdrop::无量山洞, StatusBar::shown);
  show_place();
  if (value_of(flag::无量山洞) > not_found) {
    she_says("玉像仍旧静静立着，眉目含笑，和我初见时一模一样。");
    she_says("这里的秘密我已经知道了，再磕头也不会有什么了。");
    she_says("仙子姐姐，我走啦，有空再来看你。");
  } else {
    she_says("好一处洞天！石壁光滑如镜，洞顶垂下的钟乳像一挂挂冰凌。");
    she_says("咦，那边立着一尊玉像，是个宫装女子，栩栩如生，好像随时会开口说话。");
    she_says("那双眼睛……不管我站在哪儿，她都像是在看着我。");
    she_says("玉像脚下放着个蒲团，莫非是给人磕头用的？");
    kneels();
  }
  go_to(剧情_主地图);
}

}  // namespace

void load_jade_cave() { GF::define(剧情_无量山洞, in_the_grotto); }

}  // namespace lanchuan
