// What a busy frame costs at 1280 x 960, beside one picture that fills the window, and what a frame
// costs with a web page shown.

#include <fstream>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/render/block_compression.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/text/markup.hpp"
#include "platform/text/node_text.hpp"
#include "platform/web/web_views.hpp"
#include "support/loopback_server.hpp"
#include "support/stage_rig.hpp"
#include "support/test_host.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

// Times drawing into an offscreen target, and the work behind it: decoding pictures, putting them
// into blocks, laying out pages. The drawing benchmarks fill a StageRig and hand it to
// draw_frames, which owns their timed loop. Those with a page go through draw_page, which serves
// the page on loopback and runs frames until it has loaded, so that neither setup nor loading is
// in the time.
constexpr ResourceId backdrop{0x56060001}, panel{0x56010001}, figure{0x56040001};

// The draw ahead of the loop takes the one-time work of a picture's first showing out of the time.
// The loop runs no rig.frame(), so it times drawing alone.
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
// CPU time is summed over the whole process, so that work on threads other than the caller's
// counts too, while wall time decides how many iterations run.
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
  // Both lie on the same rectangle, so the pixels under them are painted twice.
  for (int i = 0; i < 2; ++i) rig.add(NodeKind::image, {-300, 300, -240, 240})->set_img(backdrop);
  for (const double x : {-200, -50, 100}) {
    rig.add(NodeKind::image, {x, x + 120, 0, 160})->set_img(figure);
  }
  // Six columns and four rows: i = 7 is column 1 of row 1, at x = -290 + 98 = -192 and y = -230 +
  // 40 = -190. The last button ends at x = 290, still on the backdrop.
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
    // SkipWithError only marks the run as failed; the return is what leaves the loop.
    if (!load_png(real_picture(opaque)))
      return state.SkipWithError("the built pictures are missing");
  }
  state.SetLabel(opaque ? "backdrop" : "frame sheet");
}
BENCHMARK(decoding_pictures)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void putting_pictures_into_blocks(benchmark::State& state) {
  const bool opaque = state.range(0) == 0;
  // Decoded once, outside the loop, so that only the making of blocks is timed.
  const std::optional<Bitmap> bitmap = load_png(real_picture(opaque));
  if (!bitmap) return state.SkipWithError("the built pictures are missing");
  for (auto _ : state) {
    benchmark::DoNotOptimize(opaque ? opaque_blocks(*bitmap) : translucent_blocks(*bitmap));
  }
  // The size of the picture, not a rate: divide the time by it to compare the two pictures.
  state.counters["megapixels"] = bitmap->width * bitmap->height / 1e6;
  state.SetLabel(opaque ? "backdrop" : "frame sheet");
}
BENCHMARK(putting_pictures_into_blocks)
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// --- A web page in a view of 640 x 480, drawn frame after frame once it has been laid out.

std::string png_of(const Bitmap& bitmap) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "picture.png";
  save_png(bitmap, file);
  std::ifstream stream(file, std::ios::binary);
  // The empty braces make the iterator that stands for the end of the stream. The bytes are copied
  // out before `folder` goes out of scope.
  return {std::istreambuf_iterator<char>(stream), {}};
}

// A picture whose colours vary, so that its file is not trivially small.
Bitmap stripes(int width, int height) {
  // Four bytes a pixel, all 255 at first; the cast widens the product before it can overflow an
  // int.
  Bitmap bitmap{width, height, std::vector<std::uint8_t>(4 * std::size_t(width) * height, 255)};
  // Only the first byte of each pixel changes, by one every 16 pixels (64 bytes), and it starts
  // again at 0 after 4096 pixels. A picture of one pixel gets 0 there.
  for (std::size_t at = 0; at < bitmap.rgba.size(); at += 4) bitmap.rgba[at] = at / 64 % 256;
  return bitmap;
}

