#include <cmath>
#include <map>

#include <fmt/core.h>

#include "combat/fight_rig.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/text/node_text.hpp"
#include "script/01_data/fight_models.hpp"
#include "script/03_ui_component/c_combat.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_drama_combat/battles.hpp"
#include "support/battle_clicks.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

struct Bout {
  std::optional<战斗结果> result;
  int her_moves = 0, its_moves = 0;
  std::vector<std::string> errors, left_running;
};

// She hits with the plain attack whenever she can, and takes what comes, until both have acted
// twice; then the opponent is brought down to one life, so that her next blow wins.
Bout fight_through(const Battle& battle, std::uint32_t seed) {
  FightRig game({.seed = seed});
  const Heroine she = 主角();
  for (const 属性 attribute : {属性::生命上限, 属性::生命}) she.set(attribute, 999999);
  she.set(属性::身法, 100);

  Bout bout;
  const std::string name(battle.name());
  // The story passes 1 to battles that take nothing, and it changes nothing.
  game.start([&bout, name] { bout.result = GF::call(name, 1).as<战斗结果>(); });

  const int attack = action_of(battle.战斗模型, 战斗动作::攻击动作);
  int last_action = -1;
  for (double time = 0; time < 300'000 && game.script_running(); time += GameDriver::frame_ms) {
    if (fight_a_frame(game)) ++bout.her_moves;
    if (const NodeRef screen = GF::getUI("v_combat"); screen && screen->visible()) {
      const int action = combat_screen().对手->frame_player()->action();
      if (action != last_action && (action == attack || action == attack + 1)) ++bout.its_moves;
      last_action = action;
    }
    if (bout.her_moves >= 2 && bout.its_moves >= 2 && 对手().生命() > 1)
      对手().set(对手属性::生命, 1);
  }
  game.run_for(3000);
  bout.errors = game.take_errors();
  bout.left_running = GF::get_all_programinfo();
  for (const char* action : {"战斗系统_播放动作序列", "战斗系统_伤害数值飘动"}) {
    if (GF::FindAction(action)) bout.left_running.emplace_back(action);
  }
  return bout;
}

TEST(StoryFights, EachIsFoughtToItsEndWithBothSidesActing) {
  std::uint32_t seed = 0;
  for (const Battle& battle : story_battles) {
    const Bout bout = fight_through(battle, ++seed);
    const std::string name(battle.name());
    EXPECT_EQ(bout.result, 战斗结果::胜利) << name;
    EXPECT_GE(bout.her_moves, 2) << name;
    EXPECT_GE(bout.its_moves, 2) << name;
    EXPECT_THAT(bout.errors, testing::IsEmpty()) << name;
    for (const std::string& program : bout.left_running)
      EXPECT_FALSE(program.starts_with("战斗")) << program << " is left after " << name;
  }
}

// The tour's rings are fixed; the screen is laid out so that each goes round its control.
TEST(StoryFights, TheToursRingsGoRoundWhatTheyExplain) {
  FightRig game;
  game.start([] { 战斗_序_战斗教学(); }).run_for(700);
  const char* const controls[] = {
      "对手状态/背景", "我方状态/背景", "v_combat/气槽底板", "按钮_查看属性", "按钮_逃跑",
      "按钮_切换",     "按钮_攻击",     "切换武功类型",      "武功1",         "操作面板/气槽"};
  for (int step = 0; step < 10; ++step) {
    ASSERT_TRUE(game.shows("战斗对话")) << step;
    const Edges ring = game.node("圆圈")->bounds();
    NodeRef control = game.node(controls[step]);
    Edges inside = control->bounds();
    if (step == 9) inside.right = inside.left + 259 * control->scaleX();
    // In the screen's own frame.
    const auto to_screen = [&](const NodeRef& node, Edges box) {
      const Transform t = node->parent()->to_stage();
      const Transform root = GF::getUI("v_combat")->to_stage().inverse().value();
      const Point low = (root * t)({box.left, box.bottom}), high = (root * t)({box.right, box.top});
      return Edges{std::min(low.x, high.x), std::max(low.x, high.x), low.y, high.y};
    };
    const Edges r = to_screen(game.node("圆圈"), ring);
    Edges c = to_screen(control, inside);
    // A round button is a disc in its box: the square within the disc must lie in the ring.
    if (std::string_view(controls[step]).starts_with("按钮_")) {
      const Point middle = c.centre();
      const double half = c.width() / 2 / std::sqrt(2.0);
      c = {middle.x - half, middle.x + half, middle.y - half, middle.y + half};
    }
    // An ellipse holds a box when each corner lies within it.
    const Point centre = r.centre();
    for (const Point corner :
         {Point{c.left, c.bottom}, {c.right, c.top}, {c.left, c.top}, {c.right, c.bottom}}) {
      const double dx = (corner.x - centre.x) / (r.width() / 2),
                   dy = (corner.y - centre.y) / (r.height() / 2);
      EXPECT_LE(dx * dx + dy * dy, 1.15)
          << controls[step] << fmt::format(" corner {},{}", corner.x, corner.y);
    }
    // The box wraps by itself, and no row of what the monk says may open on a mark.
    std::map<double, char32_t> first_of_row;
    for (const PlacedGlyph& glyph : game.node("战斗对话/文本")->typesetting().glyphs()) {
      first_of_row.try_emplace(-glyph.pen.y, glyph.code);
    }
    EXPECT_FALSE(first_of_row.empty()) << step;
    for (const auto& [row, code] : first_of_row) {
      EXPECT_EQ(std::u32string_view(U"，。、；：？！）》」』”’…").find(code),
                std::u32string_view::npos)
          << step << " row at " << row;
    }
    game.screenshot(fmt::format("/tmp/tour_{}.png", step));
    game.click("v_combat").run_for(50);
  }
  game.run_until([&] { return !game.script_running(); }, 3000);
  EXPECT_FALSE(GF::getUI("v_combat")->visible());
}

}  // namespace
}  // namespace lanchuan
