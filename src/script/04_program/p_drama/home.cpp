// Her home: her mother, who has one remark for each visit, and it depends on what the village hears
// of her daughter. Nothing here changes the story.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"

namespace lanchuan {
namespace {

void hear_mother() {
  const auto chivalry = [](std::int64_t lowest, std::int64_t highest) {
    return within(属性::侠义, lowest, highest);
  };
  if (chivalry(70, 100) && within(属性::声望, 600, 1000))
    return say(cast::母亲, "如今走到哪儿都有人夸我闺女行侠仗义，娘这辈子值了！");
  if (chivalry(70, 100) || chivalry(51, 69))
    return say(cast::母亲, "隔壁王婶今早还特意跑来，说你在外头帮了好多人，娘听着心里美。");
  if (chivalry(35, 49))
    return say(cast::母亲, "村里人背地里都在嚼舌根，说你在外头行事不大规矩……你可别让娘操心。");
  if (chivalry(0, 34))
    return say(cast::母亲, "外头都传你四处惹是生非，娘把你拉扯大，可不是为了这个呀。");
  say(cast::母亲, "听说那个见钱眼开的大夫卖假药吃了官司，医馆都封了，真是报应。");
}

void at_home() {
  open_place(backdrop::主角家, StatusBar::shown);
  add_person(cast::母亲, {0, 120});
  show_commands({"离开"});
  show_place();

  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::母亲.name) hear_mother();
    if (clicked == "离开") return go_to(剧情_主地图);
  }
}

}  // namespace

void load_home() { GF::define(剧情_家, at_home); }

}  // namespace lanchuan
