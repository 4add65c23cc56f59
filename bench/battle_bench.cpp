// The game's own heavy moments: the busiest frame of a real battle drawn at 1280 x 960, beside
// one picture that fills the window, and entering a place whose pictures are not loaded yet.

#include <chrono>

#include <benchmark/benchmark.h>

#include "platform/render/offscreen.hpp"
#include "script/01_data/views/heroine.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "support/battle_clicks.hpp"
#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

constexpr ResourceId backdrop{0x56060001};
constexpr int width = 1280, height = 960;
// The fights with the most on the field: the summit's last opponent and the cult's leader.
constexpr std::string_view fights[] = {"战斗_论剑_东方不败", "战斗_黑木崖_东方不败"};
constexpr int frames_watched = 3600;

std::size_t shown_nodes(Engine& engine) {
  std::size_t shown = 0;
  for (const NodeRef& node : engine.stage()->subtree()) shown += node->is_shown();
  return shown;
}

// Starts the fight with a heroine who cannot lose it; each step is one frame and what a player
// clicks then, the same for the same seed.
void begin(GameDriver& game, std::string_view fight) {
  game.node("v_game_start")->set_visible(false);
  const Heroine she = 主角();
  for (const 属性 attribute : {属性::生命上限, 属性::生命}) she.set(attribute, 999999);
  game.start([name = std::string(fight)] { GF::call(name, 1); });
}

// The step of the fight at which the most nodes are shown.
int busiest_step(std::string_view fight) {
  GameDriver game;
  begin(game, fight);
  int busiest = 0;
  std::size_t most = 0;
  for (int step = 1; step <= frames_watched && game.script_running(); ++step) {
    fight_a_frame(game);
    if (const std::size_t shown = shown_nodes(game.engine()); shown > most) {
      most = shown;
      busiest = step;
    }
  }
  return busiest;
}

// The milliseconds that one draw of a full-window picture takes, for the ratio.
double one_quad_ms() {
  StageRig rig;
  write_picture(rig.host, backdrop, Size{640, 480});
  rig.add(NodeKind::image, {-320, 320, -240, 240})->set_img(backdrop);
  Offscreen screen(width, height);
  screen.draw(rig.engine);
  constexpr int draws = 200;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < draws; ++i) screen.draw(rig.engine);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
             .count() /
         draws;
}

void busiest_battle_frame(benchmark::State& state) {
  const std::string_view fight = fights[state.range(0)];
  const int step = busiest_step(fight);
  const double quad_ms = one_quad_ms();
  GameDriver game;
  begin(game, fight);
  for (int i = 1; i < step; ++i) fight_a_frame(game);
  game.frame();
  Offscreen screen(width, height);
  screen.draw(game.engine());
  double spent_ms = 0;
  for (auto _ : state) {
    const auto began = std::chrono::steady_clock::now();
    screen.draw(game.engine());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    spent_ms += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["nodes"] = static_cast<double>(shown_nodes(game.engine()));
  state.counters["quads"] = spent_ms / static_cast<double>(state.iterations()) / quad_ms;
  state.SetLabel(std::string(fight));
}
BENCHMARK(busiest_battle_frame)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseManualTime();

// From the call that goes to a place until its first frame is drawn, with none of its pictures
// loaded before: the frames of 60 a second that it costs.
void entering_a_place(benchmark::State& state) {
  double spent_ms = 0;
  for (auto _ : state) {
    GameDriver game;
    Offscreen screen(width, height);
    screen.draw(game.engine());
    const auto began = std::chrono::steady_clock::now();
    game.start([] { 剧情_衡阳(); });
    screen.draw(game.engine());
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    spent_ms += ms;
    state.SetIterationTime(ms / 1000);
  }
  state.counters["frames"] = spent_ms / static_cast<double>(state.iterations()) / (1000.0 / 60);
}
BENCHMARK(entering_a_place)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

}  // namespace
}  // namespace lanchuan
