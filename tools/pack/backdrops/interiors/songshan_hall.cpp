// The hall of the five peaks' alliance: its chief's seat under the flags of all five.
#include "backdrops/interiors/places.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/wares.hpp"

namespace lanchuan::pack {

void paint_songshan_hall(Canvas& c) {
  const Room room{.eye = {120, 170},
                  .floor_y = 272,
                  .walls = pale(paint::gamboge, 0.66),
                  .wood = paint::dark_wood};
  back_wall(c, room);
  // The opening begins at -5, beyond the sheet, so this side of the hall has no jamb on the left.
  opening(c, box({-5, 70}, {168, 272}), [&] {
    sky(c, paint::gamboge, 0.3, 220);
    mountain(c, {130, 110}, 170, 150, {.ink = 0.45, .top = paint::azurite});
    mountain(c, {40, 140}, 150, 140, {.ink = 0.7});
    railing(c, {-5, 272}, {170, 272}, 28, paint::dressed_stone);
  });
  flooring(c, room);
  rafters(c, room, 30);
  painted_beam(c, 36, 24, pale(paint::indigo, 0.15), paint::gold);
  fretwork(c, 0, 168, 60, paint::dark_wood);
  // This pillar, 17 wide about x = 174, covers the opening's right edge at 168 and so must come
  // after it.
  pillar(c, {174, 282}, 17, 222, paint::dark_wood);
  // The steps come first and give back the point on which the screen and throne stand; the screen
  // goes behind the throne and so before it.
  const Vec top = dais(c, room, {440, 326}, 340, 3, paint::dressed_stone);
  folding_screen(c, top - Vec{8, 12}, {210, 116}, 5, [&] {
    // These peaks are placed on the sheet and not from top. If the dais moves, the screen goes
    // with it, but its painting has to be moved by hand.
    mountain(c, {410, 160}, 180, 110, {.top = paint::azurite, .tint = 0.8});
    mountain(c, {330, 190}, 110, 80, {.tint = 0.8});
  });
  throne(c, top, 84, paint::dark_wood, paint::gamboge);
  streamer(c, {232, 62}, {32, 92}, pale(paint::malachite, 0.1), "泰山", paint::white);
  streamer(c, {308, 62}, {32, 80}, paint::white, "华山");
  // The middle flag is 44 wide against 32 for the other four, and it hangs on the same x as the
  // plaque and near the throne.
  streamer(c, {392, 62}, {44, 92}, paint::gamboge, "嵩山");
  streamer(c, {470, 62}, {32, 80}, pale(paint::cinnabar, 0.1), "衡山", paint::white);
  streamer(c, {534, 62}, {32, 92}, deep(paint::indigo, 0.4), "恒山", paint::white);
  plaque(c, "五岳盟主", {392, 36}, 20, paint::lacquer);
  incense_burner(c, {236, 342}, 56);
  // A near pillar, with its foot at 392, low on the sheet; it is painted after the dais and flags
  // because it stands in front of them.
  pillar(c, {578, 392}, 32, 400, paint::dark_wood);
  spear_rack(c, {72, 356}, 84, 150);
  dusk(c, paint::umber, 0.4, {{{90, 220}, 240}, {{390, 210}, 220}});
}

}  // namespace lanchuan::pack
