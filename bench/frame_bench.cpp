// What a frame costs without drawing, on a stage as full as the game's: 600 nodes, 150 of them
// texts and 120 with a component.

#include <benchmark/benchmark.h>

#include "support/stage_rig.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {
namespace {

struct c_idle : ComponentClass<c_idle> {
  static constexpr std::string_view name = "c_idle";
};

// Answers the first of its buttons.
NodeRef fill_stage(StageRig& rig) {
  for (int screens = 0; screens < 6; ++screens) {
    const NodeRef screen = rig.add(NodeKind::group, {-320, 320, -240, 240});
    for (int buttons = 0; buttons < 25; ++buttons) {
      const NodeRef button = rig.add(NodeKind::group, {0, 60, 0, 20}, screen);
      button->set_mouseEnabled(true);
      if (buttons < 20) button->attach(std::make_shared<c_idle>());
      rig.add(NodeKind::image, {}, button);
      rig.add(NodeKind::image, {}, button);
      rig.add(NodeKind::text, {}, button)->set_text("休息");
    }
  }
  rig.player.hover(Point{10, 10});
  return rig.engine.stage()->child(0)->child(0);
}

void idle_stage_frame(benchmark::State& state) {
  StageRig rig;
  fill_stage(rig);
  for (auto _ : state) rig.frame();
}
BENCHMARK(idle_stage_frame);

// The pointer lies on nothing, so finding what it hovers over searches the whole stage.
void frame_with_a_moving_node(benchmark::State& state) {
  StageRig rig;
  const NodeRef button = fill_stage(rig);
  for (auto _ : state) {
    button->set_x(-button->x());
    rig.frame();
  }
}
BENCHMARK(frame_with_a_moving_node);

}  // namespace
}  // namespace lanchuan
