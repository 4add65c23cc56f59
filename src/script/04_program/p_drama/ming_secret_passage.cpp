// The secret passage behind the dead leader's chamber: a quiet place to save and study the new art
// before the siege, whose only way out climbs on to 光明顶.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

void in_the_secret_passage() {
  open_place(backdrop::密道, StatusBar::shown);
  show_commands({"离开"});
  show_place();

  for (;;) {
    if (next_click() == "离开") return go_to(剧情_明教_光明顶);
  }
}

}  // namespace

void load_ming_secret_passage() { GF::define(剧情_明教_密道, in_the_secret_passage); }

}  // namespace lanchuan
