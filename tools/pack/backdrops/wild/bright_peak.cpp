/*
 * Paints a mountain-top altar with a great fire, from the far sky to the flags in the foreground.
 * Calls run from back to front on one canvas, so their order decides what overlaps what. The
 * pavement colour is reused for the altar's masonry, which ties the two together.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/light.hpp"
#include "parts/ruled.hpp"
#include "parts/terrain.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {

void paint_bright_peak(Canvas& c) {
  constexpr Rgb blaze = pale(paint::gamboge, 0.58),
                pink_snow = mix(paint::white, paint::ochre, 0.1);
  graded_sky(c, pale(mix(paint::cinnabar, paint::indigo, 0.3), 0.25), blaze, 210);
  cloud_streak(c, {130, 70}, 280, blaze, 0.6);
  cloud_streak(c, {480, 104}, 260, blaze, 0.6);
  snow_peak(c, {{-30, 200}, {50, 140}, {100, 184}, {156, 158}, {250, 240}}, 290, 0.7, pink_snow);
  snow_peak(c, {{350, 240}, {440, 164}, {486, 190}, {552, 126}, {640, 200}}, 290, 0.7, pink_snow);
  billows(c, 262, 22, pale(blaze, 0.6), pale(mix(paint::rouge, paint::grey_ink, 0.4), 0.6));

  constexpr Rgb paving = pale(mix(paint::ochre, paint::rouge, 0.2), 0.58);
  plain(c, {{-20, 306}, {300, 305}, {620, 306}}, paving, pale(paving, 0.5), 0.3);
  railing(c, {-6, 308}, {606, 308}, 26, paint::dressed_stone);
  // The centres drop as the rings grow, so the far edges bunch and the near ones spread: radius
  // 150 runs from y 339 to 411, radius 400 from 329 to 521.
  for (const double radius : {150.0, 164.0, 270.0, 400.0})
    rule(c, arc({300, 345 + radius * 0.2}, radius, radius * 0.24, 0, 360), 1.2, 0.35);

  // The sacred fire burns in a bronze bowl on an altar of three tiers.
  ground_shadow(c, {300, 326}, 330, 0.3);
  masonry(c, box({236, 236}, {364, 266}), 10, paving);
  masonry(c, box({200, 266}, {400, 294}), 9, paving);
  masonry(c, box({160, 294}, {440, 324}), 10, paving);
  // Laid over the finished tiers, up to y 236, the top of the highest one.
  steps(c, {300, 330}, 96, {300, 236}, 52, 13);
  // On long legs, so that its sign shows above the heads of those who stand before the altar.
  plume(c, {{300, 117}, {316, 57}, {380, 0}}, 80, pale(paint::lacquer, 0.3), 0.25);
  flame(c, {300, 177}, 88, 110);
  flurry(c, {304, 77}, {44, 40}, 16, 1.6, paint::gamboge);
  constexpr Rgb bronze = deep(mix(paint::malachite, paint::umber, 0.55), 0.2);
  // The factor 1.25 splays the outer legs: at x = -26 the centre moves from 274 at the top to
  // 267.5 at the foot. The bowl comes after them and overlaps their tops.
  for (const double x : {-26.0, 0.0, 26.0})
    form(c, {{294 + x, 195}, {306 + x, 195}, {303 + x * 1.25, 237}, {297 + x * 1.25, 237}}, bronze);
  form(c, curve({{256, 175}, {266, 197}, {300, 208}, {334, 197}, {344, 175}}), bronze);
  block(c, box({250, 170}, {350, 177}), paint::gold);
  write(c, "明", {300, 191}, {.size = 19, .hand = Hand::brush}, paint::gamboge);

  war_flag(c, {26, 372}, 250, pale(paint::red_timber, 0.05), "日");
  war_flag(c, {488, 372}, 250, pale(paint::indigo, 0.15), "月");
}

}  // namespace lanchuan::pack
