// A market street on a spring morning, running away to the town's archway.
#include "backdrops/towns/places.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/monuments.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {
namespace {

constexpr Facade shop{.posts = paint::timber};

// Works from the far end of the street to the near one, so each house covers part of the last.
// Fronts grow from 34 through 62 to 92 across, and the mist laid between them thins from 0.4 to
// 0.2.
void left_side(Canvas& c) {
  gabled_house(c, {{208, 290}, {34, -11}, {-44, -3}}, 36, shop);
  mist(c, {210, 270}, 160, 110, 0.4);
  leafy_tree(c, {168, 296}, 150, 0.2, {.color = pale(paint::rouge, 0.25), .blend = Blend::cover});
  gabled_house(c, {{136, 320}, {62, -21}, {-70, -5}}, 56, shop);
  streamer(c, {204, 252}, {15, 30}, paint::white, "药");
  mist(c, {130, 280}, 200, 140, 0.2);
  gabled_house(c, {{34, 366}, {92, -33}, {-120, -8}}, 92, shop);
  streamer(c, {134, 256}, {20, 52}, pale(paint::indigo, 0.1), "茶庄", paint::white);
  lantern(c, {40, 282}, 17);
}

void lantern_string(Canvas& c) {
  const Path cord = curve({{168, 190}, {320, 188}, {470, 150}});
  rule(c, cord, 0.6, 0.5);
  // Seven lanterns, at shares 0.2 to 0.86 of the cord. The next would be at 0.97, so the limit of
  // 0.9 is well clear of rounding on either side.
  for (double share = 0.2; share < 0.9; share += 0.11) lantern(c, along(cord, share), 6.5, 2);
}

// The same order, far to near, but the fronts run with negative x, so these houses face the street
// from the other side.
void right_side(Canvas& c) {
  gabled_house(c, {{394, 294}, {-36, -11}, {48, -3}}, 38, shop);
  mist(c, {390, 270}, 150, 110, 0.4);
  gabled_house(c, {{452, 316}, {-50, -17}, {64, -4}}, 54, shop);
  mist(c, {440, 280}, 160, 130, 0.2);
  tower(c, {{556, 362}, {-100, -32}, {110, -10}}, 84, 2);
  // Three lanterns hung 17 apart, one under another.
  for (const double drop : {0.0, 17.0, 34.0}) lantern(c, {446, 244 + drop}, 12, 4);
  standard(c, {408, 338}, 190, "太白遗风", paint::white);
}

}  // namespace

void paint_hengyang_street(Canvas& c) {
  sky(c, paint::azurite, 0.2, 190);
  far_ridge(c, {{-20, 170}, {80, 112}, {170, 140}, {260, 120}, {380, 84}, {470, 130}, {620, 150}},
            {.opacity = 0.17});
  far_ridge(c, {{120, 220}, {230, 176}, {320, 200}, {420, 168}, {520, 210}},
            {.color = paint::malachite, .opacity = 0.3});
  birds(c, {210, 72}, 4);
  {
    // Fades the pagoda and the roofs while it is held. The braces end it before the mist and
    // paving, which need their full strength.
    const auto far = c.faint(0.55);
    pagoda(c, {366, 246}, 100, 7);
    for (const Vec at : {Vec{236, 256}, {286, 250}, {338, 258}}) roof(c, at, 62, 15);
  }
  mist(c, {300, 266}, 520, 60);
  paving(c, 272);
  archway(c, {300, 282}, 88, "衡阳");
  // The string goes up before either row of houses, so they can cover its ends.
  lantern_string(c);
  left_side(c);
  right_side(c);
  // People shrink with distance: 19 high at y 288, 33 at 318 and 46 at 364. A new figure should
  // fit this scale. The stall stands between them in the order because the next passer-by walks in
  // front of it.
  passer_by(c, {294, 288}, 19, paint::indigo);
  passer_by(c, {338, 304}, 26, paint::rouge);
  passer_by(c, {351, 306}, 28, paint::malachite);
  passer_by(c, {270, 318}, 33, paint::indigo, true);
  market_stall(c, {186, 358}, 76, paint::ochre);
  passer_by(c, {240, 364}, 46, paint::azurite);
  passer_by(c, {382, 334}, 37, paint::ochre);
  crock(c, {462, 354}, 22);
  crock(c, {484, 364}, 28, paint::crockery, "酒");
  flurry(c, {220, 220}, {90, 70}, 26, 1.8, paint::rouge);
  dissolve(c);
}

}  // namespace lanchuan::pack
