// The bamboo lane of 襄阳 on a quiet day: an old craftsman sits at the gate of his master, who
// plays the flute somewhere within and sees nobody.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

void in_the_lane() {
  open_place(backdrop::绿竹巷, StatusBar::shown);
  add_person(cast::绿竹翁, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::绿竹翁.name) {
      say(cast::绿竹翁,
          "姑娘请回吧。我家主人性喜清静，一年到头不见外客，"
          "老朽编竹篾尚且不敢出声，何况待客？");
    }
    if (clicked == "离开") return go_to(剧情_襄阳);
  }
}

}  // namespace

void load_bamboo_lane() { GF::define(剧情_襄阳绿竹巷, in_the_lane); }

}  // namespace lanchuan
