// The streets of 襄阳: nobody to talk to, only the ways into the bamboo lane, the yamen and the
// brothel. The lane holds the Yue maiden's episode until she has either learnt from it or walked
// away from it, and the quiet lane ever after.
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan {
namespace {

bool the_maiden_still_waits() { return 通用_获取人物属性(属性::越女剑) == 1; }

void in_the_city() {
  open_place(backdrop::襄阳城, StatusBar::shown);
  add_jump("绿竹巷", sign::宅院);
  add_jump("衙门", sign::衙门);
  add_jump("妓院", sign::酒楼);
  add_jump("离开");
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == "绿竹巷") {
      return go_to(the_maiden_still_waits() ? 剧情_越女剑阿青 : 剧情_襄阳绿竹巷);
    }
    if (clicked == "衙门") return go_to(剧情_襄阳衙门);
    if (clicked == "妓院") return go_to(剧情_襄阳妓院);
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_xiangyang() { GF::define(剧情_襄阳, in_the_city); }

}  // namespace lanchuan
