#include "backdrops/interiors/places.hpp"
#include "kit/lettering.hpp"
#include "parts/buildings.hpp"
#include "parts/land.hpp"
#include "parts/room.hpp"
#include "parts/trees.hpp"

namespace lanchuan::pack {

void paint_hall(Canvas& c) {
  room(c);
  for (const double x : {96.0, 434.0}) lattice(c, {x, 96}, {x + 70, 220}, 8);
  hanging_scroll(c, {300, 72}, {110, 118}, [](Canvas& paper) {
    const auto small = paper.at({0, 0}, 0.5);
    mountain(paper, {130, 50}, 200, 170, {.ink = 0.55, .tint = 0.35, .air = paint::plaster});
    pine(paper, {46, 232}, 100, 0.3);
  });
  for (const auto& [x, verse] : {std::pair{384.0, "拳打四方客"}, {216.0, "剑结天下交"}}) {
    hanging_scroll(c, {x, 72}, {20, 118}, [verse = verse](Canvas& paper) {
      write(paper, verse, {10, 59},
            {.size = 17, .hand = Hand::brush, .spacing = 5, .vertical = true}, paint::grey_ink);
    });
  }
  plaque(c, "以武会友", {300, 44}, 20);

  table(c, {300, 296}, 190, 56);
  vase(c, {372, 234}, 32);
  table(c, {300, 322}, 72, 48);
  for (const double side : {-1.0, 1.0}) {
    chair(c, {300 + side * 66, 324}, 84);
    chair(c, {300 + side * 196, 372}, 104);
    pillar(c, {300 + side * 268, 400}, 24, 410);
    lantern(c, {300 + side * 205, 0}, 26, 48);
  }
  gloom(c);
}

}  // namespace lanchuan::pack
