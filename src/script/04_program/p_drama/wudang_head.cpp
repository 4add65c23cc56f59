// Wudang under its new head: the masters greet her as such, and the old master reminds her of
// what the sect owes its neighbours.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama/wudang.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

void at_the_head_of_the_sect() {
  open_the_hall_of_wudang({"休息", "离开"});

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::张三丰.name) {
      say(cast::张三丰, "少林、峨眉于武当都有旧恩。你做了掌门，往来礼数万万不可怠慢。");
    }
    for (const Person* master : {&cast::宋远桥, &cast::俞岱岩, &cast::宋青书, &cast::张翠山}) {
      if (clicked == master->name) say(*master, "参见掌门！");
    }
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_wudang_head() { GF::define(剧情_武当派_掌门, at_the_head_of_the_sect); }

}  // namespace lanchuan
