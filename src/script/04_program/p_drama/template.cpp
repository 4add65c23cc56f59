// The form of a place to copy from, which nothing calls: the doctor's room with the status bar, one
// person, two commands, and a hub that ends on the first click without naming the next place.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

void a_place() {
  open_place(backdrop::医馆, StatusBar::shown);
  add_person(cast::大夫, {245, 120});
  show_commands({"休息", "离开"});
  show_place();

  next_click();
}

}  // namespace

void load_template() { GF::define(剧情_模板, a_place); }

}  // namespace lanchuan
