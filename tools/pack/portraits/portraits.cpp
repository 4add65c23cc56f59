// Puts a portrait together, from the ground forwards.
#include "families.hpp"
#include "portraits/fine_line.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack {
namespace portraits {
namespace {

constexpr Vec size{83, 99};
// Lashes and single hairs are finer than a pixel, so the figure is painted larger and reduced.
constexpr double enlargement = 2;

void paint_figure(Canvas& c, const Sitter& s) {
  const auto placed = c.at({40.5, s.woman() ? 45.0 : 43.5}, s.woman() ? 1.1 : 1.04);
  const auto on_head = [&](std::initializer_list<void (*)(Canvas&, const Sitter&)> parts) {
    constexpr Vec pivot{2, 16};
    const auto tilted = c.at(pivot, {1 + 0.1 * s.head.breadth, 1}, 6 * s.head.tilt);
    const auto centred = c.at(pivot * -1);
    for (const auto part : parts) part(c, s);
  };
  paint_props_behind(c, s);
  on_head({paint_back_hair});
  paint_body(c, s);
  paint_props_on_chest(c, s);
  on_head({paint_skin, paint_complexion, paint_features, paint_hair, paint_ear, paint_beard,
           paint_props_on_face, paint_loose_hair, paint_headgear});
}

void paint_portrait(Canvas& c, const Sitter& s) {
  paint_ground(c, s);
  Canvas figure(size * enlargement, static_cast<std::uint64_t>(s.id));
  {
    const auto enlarged = figure.at({}, enlargement);
    paint_figure(figure, s);
  }
  {
    const auto reduced = c.at({}, 1 / enlargement);
    c.paste(figure, {});
  }
  c.grain(0.7);
}

}  // namespace

void paint_ground(Canvas& c, const Sitter& s) {
  c.ground(pale(s.ground, 0.92));
  c.wash(box({-9, -9}, size + Vec{9, 9}),
         {.color = s.ground,
          .opacity = 0.3,
          .rim = 0,
          .mottle = 0.7,
          .cloud = {30, 22},
          .fade = Ramp{{c.chance.between(20, 60), -5}, {41, 105}}});
  if (s.woman() && s.head.age < 35) {
    // A spray of plum reaches in over the young women.
    const Path bough = curve({{-2, 40}, c.chance.around({6, 25}, {2, 3}), {9, 13}, {22, 2}});
    const auto distant = c.faint(0.6);
    c.stroke(bough, {.width = 1.8, .color = paint::umber, .taper = Taper::tip, .dry = 0.3});
    for (double t = 0.15; t < 1; t += 0.16) {
      blossom(c, c.chance.around(along(bough, t), {3.5, 2}), c.chance.between(1.4, 2.5),
              rgb(0xFBE6E0));
    }
  } else if (s.grooming.hair == Hair::shaven && s.dress.robe != Robe::open) {
    c.wash(ellipse({42, 38}, 34, 34),
           {.color = paint::white, .opacity = 0.45, .blend = Blend::cover});
  } else {
    for (const double top : {42.0, 58.0}) {
      Path ridge;
      for (double x = -10; x < 100; x += 13) ridge.push_back({x, c.chance.around(top, 13)});
      c.wash(curve(ridge) + Path{{95, 99}, {-10, 99}}, {.color = deep(s.ground, 0.2),
                                                        .opacity = 0.26,
                                                        .fade = Ramp{{0, top - 8}, {0, top + 26}}});
    }
  }
}

}  // namespace portraits

void add_portraits(Catalogue& catalogue) {
  using namespace portraits;
  for (const auto sitters : {women(), men()}) {
    for (const Sitter& sitter : sitters) {
      catalogue.picture(sitter.id, size, [&sitter](Canvas& c) { paint_portrait(c, sitter); });
    }
  }
}

}  // namespace lanchuan::pack
