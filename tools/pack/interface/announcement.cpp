// The board on which the announcement's page is mounted.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/land.hpp"
#include "parts/mounting.hpp"
#include "parts/trees.hpp"
#include "script/01_data/resources/announcement_pictures.hpp"

namespace lanchuan::pack {
namespace {

// It keeps to the left and the foot, which the page leaves free.
void scenery(Canvas& c, const Box& sheet) {
  // Held until the function returns, so that nothing below paints over the panel's border.
  const auto inside = c.clip(box(sheet.low, sheet.high));
  far_ridge(c, {{0, 330}, {60, 285}, {130, 335}, {240, 400}, {330, 420}, {420, 440}, {600, 425}},
            {.opacity = 0.18});
  mountain(c, {150, 385}, 260, 90, {.ink = 0.5, .tint = 0.35});
  water(c, {200, 440}, {600, 480}, 0.12);
  bank(c, {{0, 440}, {70, 436}, {150, 452}, {230, 470}}, 30);
  bamboo(c, {34, 456}, 190, 0.06);
  bamboo(c, {62, 452}, 140, 0.16, 0.55);
  boulder(c, {84, 460}, 58, 34);
  birds(c, {330, 432}, 3);
}

void plaque(Canvas& c, Vec centre) {
  // Centred on {72, 122}, the tablet runs from 34 to 210 down the board, which puts the seal's
  // centre at 232.
  const Box tablet = Box::around(centre, {54, 176});
  drop_shadow(c, notched(tablet, 6));
  lacquer(c, notched(tablet, 6));
  inlay(c, closed(notched(tablet.inset(3), 6)), 0.8);
  write(c, "江湖公告", centre, {.size = 34, .hand = Hand::brush, .spacing = 4, .vertical = true},
        mix(paint::gamboge, paint::white, 0.55));
  seal(c, "澜川", {centre.x, tablet.high.y + 22}, 24);
}

// Laid down in order of depth: the scenery before the plaque and the page's mount, which may cover
// it, and the grain last, over everything.
void board(Canvas& c) {
  const Box all{{}, c.size()};
  c.ground(paint::lacquer);
  panel(c, all, 5, 6);
  scenery(c, all.inset(12));
  plaque(c, {72, 122});

  const auto [left, right, bottom, top] = announcement_page_edges;
  // The edges are measured from the centre of the board with y upwards, while the canvas counts
  // downwards, so top and bottom change sign.
  const Box page{all.centre() + Vec{left, -top}, all.centre() + Vec{right, -bottom}};
  // A negative inset grows the box, leaving a margin of 7 round the page.
  drop_shadow(c, rounded(page.inset(-7), 2));
  panel(c, page.inset(-7), 2.5, 3.5);
  for (const double y : {90.0, 220.0, 350.0}) cloud_curl(c, {560, y}, 34, paint::cinnabar, 0.35);
  c.grain();
}

}  // namespace

void add_announcement_pictures(Catalogue& catalogue) {
  // The scenery, plaque and clouds stand at fixed coordinates meant for this size; another size
  // would need them moved.
  catalogue.picture(picture::announcement_board, {600, 480}, board);
}

}  // namespace lanchuan::pack