void draw_page(benchmark::State& state, const std::string& markup,
               std::map<std::string, LoopbackServer::Answer> files = {}) {
  StageRig rig;
  // Takes the place of any answer that the caller gave for "/".
  files["/"] = {markup};
  const LoopbackServer server(std::move(files));
  WebViews& views = rig.engine.web_views();
  WebView& view = *views.find(views.create({.ground = 0xFFFFFF}));
  view.place({0, 0, 640, 480});
  view.set_visible(true);
  view.load("http://" + server.host() + "/");
  // A frame runs before the first question and after each pause, so the load is asked about only
  // once a frame has had its turn.
  for (rig.frame(); view.is_loading(); rig.frame()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  state.counters["marks"] = static_cast<double>(view.page().marks.size());
  draw_frames(state, rig);
}

void page_of_text(benchmark::State& state) {
  std::string markup = "<h1>江湖快报</h1>";
  // The paragraphs need no end tag: in HTML the next <p> closes the one before.
  for (int line = 0; line < 20; ++line) markup += "<p>华山论剑之期将近，各派高手云集。Lorem ipsum";
  draw_page(state, markup);
}
BENCHMARK(page_of_text)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

void page_of_sixty_large_pictures(benchmark::State& state) {
  const std::string picture = png_of(stripes(600, 450));
  std::string markup;
  std::map<std::string, LoopbackServer::Answer> files;
  // The same bytes under sixty paths, so that each is a picture of its own to whatever goes by
  // address. Each is shown at a tenth of its width and height.
  for (int each = 0; each < 60; ++each) {
    markup += fmt::format("<img src=/{}.png width=60 height=45>", each);
    files[fmt::format("/{}.png", each)] = {picture};
  }
  draw_page(state, markup, files);
}
BENCHMARK(page_of_sixty_large_pictures)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

void page_of_one_huge_picture(benchmark::State& state) {
  draw_page(state, "<img src=/huge.png width=400 height=400>",
            {{"/huge.png", {png_of(stripes(2000, 2000))}}});
}
BENCHMARK(page_of_one_huge_picture)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The background repeats both ways, so a view of 640 x 480 shows up to 307,200 tiles; drawing each
// as a quad of its own would show here at once.
void page_tiled_with_one_pixel(benchmark::State& state) {
  draw_page(state, "<div style='height: 4000px; background: url(/dot.png)'>字</div>",
            {{"/dot.png", {png_of(stripes(1, 1))}}});
}
BENCHMARK(page_tiled_with_one_pixel)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A short page whose style sheet gives each of its elements a long generated text. Run it alone:
// what it reports is the growth of the process's peak memory.
std::size_t kibibytes_of(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // `field` includes the colon. From "VmRSS:", a tab and "  1234 kB", the tab is cut off, stoul
    // passes over the blanks and stops after 1234. With no such line the answer is 0.
    if (line.starts_with(field)) return std::stoul(line.substr(field.size() + 1));
  }
  return 0;
}

void laying_out_generated_content(benchmark::State& state) {
  // The markup stays small while the text it asks for does not: 2,000 elements take 14 kB of tags
  // but ask for 200 million characters. The `characters` counter tells how many the page really
  // holds.
  std::string markup =
      "<style>i::before { content: \"" + std::string(100'000, 'x') + "\" }</style>";
  for (std::int64_t element = 0; element < state.range(0); ++element) markup += "<i></i>";
  const LoopbackServer server({{"/", {markup}}});
  // Read once the markup and the server exist, so that their memory is not counted as growth.
  const std::size_t before = kibibytes_of("VmRSS:");
  std::size_t characters = 0;
  for (auto _ : state) {
    const std::optional<Page> page = PageLoad("http://" + server.host() + "/", {393, 364}).take();
    characters = page ? decode_utf8(page->text()).size() : 0;
  }
  // VmHWM never falls by itself while the process lives: it still holds the peak after the page is
  // gone, but also one left by an earlier benchmark.
  state.counters["peak_MiB"] = (kibibytes_of("VmHWM:") - before) / 1024.0;
  state.counters["characters"] = static_cast<double>(characters);
}
BENCHMARK(laying_out_generated_content)
    ->Arg(2'000)
    ->Arg(20'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace lanchuan
