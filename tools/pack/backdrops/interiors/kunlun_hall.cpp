// Kunlun's hall, one whole side of which stands open to the snows.
#include "backdrops/interiors/places.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/furniture.hpp"
#include "parts/hangings.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"
#include "parts/wares.hpp"
#include "parts/weather.hpp"

namespace lanchuan::pack {

void paint_kunlun_hall(Canvas& c) {
  // One blue serves the room's woodwork, the beam, the fretwork and both pillars, so a change here
  // recolours them together.
  const Rgb blue = pale(mix(paint::indigo, paint::grey_ink, 0.3), 0.15);
  const Room room{.eye = {430, 170},
                  .floor_y = 290,
                  .walls = pale(paint::azurite, 0.82),
                  .floor = pale(paint::indigo, 0.74),
                  .wood = blue};
  // Shared by the three peaks below, which differ just in place and size.
  const Stone snow{.ink = 0.7,
                   .top = paint::white,
                   .foot = paint::azurite,
                   .tint = 0.4,
                   .moss = 0,
                   .air = paint::white};
  back_wall(c, room);
  // The right side lies beyond x = 600, so the opening has no jamb there and runs off the sheet.
  opening(c, box({176, 40}, {606, 290}), [&] {
    sky(c, paint::azurite, 0.62, 330);
    mountain(c, {270, 130}, 240, 170, snow);
    mountain(c, {570, 120}, 200, 180, snow);
    // The tallest peak comes last of the three and stands in front of the others; the mist that
    // follows veils the feet, and the pine is nearer than the mist.
    mountain(c, {440, 76}, 290, 230, snow);
    mist(c, {390, 280}, 520, 90, 0.9, paint::white);
    pine(c, {560, 310}, 130, -0.4);
    flurry(c, {390, 165}, {215, 125}, 220, 2.2, paint::white);
  });
  flooring(c, room);
  railing(c, {180, 292}, {606, 292}, 36, paint::white);
  rafters(c, room, 22);
  painted_beam(c, 26, 20, blue, paint::white);
  fretwork(c, 184, 590, 46, blue);
  // Hung low enough, and lettered low enough, for its name to show below the status bar.
  hanging_scroll(c, {98, 96}, {70, 116}, [](Canvas& paper) {
    // The scroll hands over its own canvas, paper, with points counted from the scroll's corner: x
    // = 35 is the middle of a sheet 70 wide. Drawing on c here would use the room's coordinates
    // instead.
    write(paper, "昆仑", {35, 60}, {.size = 44, .hand = Hand::brush, .vertical = true});
    seal(paper, "山", {10, 107}, 9);
  });
  pillar(c, {178, 304}, 20, 258, blue);
  curtain(c, {188, 48}, 84, 250, paint::white, 0.7);
  // The dais returns the point where things stand on it. The chair, vase and spray are placed from
  // top, so they move along with the dais.
  const Vec top = dais(c, room, {84, 342}, 190, 2, pale(paint::dressed_stone, 0.4));
  chair(c, top - Vec{20, 0}, 92);
  vase(c, top + Vec{42, 0}, 48, paint::white);
  // The stem starts 47 above the vase's foot, just inside the mouth of a vase 48 high.
  blossom_spray(c, shifted({{0, 0}, {8, -22}, {30, -36}, {40, -62}}, top + Vec{42, -47}),
                paint::cinnabar);
  pillar(c, {582, 372}, 28, 380, blue);
  dusk(c, paint::indigo, 0.3, {{{400, 190}, 340}});
  // The fire bowl comes after the dusk, which would otherwise dull its fire.
  fire_bowl(c, {470, 352}, 54);
}

}  // namespace lanchuan::pack
