// Real pixels from the real renderer.

#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/render/block_compression.hpp"
#include "platform/render/offscreen.hpp"
#include "platform/resource/images.hpp"
#include "platform/text/node_text.hpp"
#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"

namespace lanchuan {
namespace {

// A Color keeps red in its lowest byte and blue in its third, the reverse of the usual web
// notation.
constexpr Color black = 0, white = 0xFFFFFF, red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
constexpr ResourceId picture{0x56020001};

// Leaves the alpha out, so that the result compares with a plain Color. Row 0 is the top one, and
// at() throws for a pixel past the end.
Color pixel(const Bitmap& bitmap, int x, int y) {
  const std::uint8_t* at = &bitmap.rgba.at(4 * (y * bitmap.width + x));
  return at[0] | at[1] << 8 | at[2] << 16;
}

// Calls rgba_at for each pixel, row by row from the top. Its word has alpha in the highest byte
// and red in the lowest, so writing the low byte first gives the order r, g, b, a.
template <class Paint>
Bitmap painted(int width, int height, Paint rgba_at) {
  Bitmap bitmap{width, height};
  for (int i = 0; i < width * height; ++i) {
    const std::uint32_t abgr = rgba_at(i % width, i / width);
    for (int shift = 0; shift < 32; shift += 8) bitmap.rgba.push_back(abgr >> shift & 0xFF);
  }
  return bitmap;
}
// Full alpha, to be joined to a Color by | for a word that painted takes.
constexpr std::uint32_t solid = 0xFF000000;

// What the texture of an opaque picture of 20 by 20 takes: in blocks where the driver has them.
std::size_t texture_of_a_square() {
  // Kept alive across the next line, because the driver can be asked only while a renderer exists.
  // A unit is two pixels wide, hence 40 by 40 for a picture of 20 by 20.
  const Offscreen asks_the_driver(8, 8);
  return Texture::takes_blocks() ? block_bytes(40, 40, true) : std::size_t{40 * 40 * 4};
}

class Render : public testing::Test, public StageRig {
 protected:
  Render() { engine.images().add(plain_image); }

  // The plain image is white, so the tint alone decides the colour seen.
  NodeRef box(Edges edges, Color color = white, const NodeRef& parent = nullptr) {
    const NodeRef node = add(NodeKind::image, edges, parent);
    node->set_img(plain_image);
    node->set_color(color);
    return node;
  }

  // Writes under the one id picture, so a second call in a test would replace the file of the
  // first.
  NodeRef show(const Bitmap& bitmap, Edges edges) {
    write_picture(host, picture, bitmap);
    const NodeRef node = box(edges);
    node->set_img(picture);
    return node;
  }

  NodeRef label(std::string text, int size) {
    const NodeRef node = add(NodeKind::text, {-200, 200, -50, 50});
    node->typesetting().set_format({.font = font_word(0, size)});
    node->set_text(std::move(text));
    return node;
  }

  // Points are from the stage's centre.
  void expect(std::initializer_list<std::pair<Point, Color>> samples) {
    // One frame serves all the samples of a call.
    const Bitmap frame = screen.render(engine);
    for (const auto& [at, wanted] : samples) {
      // Points count upwards and rows downwards: (0, 0) is read at column 320 of row 239, just
      // above the centre.
      const Color seen = pixel(frame, 320 + int(at.x), 239 - int(at.y));
      for (const int shift : {0, 8, 16}) {
        // Allows 2 levels per channel for rounding. A failed ASSERT leaves this helper, not the
        // test that called it.
        ASSERT_NEAR(seen >> shift & 0xFF, wanted >> shift & 0xFF, 2)
            << "at " << at.x << ", " << at.y << ": " << std::hex << seen << " for " << wanted;
      }
    }
  }

