/*
 * Paints stoppered vessels, bowls and pills from a few points each. A vessel starts as half an
 * outline, from lip to foot, which side_of picks and symmetric doubles across the vertical axis.
 * The highlight and the stopper are placed from that same half, so they follow the shape.
 */
#include "icons/vessels.hpp"

#include "kit/lettering.hpp"
#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

Path side_of(Vessel shape) {
  switch (shape) {
    case Vessel::phial: return {{2.6, -10}, {2.2, -6}, {7.5, 0}, {8, 7}, {4.5, 14}};
    case Vessel::gourd: return {{2, -11}, {5, -7}, {2.8, -2}, {8.5, 4}, {8, 11}, {3, 14}};
    case Vessel::jar: return {{5.5, -9}, {5.5, -7}, {11.5, -2}, {10.5, 7}, {6.5, 14}};
    // The pot, and also any value without a case of its own.
    default: return {{7, -4}, {11.5, 0}, {12, 7}, {7.5, 13}};
  }
}

}  // namespace

void vessel(Canvas& c, Vessel shape, Rgb glaze, Rgb stopper, std::string_view label) {
  const Path side = side_of(shape);
  // The outline must begin at the lip, since the stopper is built on its first point: a phial's
  // {2.6, -10} puts the stopper's top at {0, -14.5}.
  const Vec lip = side.front();
  ground_shadow(c, {0, 14}, 20);
  form(c, symmetric(side), glaze, 0.7);
  line(c, shifted(mirrored(part_of(curve(side), 0.42, 0.75)), {2, 0}), 1.2, paint::white,
       Taper::both);
  form(c,
       symmetric(
           {lip + Vec{-lip.x, -4.5}, lip + Vec{0.6, -3.6}, lip + Vec{0, -1}, lip + Vec{1.8, 1.5}}),
       stopper, 0.5);
  if (label.empty()) return;
  c.fill({{0, -2}, {6.8, 5}, {0, 12}, {-6.8, 5}}, stopper);
  write(c, label, {0, 5}, {.size = 8}, paint::white);
}

void bowl(Canvas& c, Rgb glaze, Rgb contents) {
  ground_shadow(c, {0, 12.5}, 20);
  form(c, symmetric({{13.5, -1}, {11, 6}, {5.5, 10}, {5.5, 10}, {5.5, 12}}), glaze, 0.7);
  // The mouth is as wide as the profile's first point, 13.5 at height -1, so it closes the bowl.
  form(c, ellipse({0, -1}, 13.5, 4.6), glaze, 0.6);
  c.fill(ellipse({0, -0.6}, 11.5, 3.4), contents);
}

void pill(Canvas& c, Vec centre, double radius, Rgb color) {
  form(c, ellipse(centre, radius, radius), color, 0.55);
  c.dab(centre - Vec{0.35, 0.35} * radius, radius * 0.24, paint::white, 0.85, Blend::cover);
}

}  // namespace lanchuan::pack
