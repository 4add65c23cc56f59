// The ruined temple as 阿紫's training ground. Each day she sends the heroine after a poisonous
// snake, which sharpens her poison craft; once in a while, for a heroine far enough in both poison
// and the inner scripture, the girl lets slip the ice-silkworm palm. There is no door: the only way
// out is to beat 阿紫 herself.
#include "script/01_data/resources/backdrops.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/cast.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

enum class Then { stay, leave };

// Tested in this order, so that the die is cast only for a heroine whose poison and scripture are
// already there.
bool earns_the_palm() {
  return within(属性::用毒, 66, 70) && 通用_检查秘籍(Item(item::易筋经), 5) && roll(1, 10) == 1 &&
         within(属性::冰蚕毒掌, 1, 1);
}

Then the_days_task() {
  say(cast::阿紫, "今天去后山给我捉几条毒蛇回来，蛇胆我有用。被咬了可别哭着回来找我。");
  if (!battle(战斗_破庙_毒蛇)) return Then::leave;
  add(属性::杀孽, 1);
  if (earns_the_palm()) {
    say(cast::阿紫, "哼，算你还有点用处。本姑娘高兴，教你一手冰蚕毒掌。");
    say(cast::阿紫, "这掌法是从一个戴铁面具的傻大个那儿学来的，他呀，对我言听计从。");
    notice("习得[04]冰蚕毒掌");
    add(属性::冰蚕毒掌, 1);
    return Then::stay;
  }
  say(cast::阿紫, "蛇胆拿来。喏，这几味毒药赏你，拿回去好好琢磨。");
  notice("[04]毒术上升！");
  add(属性::用毒, roll(3, 6));
  return Then::stay;
}

Then refuses() {
  say(cast::阿紫, "不干了？本姑娘的话你也敢不听？先问问我手里的毒针答不答应！");
  hide_place();
  const 战斗结果 result = 战斗_破庙_阿紫();
  show_place();
  if (result == 战斗结果::胜利) {
    she_says("小丫头片子，这点本事也想使唤人？姑娘我不奉陪了。");
    say(cast::阿紫, "哼！你走，走得越远越好，谁稀罕！");
    go_to(剧情_主地图);
    return Then::leave;
  }
  say(cast::阿紫, "嘻嘻，你已经中了我的毒啦。想要解药，就乖乖听话。");
  hide_place();
  通用_变更人物属性(属性::生命上限, 方式::乘以, 0.8);
  show_place();
  return Then::stay;
}

void in_training() {
  open_place(backdrop::破庙, StatusBar::shown);
  add_person(cast::阿紫, {0, 120});
  show_commands({"休息"});
  show_place();
  for (;;) {
    const std::string clicked = next_click();
    if (clicked == cast::阿紫.name) {
      const int answer = choose("", {"今天练什么？", "我不练了"});
      if ((answer == 1 ? the_days_task() : refuses()) == Then::leave) return;
    }
    if (clicked == "休息") 场景系统_休息();
  }
}

}  // namespace

void load_poison_training() { GF::define(剧情_破庙_炼毒, in_training); }

}  // namespace lanchuan
