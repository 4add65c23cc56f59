// The stone stage on the mountain, under the flags of the five sword schools.
#include "backdrops/towns/places.hpp"
#include "kit/lettering.hpp"
#include "parts/furniture.hpp"
#include "parts/land.hpp"
#include "parts/light.hpp"
#include "parts/mounting.hpp"
#include "parts/oblique.hpp"
#include "parts/street.hpp"
#include "parts/trees.hpp"
#include "parts/wild_plants.hpp"

namespace lanchuan::pack {

void paint_contest_ground(Canvas& c) {
  sky(c, paint::azurite, 0.24, 220);
  far_ridge(c, {{-20, 150}, {90, 100}, {200, 150}, {330, 110}, {450, 150}, {620, 110}},
            {.opacity = 0.16});
  mountain(c, {70, 96}, 260, 210, {.ink = 0.55, .top = paint::ochre, .tint = 0.45});
  mountain(c, {548, 60}, 250, 250, {.ink = 0.6, .top = paint::azurite, .tint = 0.4, .craggy = 1.6});
  mist(c, {300, 262}, 860, 110, 1);
  paving(c, 286, paint::ochre, 0.26);
  far_trees(c, {{-10, 292}, {110, 286}}, 46, 0.45);
  far_trees(c, {{490, 286}, {610, 294}}, 46, 0.45);

  // One flag: the character on it, where its pole stands, the height of the pole and the colour of
  // the cloth.
  struct School {
    std::string_view mountain;
    Vec foot;
    double height;
    Rgb cloth;
  };
  static constexpr School schools[] = {
      {"泰", {128, 300}, 140, pale(paint::malachite, 0.25)},
      {"华", {196, 288}, 150, paint::white},
      {"嵩", {282, 276}, 100, paint::gamboge},
      {"衡", {364, 280}, 146, pale(paint::cinnabar, 0.3)},
      {"恒", {428, 292}, 134, pale(paint::azurite, 0.35)},
  };
  for (const School& school : schools)
    pennant(c, school.foot, school.height, 42, school.cloth, school.mountain);

  const Plot stage{{214, 368}, {310, -36}, {-134, -56}};
  // The floor is raised by 30, the same height that is given to the terrace and climbed by the
  // steps. The three must change together. The mat is the floor drawn in by 26.
  const Plot floor = stage.raised(30), mat = floor.grown(-26);
  terrace(c, stage, 30);
  block(c, {mat.at(0, 0), mat.at(1, 0), mat.at(1, 1), mat.at(0, 1)}, pale(paint::cinnabar, 0.32));
  {
    // Squeezes the height to 0.32 and turns by -3, so ring and character lie flat on the mat: a
    // circle of radius 56 becomes about 18 from centre to top. The braces end this before the
    // railings.
    const auto flat = c.at(mat.at(0.5, 0.5), Vec{1, 0.32}, -3);
    inlay(c, closed(ellipse({0, 0}, 56, 56)), 3, pale(paint::gamboge, 0.3));
    write(c, "武", {0, 0}, {.size = 78, .hand = Hand::brush}, pale(paint::gamboge, 0.3));
  }
  // Rails run along the back and both sides. The front, where the second share is 0, stays open
  // for the steps.
  railing(c, floor.at(0, 1), floor.at(1, 1), 17);
  railing(c, floor.at(1, 1), floor.at(1, 0), 17);
  railing(c, floor.at(0, 1), floor.at(0, 0), 17);
  {
    // Inside these braces positions are measured from the middle of the front edge and follow its
    // slope.
    const Slant on_front(c, stage.at(0.5, 0), stage.front);
    steps(c, {24, 22}, 100, {0, -30}, 88, 6);
  }
  war_drum(c, {548, 384}, 84);
  spear_rack(c, {70, 388}, 66, 100);
  tussocks(c, {300, 440}, {280, 24}, 9);
  dissolve(c);
}

}  // namespace lanchuan::pack
