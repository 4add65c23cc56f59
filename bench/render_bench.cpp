// What a busy frame costs at 1280 x 960, beside one picture that fills the window.

#include <benchmark/benchmark.h>

#include "platform/render/block_compression.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/text/node_text.hpp"
#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

constexpr ResourceId backdrop{0x56060001}, panel{0x56010001}, figure{0x56040001};

void draw_frames(benchmark::State& state, StageRig& rig) {
  Offscreen screen(1280, 960);
  screen.draw(rig.engine);
  for (auto _ : state) screen.draw(rig.engine);
}

void one_full_window_quad(benchmark::State& state) {
  StageRig rig;
  write_picture(rig.host, backdrop, Size{640, 480});
  rig.add(NodeKind::image, {-320, 320, -240, 240})->set_img(backdrop);
  draw_frames(state, rig);
}
BENCHMARK(one_full_window_quad)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A screen over another screen, with figures, translucent panels and shadowed text.
void busy_frame(benchmark::State& state) {
  StageRig rig;
  write_picture(rig.host, backdrop, Size{600, 480});
  write_picture(rig.host, panel, solid_bitmap(180, 60, 0x406080, 220));
  write_picture(rig.host, figure, solid_bitmap(240, 320, 0x804020, 200));
  for (int i = 0; i < 2; ++i) rig.add(NodeKind::image, {-300, 300, -240, 240})->set_img(backdrop);
  for (const double x : {-200, -50, 100}) {
    rig.add(NodeKind::image, {x, x + 120, 0, 160})->set_img(figure);
  }
  for (int i = 0; i < 24; ++i) {
    const double x = -290 + i % 6 * 98, y = -230 + i / 6 * 40;
    const NodeRef button = rig.add(NodeKind::image, {x, x + 90, y, y + 30});
    button->set_img(panel);
    const NodeRef caption = rig.add(NodeKind::text, {-45, 45, -15, 15}, button);
    caption->set_text("澜川侠影");
    caption->set_looks({.shadow = {1, 0, 192}});
  }
  draw_frames(state, rig);
}
BENCHMARK(busy_frame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A real backdrop and a real sheet of a fighter's frames, which the first showing of each decodes
// and then puts into blocks.
std::filesystem::path real_picture(bool opaque) {
  return built_resources() / (opaque ? "image/map/0030.png" : "image/act/0000.png");
}

void decoding_pictures(benchmark::State& state) {
  const bool opaque = state.range(0) == 0;
  for (auto _ : state) {
    if (!load_png(real_picture(opaque)))
      return state.SkipWithError("the built pictures are missing");
  }
  state.SetLabel(opaque ? "backdrop" : "frame sheet");
}
BENCHMARK(decoding_pictures)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void putting_pictures_into_blocks(benchmark::State& state) {
  const bool opaque = state.range(0) == 0;
  const std::optional<Bitmap> bitmap = load_png(real_picture(opaque));
  if (!bitmap) return state.SkipWithError("the built pictures are missing");
  for (auto _ : state) {
    benchmark::DoNotOptimize(opaque ? opaque_blocks(*bitmap) : translucent_blocks(*bitmap));
  }
  state.counters["megapixels"] = bitmap->width * bitmap->height / 1e6;
  state.SetLabel(opaque ? "backdrop" : "frame sheet");
}
BENCHMARK(putting_pictures_into_blocks)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lanchuan
