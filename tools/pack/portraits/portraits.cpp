// Puts a portrait together, from the ground forwards.
#include "families.hpp"
#include "portraits/sitter.hpp"

namespace lanchuan::pack {
namespace portraits {
namespace {

constexpr Vec size{83, 99};
// Lashes and single hairs are finer than a pixel, so the figure is painted larger and reduced.
constexpr double enlargement = 2;

void paint_figure(Canvas& c, const Sitter& s) {
  // A head with nothing on top of it can come closer.
  const bool low = s.grooming.hair == Hair::shaven || s.grooming.hair == Hair::fringe;
  const bool close = (low && s.headgear.hat == Hat::bare) || s.headgear.hat == Hat::nun;
  const auto placed = close       ? c.at({40.5, 41}, 1.16)
                      : s.woman() ? c.at({40, 46}, 1.14)
                                  : c.at({40.5, 44}, 1.07);
  const auto on_head = [&](std::initializer_list<void (*)(Canvas&, const Sitter&)> parts) {
    constexpr Vec pivot{2, 16};
    const auto tilted = c.at(pivot, {1 + 0.1 * s.head.breadth, 1}, 6 * s.head.tilt);
    const auto centred = c.at(pivot * -1);
    for (const auto part : parts) part(c, s);
  };
  paint_props_behind(c, s);
  on_head({paint_back_hair, paint_back_cloth});
  paint_body(c, s);
  paint_props_on_chest(c, s);
  on_head({paint_skin, paint_complexion, paint_features, paint_hair, paint_ear, paint_beard,
           paint_props_on_face, paint_loose_hair, paint_headgear});
}

void paint_portrait(Canvas& c, const Sitter& s) {
  c.chance = Chance(s.seed());
  paint_ground(c, s);
  Canvas figure(size * enlargement, s.seed());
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
