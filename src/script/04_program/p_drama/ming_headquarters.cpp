// The hall of 明教 once she leads it: her four chiefs greet her, and she may rest before leaving.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

struct Greeting {
  const Person& chief;
  Point at;
  std::string_view line;
};

// The two nearer the fire stand lower, above the words.
// clang-format off
const Greeting chiefs[] = {
    {cast::杨逍, {-208, 55}, "教主今日气色甚好。教中诸事井井有条，请教主放心。"},
    {cast::殷天正, {208, 55}, "老夫这把骨头还硬朗，教主但有差遣，天鹰旗上下听令！"},
    {cast::韦一笑, {-112, -12}, "教主要去哪儿？说一声，韦某跑一趟腿，比驿马还快。"},
    {cast::冷谦, {112, -12}, "参见教主。"},
};
// clang-format on

void in_the_cult_hall() {
  open_place(backdrop::明教大殿, StatusBar::shown);
  for (const Greeting& g : chiefs) add_person(g.chief, g.at);
  show_commands({"休息", "离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    for (const Greeting& g : chiefs) {
      if (clicked == g.chief.name) say(g.chief, g.line);
    }
    if (clicked == "休息") 场景系统_休息();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_ming_headquarters() { GF::define(剧情_明教, in_the_cult_hall); }

}  // namespace lanchuan
