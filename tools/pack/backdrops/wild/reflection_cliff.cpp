/*
 * Paints a cliff above a sea of cloud, from the sky forward to the ledge in front. The pale blue
 * `air` runs through sky, streaks, far mountain and billows, so that distance fades into one
 * colour. Cliff wall and ledge share `rock`, and the lighter tones on them are derived from its
 * colour.
 */
#include "backdrops/wild/places.hpp"
#include "backdrops/wild/traces.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/terrain.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_reflection_cliff(Canvas& c) {
  constexpr Rgb air = pale(paint::indigo, 0.62);
  graded_sky(c, pale(paint::indigo, 0.08), air, 330);
  flurry(c, {400, 80}, {200, 80}, 40, 1.1, paint::white);
  orb(c, {440, 118}, 44, mix(paint::white, paint::gamboge, 0.12));
  cloud_streak(c, {480, 150}, 230, air);
  cloud_streak(c, {330, 84}, 150, air, 0.45);
  far_ridge(c, {{200, 300}, {300, 236}, {360, 270}, {450, 222}, {530, 270}, {640, 240}},
            {.opacity = 0.4});
  mountain(c, {548, 268}, 190, 190,
           {.ink = 0.6, .top = paint::indigo, .foot = paint::indigo, .air = air});
  billows(c, 400, 34, pale(air, 0.5), air);
  billows(c, 456, 44, pale(air, 0.6), air);

  constexpr Crag rock{.color = pale(mix(paint::indigo, paint::grey_ink, 0.5), 0.42)};
  crag(c,
       {{-15, -15},
        {270, -15},
        {278, 34},
        {232, 76},
        {214, 150},
        {226, 230},
        {250, 330},
        {-15, 340}},
       rock);
  hanging_strands(c, {{226, 76}, {274, 36}}, 80, 7, deep(paint::malachite, 0.3));
  cave_mouth(c, {84, 318}, 112, 136);
  halo(c, {84, 300}, 56, paint::gamboge, 0.5);
  // The candle stands from y = 300 down to 316 and the flame starts at 299, just on top of it.
  c.fill(box({82, 300}, {86, 316}), paint::silk);
  flame(c, {84, 299}, 5, 11);
  // A pale patch centred where the inscription is, to set the letters off; it has to come before
  // them.
  mist(c, {178, 190}, 64, 170, 0.9, pale(rock.color, 0.4));
  rock_inscription(c, "思过崖", {178, 190}, 32);

  // The ledge juts out over nothing.
  crag(c, {{-15, 330}, {468, 326}, {440, 372}, {372, 410}, {330, 495}, {-15, 495}}, rock);
  // The top goes over the crag and starts higher, at y = 314 against 330 on the left, so it hides
  // the crag's upper edge.
  flat_ground(c,
              {{-15, 314},
               {240, 312},
               {400, 308},
               {472, 324},
               {400, 348},
               {250, 376},
               {110, 384},
               {-15, 402}},
              pale(rock.color, 0.15), pale(rock.color, 0.6), 1);
  pine(c, {404, 322}, 132, 0.75);
  boulder(c, {290, 338}, 66, 20, {.top = paint::indigo, .foot = paint::indigo, .air = air});
  tussocks(c, {190, 340}, {170, 16}, 8);
}

}  // namespace lanchuan::pack