  // As large as the stage, so that one unit is one pixel.
  Offscreen screen{640, 480};
};

// The picture is pure red. Tinting multiplies it, so 0x80 in the tint's red leaves 0x80; additive
// shading adds the tint before alpha scales the sum. Grey takes neither tint nor alpha: blue at
// alpha 0 still shows 0x36, the 0.21 share that red has in brightness.
TEST_F(Render, EachShadingCombinesThePictureWithTintAndAlpha) {
  const NodeRef node = show(solid_bitmap(8, 8, red), {-50, 50, -50, 50});
  const struct {
    Shading shading;
    Color tint;
    double alpha;
    Color seen;
  } cases[] = {
      {Shading::tinted, 0xFFFF80, 255, 0x000080}, {Shading::tinted, white, 128, 0x000080},
      {Shading::additive, black, 255, red},       {Shading::additive, green, 128, 0x008080},
      {Shading::grey, blue, 0, 0x363636},         {Shading::blurred, white, 128, 0x000080}};
  for (const auto& [shading, tint, alpha, seen] : cases) {
    node->set_looks({.shading = shading});
    node->set_color(tint);
    node->set_alpha(alpha);
    expect({{{0, 0}, seen}, {{60, 0}, black}});
  }
}

// Both samples lie two pixels outside the white square, one to its left and one below it. Red and
// white both have full red, so any loss there would come from the blur mixing in black. The blue
// found there is what has spread from the square.
TEST_F(Render, BlurSoftensASubtreeBothWaysWithoutDarkeningIt) {
  box({-320, 320, -240, 240}, red);
  const NodeRef group = add(NodeKind::group, {0, 0, 0, 0});
  group->set_looks({.shading = Shading::blurred});
  box({0, 50, 0, 50}, white, group);
  const Bitmap frame = screen.render(engine);
  for (const Color edge : {pixel(frame, 318, 215), pixel(frame, 345, 241)}) {
    EXPECT_GE(edge & 0xFF, 253u);
    EXPECT_NEAR(edge >> 16, 80, 40);
  }
}

// Yellow times magenta leaves red, and 128 / 255 twice over leaves about 64, or 0x40. The green
// box is added before the blue one, yet lies above it. Its white shadow is tinted green as well,
// and an offset of 4 takes it downwards.
TEST_F(Render, TintAndAlphaMultiplyDownTheTreeAndTopmostLiesAbove) {
  const NodeRef group = add(NodeKind::group, {0, 0, 0, 0});
  group->set_color(0x00FFFF);
  group->set_alpha(128);
  box({0, 10, 0, 10}, 0xFF00FF, group)->set_alpha(128);
  box({20, 30, 0, 10}, green)->set_looks({.shadow = {4, 4, 255, white}, .topmost = 1});
  box({20, 30, 0, 10}, blue);
  box({40, 50, 0, 10})->set_visible(false);
  expect({{{5, 5}, 0x000040}, {{25, 5}, green}, {{32, -2}, green}, {{45, 5}, black}});
}

// A mask cuts the siblings added after it and is not drawn itself. The outer one leaves 0 to 80
// across and 20 up and down, the inner one starts at 40, so green remains from 40 to 80. The blue
// box comes before the mask and stays whole.
TEST_F(Render, MasksNestAndTurnWithTheirParents) {
  const NodeRef outer = add(NodeKind::group, {-100, 100, -100, 100});
  box({-90, -80, -5, 5}, blue, outer);
  box({0, 80, -20, 20}, red, outer)->set_looks({.mask = true});
  const NodeRef inner = add(NodeKind::group, {-100, 100, -100, 100}, outer);
  box({40, 100, -100, 100}, red, inner)->set_looks({.mask = true});
  box({-100, 100, -100, 100}, green, inner);
  expect(
      {{{60, 0}, green}, {{20, 0}, black}, {{90, 0}, black}, {{60, 30}, black}, {{-85, 0}, blue}});
  outer->set_scaleX(-1);
  expect({{{-60, 0}, green}, {{60, 0}, black}});
  // The mask has to turn too: (-65, -20) lies inside the upright rectangle around the turned
  // opening, but outside the opening itself.
  outer->set_rotation(45);
  expect({{{-42, -42}, green}, {{-65, -20}, black}, {{-14, -14}, black}});
}

// Stretched to 200 by 100, the border of 8 out of 40 pixels is 40 wide at the left and 20 high at
// the top. Fitted, the picture is a square of 100 in the middle, so -80 is empty.
TEST_F(Render, PicturesAreStretchedFittedOrCutIntoNine) {
  const auto framed = [](int x, int y) { return solid | (y < 8 ? red : x < 8 ? blue : green); };
  const NodeRef node = show(painted(40, 40, framed), {-100, 100, -50, 50});
  expect({{{0, 40}, red}, {{-80, 0}, blue}, {{90, -40}, green}});
  node->set_autosize(Autosize::fit);
  expect({{{-80, 0}, black}, {{-45, 0}, blue}});
  node->set_autosize(Autosize::off);
  // The cuts are in units, and 4 units are the 8 pixels of the border. They keep that size on the
  // screen while the middle is stretched.
  engine.images().set_grid9(picture, {4, 4, 4, 4});
  expect({{{0, 48}, red}, {{0, 40}, green}, {{-98, 0}, blue}, {{-80, 0}, green}});
}

// The frame is the right half of the picture, 20 by 20 units, centred on the offset (30, 10). It
// covers 20 to 40 and 0 to 20 however large its node is, and no red from the left half may leak
// in.
TEST_F(Render, AFrameKeepsItsOwnSizeAndNothingOfItsNeighbours) {
  constexpr ResourceId list{0x33000001};
  const NodeRef node =
      show(painted(80, 40, [](int x, int) { return solid | (x < 40 ? red : green); }),
           {-100, 100, -100, 100});
  write_frames(host, list, {{0, {.frames = {{picture, PixelRect{40, 0, 40, 40}, {30, 10}}}}}});
  node->set_img(list);
  expect({{{21, 1}, green}, {{39, 19}, green}, {{18, 10}, black}, {{30, 22}, black}});
  node->set_scaleX(5);
  expect({{{100, 10}, black}, {{101, 10}, green}});
  // A node without height draws nothing, even where the frame would have been.
  node->set_height(0);
  expect({{{150, 10}, black}});
}

// The clear pixels are black underneath. If filtering mixed that black into the white specks, it
// would show as grey on the white ground. The sizes make the 64 pixels shrink greatly, shrink by
// about half, and grow.
TEST_F(Render, SoftEdgesLeaveNoDarkFringeAtAnySize) {
  box({-320, 320, -240, 240});
  const NodeRef node =
      show(painted(64, 64, [](int x, int y) { return (x + y) % 7 ? 0 : solid | white; }), {});
  for (const double half : {3.3, 16.25, 70.0}) {
    node->set_edges({-half, half, -half, half});
    EXPECT_GE(std::ranges::min(screen.render(engine).rgba), 253) << half;
  }
}

// At 1001 by 480 the stage keeps its 640 columns, from 180 to 819, and the odd column goes to the
// right bar. At 320 by 400 it is halved to 240 rows, which leaves 80 above and below.
TEST_F(Render, TheStageIsLetterboxedAndClipped) {
  box({-900, 900, -900, 900}, green);
  const Bitmap wide = Offscreen(1001, 480).render(engine),
               tall = Offscreen(320, 400).render(engine);
  for (const int x : {179, 180, 819, 820}) {
    EXPECT_EQ(pixel(wide, x, 0), x == 180 || x == 819 ? green : black) << x;
  }
  EXPECT_EQ(pixel(tall, 0, 79), black);
  EXPECT_EQ(pixel(tall, 0, 80), green);
  expect({{{0, 0}, green}});
}

TEST_F(Render, TextIsAsSharpShrunkOrOffThePixelGridAsAtItsOwnSize) {
  const NodeRef node = label("澜川侠影", 20);
  const Bitmap plain = screen.render(engine);
  // The remainder turns 255 into 0, so this counts just the partly covered levels above half, the
  // smooth edges of the glyphs.
  EXPECT_GT(std::ranges::count_if(plain.rgba, [](int level) { return level % 255 > 128; }), 300);
  // A fifth of a pixel must change nothing, as glyphs are set on whole pixels.
  node->set_x(0.2);
  EXPECT_TRUE(screen.render(engine) == plain);
  node->typesetting().set_format({.font = font_word(0, 40)});
  node->set_scaleX(0.5);
  node->set_scaleY(0.5);
  const Bitmap shrunk = screen.render(engine);
  // Size 40 at half scale is 20 on the screen, so the four glyphs already made are used again. The
  // sums are compared, not the pixels, so the text may stand elsewhere.
  EXPECT_EQ(screen.renderer().glyph_count(), 4u);
  EXPECT_EQ(std::reduce(shrunk.rgba.begin(), shrunk.rgba.end(), 0L),
            std::reduce(plain.rgba.begin(), plain.rgba.end(), 0L));
}

// Yellow serves as both the text's and the background's colour, so the red at 100 can come from
// the glyph's shadow alone, which must lie over the background.
TEST_F(Render, TextLiesOverItsShadowAndItsBackground) {
  const NodeRef node = label("■", 60);
  node->set_img(plain_image);
  node->set_color(0x00FFFF);
  node->set_looks({.shadow = {100, 0, 255, red}});
  expect({{{0, 0}, 0x00FFFF}, {{100, 0}, red}, {{-190, 0}, 0x00FFFF}});
}

TEST_F(Render, AnimatedTextAddsFewGlyphsAndAFullAtlasStartsAfresh) {
  const NodeRef node = label("侠", 30);
  const Bitmap before = screen.render(engine);
  // Runs through 75 scales, with the height scaled half as much as the width. A glyph made anew
  // for each would far exceed the limit of 5.
  for (double scale = 0.503; scale < 2; scale += 0.02) {
    node->set_scaleX(scale);
    node->set_scaleY(scale / 2);
    screen.draw(engine);
  }
  EXPECT_LE(screen.renderer().glyph_count(), 5u);
  node->set_scaleX(1);
  node->set_scaleY(1);

  // Twelve characters in twelve sizes would be 144 glyphs. A lower count at the end shows that the
  // atlas was emptied on the way. The flood lies far off the stage, so the frame must go on
  // matching the first one, even when the visible glyph has to be made again.
  const NodeRef flood = label("澜川影剑刀江湖山水风云天", 1);
  flood->set_x(5000);
  for (int size = 240; size < 252; ++size) {
    flood->typesetting().set_format({.font = font_word(0, size)});
    ASSERT_TRUE(screen.render(engine) == before) << size;
  }
  EXPECT_LT(screen.renderer().glyph_count(), 144u);
}

// There is room for two pictures. Drawing 0, 1, 0, 2 leaves 1 as the one unused for longest, so it
// goes. The files are then rewritten in green: what is still red was kept, what is green was read
// again.
TEST_F(Render, TheLeastRecentlyDrawnPictureLeavesTheBudgetFirst) {
  const std::size_t budget = 2 * texture_of_a_square();
  Offscreen small(640, 480, budget);
  const NodeRef node = box({-10, 10, -10, 10});
  const auto id = [](unsigned number) { return ResourceId{bits_of(picture) + number}; };
  const auto drawn = [&](unsigned number) {
    node->set_img(id(number));
    return pixel(small.render(engine), 320, 240);
  };
  for (const unsigned number : {0, 1, 2}) write_picture(host, id(number), Size{20, 20}, red);
  for (const unsigned number : {0, 1, 0, 2}) EXPECT_EQ(drawn(number), red);
  EXPECT_EQ(small.renderer().picture_bytes(), budget);
  for (const unsigned number : {0, 1}) write_picture(host, id(number), Size{20, 20}, green);
  EXPECT_EQ(drawn(0), red);
  EXPECT_EQ(drawn(1), green);
  EXPECT_EQ(drawn(9), black) << "a missing picture draws nothing";
}

// Entering a place frees the last place's pictures before the new ones are decoded, but never
// one that is still on the screen.
TEST_F(Render, NewPicturesTakeTheRoomOfThoseNoLongerShownBeforeTheyAreDecoded) {
  const std::size_t budget = 3 * texture_of_a_square();
  Offscreen small(640, 480, budget);
  const auto id = [](unsigned number) { return ResourceId{bits_of(picture) + number}; };
  std::vector<NodeRef> nodes;
  for (const double x : {-200.0, 0.0, 200.0}) nodes.push_back(box({x - 10, x + 10, -10, 10}));
  // Fills the nodes from the left and hides the rest, so their pictures count as no longer shown.
  const auto show = [&](std::initializer_list<unsigned> numbers) {
    std::size_t slot = 0;
    for (const unsigned number : numbers) nodes[slot++]->set_img(id(number));
    for (; slot < nodes.size(); ++slot) nodes[slot]->set_visible(false);
    return small.render(engine);
  };
  for (const unsigned number : {0, 1, 2, 3}) write_picture(host, id(number), Size{20, 20}, red);
  show({0, 1});
  for (const unsigned number : {0, 1}) write_picture(host, id(number), Size{20, 20}, green);
  // The room is for three, and 0 and 1 are held. Showing 0, 2 and 3 therefore has to free 1 and
  // keep 0, which is seen by its old red.
  nodes[2]->set_visible(true);
  const Bitmap entered = show({0, 2, 3});
  EXPECT_EQ(pixel(entered, 120, 240), red) << "still shown, so kept";
  EXPECT_LE(small.renderer().picture_bytes(), budget);
  for (const NodeRef& node : nodes) node->set_visible(true);
  EXPECT_EQ(pixel(show({1, 2, 3}), 120, 240), green) << "freed, and decoded anew";
}

// The icon is drawn once and then hidden, so by age alone it would be the first to go when four
// large pictures pass through a budget of two.
TEST_F(Render, LargePicturesNeverPushOutTheSmallOnes) {
  const std::size_t budget = 2 * texture_of_a_square();
  Offscreen small(640, 480, budget);
  const auto id = [](unsigned number) { return ResourceId{bits_of(picture) + number}; };
  const NodeRef icon = box({-200, -190, -10, 10});
  const NodeRef backdrop = box({-10, 10, -10, 10});
  write_picture(host, id(9), Size{1, 1}, red);
  icon->set_img(id(9));
  small.render(engine);
  icon->set_visible(false);
  for (const unsigned number : {0, 1, 2, 3}) {
    write_picture(host, id(number), Size{20, 20}, red);
    backdrop->set_img(id(number));
    small.render(engine);
  }
  // The icon's 2 by 2 pixels of 4 bytes may come on top of the budget.
  EXPECT_LE(small.renderer().picture_bytes(), budget + 2 * 2 * 4);
  write_picture(host, id(9), Size{1, 1}, green);
  icon->set_visible(true);
  EXPECT_EQ(pixel(small.render(engine), 125, 240), red) << "kept, not decoded again";
}

// A large picture is held in blocks, a small one as it is: the two must look alike, from the
// smooth gradients and soft edges of a figure to the sharp line of its outline.
TEST_F(Render, PicturesHeldInBlocksLookLikeTheirPixels) {
  const Bitmap figure = painted(256, 200, [](int x, int y) -> std::uint32_t {
    const int dx = x - 128, dy = y - 100, rim = dx * dx + dy * dy;
    // Its upper half ends sharply, its lower half fades out.
    if (rim > (dy < 0 ? 80 * 80 : 90 * 90)) return 0;
    // Alpha falls with the squared distance, from 6400 to 8100. At 7250 it is 255 - 850 * 255 /
    // 1700 = 128.
    const auto alpha = static_cast<std::uint32_t>(
        rim > 80 * 80 ? 255 - (rim - 80 * 80) * 255 / (90 * 90 - 80 * 80) : 255);
    if (std::abs(dx) < 2 || rim > 78 * 78) return alpha << 24 | 0x405080;  // the outline's ink
    return alpha << 24 | static_cast<std::uint32_t>(y) << 16 |
           static_cast<std::uint32_t>(x / 2) << 8 | static_cast<std::uint32_t>(255 - x / 2);
  });
  show(figure, {-128, 128, -100, 100});  // pixel on pixel, where each fault would show
  const Bitmap as_pixels = screen.render(engine);
  // A budget of one mebibyte, against the default budget of the first screen.
  Offscreen blocks(640, 480, std::size_t{1} << 20);
  const Bitmap as_blocks = blocks.render(engine);
  // Without block support in the driver the size is not checked, but the two frames must still
  // match.
  if (Texture::takes_blocks()) {
    EXPECT_EQ(blocks.renderer().picture_bytes(), block_bytes(256, 200, false));
  }
  int worst = 0;
  long total = 0;
  for (std::size_t i = 0; i < as_pixels.rgba.size(); ++i) {
    const int off = std::abs(as_pixels.rgba[i] - as_blocks.rgba[i]);
    worst = std::max(worst, off);
    total += off;
  }
  EXPECT_LE(worst, 16);
  // The differences are summed over the whole frame but divided by the figure's bytes alone, so
  // the black around it cannot flatter the mean.
  EXPECT_LT(static_cast<double>(total) / static_cast<double>(256 * 200 * 4), 1.0);
  EXPECT_EQ(pixel(as_blocks, 320 - 120, 239 - 90), black) << "clear stays clear";
}

// Both rigs use the same id for different colours. A texture carried over from the first engine
// would show red in the second round.
TEST(Offscreen, KeepsNothingOfOneEngineForTheNext) {
  Offscreen screen(64, 48);
  for (const Color color : {red, green}) {
    StageRig rig;
    write_picture(rig.host, picture, Size{4, 4}, color);
    rig.add(NodeKind::image, {-50, 50, -50, 50})->set_img(picture);
    EXPECT_EQ(pixel(screen.render(rig.engine), 32, 24), color);
  }
}

}  // namespace
}  // namespace lanchuan
