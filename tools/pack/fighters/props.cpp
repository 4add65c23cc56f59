// Weapons and other things to hold, each drawn from the grip towards the right.
#include "fighters/figure.hpp"

namespace lanchuan::pack::puppet {
namespace {

constexpr Rgb steel = rgb(0xD3DCE0), iron = rgb(0x3B3D42), wood = rgb(0x94602F);

// clang-format off
void paint_hilt(Canvas& c, double guard) {
  rod(c, {{-9, 0}, {5, 0}}, 2.6, paint::lacquer);
  // `guard` is half the width of the crossguard: 4.6 spans 9.2 across the blade.
  rod(c, curve({{7.5, -guard}, {6, 0}, {7.5, guard}}), 2.2, paint::gold);
  rod(c, {{-10, 0}}, 3.4, paint::gold);
}

// Draws along x with the grip at the origin, so the canvas must already be moved and turned.
// Points near the far end are set from `tip`, so a new length stretches the shaft or blade and
// leaves the hilt alone. Later shapes cover earlier ones, which is why hilts and bindings come
// last.
void paint_rigid_part(Canvas& c, Prop prop) {
  const double tip = length_of_prop(prop);
  switch (prop) {
    case Prop::none: return;
    case Prop::sword:
    case Prop::dagger:
      cut(c, {{6, -2}, {tip - 7, -1.6}, {tip, 0}, {tip - 7, 1.6}, {6, 2}}, steel, 0.7);
      fold(c, {{8, 0}, {tip - 5, 0}}, steel, 0.5);
      return paint_hilt(c, prop == Prop::sword ? 4.6 : 3);
    case Prop::greatsword:
      cut(c, {{6, -5}, {tip - 4, -5.6}, {tip, -2}, {tip, 2}, {tip - 4, 5.6}, {6, 5}}, iron);
      strand(c, {{9, 0}, {tip - 5, 0}}, 1.2, paint::grey_ink);
      return paint_hilt(c, 8);
    case Prop::hooked_sabre:
      // Just the hook at the back; the blade is the sabre's, painted over the root of the hook by
      // falling through.
      cut(c, curve({{tip - 14, -6}, {tip - 9, -14}, {tip - 19, -19}, {tip - 19, -19}, {tip - 4, -17}, {tip, -9}}), steel, 0.7);
      [[fallthrough]];
    case Prop::sabre:
      cut(c, curve({{6, -2}, {32, -2.4}, {tip - 14, -6}, {tip, -11}, {tip, -11}, {tip - 10, 1.6}, {34, 4}, {6, 2.4}}), steel, 0.7);
      fold(c, {{9, -0.4}, {34, -0.2}, {tip - 10, -4.6}}, steel, 0.7);
      return paint_hilt(c, 4.6);
    case Prop::staff:
      rod(c, {{-48, 0}, {tip, 0}}, 3.2, wood);
      for (const double end : {-48.0, tip - 8}) rod(c, {{end, 0}, {end + 8, 0}}, 3.8, paint::gold);
      return;
    case Prop::spear:
      rod(c, {{-44, 0}, {tip - 18, 0}}, 2.4, paint::umber);
      return cut(c, {{tip - 22, 0}, {tip - 15, -3.6}, {tip, 0}, {tip - 15, 3.6}}, steel, 0.7);
    case Prop::club:
      // Spikes grow towards the end, from 10.24 either side at x = 36 to 13.12 at x = 68. The body
      // painted next hides their middles, and the studs must follow it to be seen.
      for (double x = 36; x < tip; x += 8) {
        cut(c, {{x - 2.4, 0}, {x, -7 - x * 0.09}, {x + 2.4, 0}, {x, 7 + x * 0.09}}, steel, 0.6);
      }
      cut(c, blob({{-12, -2}, {20, -3}, {tip - 8, -8}, {tip, 0}, {tip - 8, 8}, {20, 3}, {-12, 2}}), paint::umber);
      for (double x = 40; x < tip; x += 8) rod(c, {{x, 0}}, 2, steel);
      return;
    case Prop::bench:
      // The legs splay about x = 36: with a tip of 74, the one at 10 ends at 4.8 and the one at 62
      // ends at 67.2. The seat then covers their tops.
      for (const double x : {10.0, tip - 12}) rod(c, {{x, 0}, {x + (x - 36) * 0.2, 24}}, 3.4, wood);
      rod(c, {{8, 14}, {tip - 10, 14}}, 2, wood);
      return cut(c, box({-6, -3}, {tip, 3}), wood);
    case Prop::crutch:
      rod(c, {{-26, 0}, {tip, 0}}, 2.8, iron);
      return rod(c, curve({{-29, -7}, {-26, 0}, {-29, 7}}), 3, iron);
    case Prop::whisk: return rod(c, {{-7, 0}, {tip, 0}}, 2.2, paint::lacquer);
    case Prop::shears:
      for (const double side : {-1, 1}) {
        // Each jaw is drawn about the pivot at x = 14, mirrored and turned the opposite way, so
        // the blade's end lies at tip - 14 here.
        const auto jaw = c.at({14, 0}, {1, side}, -11 * side);
        Path blade{{0, 2}, {6, -6}, {30, -7}, {tip - 14, 0}};
        // Walks back from the end to the pivot, adding a peak and a notch every 6: seven teeth,
        // from x = 48 to x = 12.
        for (double x = tip - 18; x > 6; x -= 6) blade = blade + Path{{x, -1}, {x - 3, 3}};
        cut(c, blade, steel, 0.7);
        rod(c, {{0, 0}, {-12, 1}}, 2.4, iron);
        rod(c, ellipse({-17, 2}, 6, 3.6), 1.6, iron);
      }
      return rod(c, {{15, 0}}, 3.6, paint::gold);
    case Prop::brush:
      rod(c, {{-48, 0}, {tip - 34, 0}}, 4.2, paint::ochre);
      cut(c, blob({{tip - 36, -4}, {tip - 24, -8}, {tip, 1}, {tip, 1}, {tip - 24, 8}, {tip - 36, 4}}), paint::white);
      c.fill(blob({{tip - 23, -7}, {tip, 1}, {tip, 1}, {tip - 23, 7.6}, {tip - 19, 0}}), paint::ink);
      return cut(c, box({tip - 42, -4}, {tip - 35, 4}), paint::lacquer, 0.6);
    case Prop::broom:
      rod(c, {{-40, 0}, {tip - 30, 0}}, 2.6, paint::ochre);
      cut(c, {{tip - 38, -3}, {tip - 2, -13}, {tip - 5, -6}, {tip + 1, -2}, {tip - 4, 3}, {tip, 12}, {tip - 38, 3}}, paint::gold, 0.6);
      // Six straws spread from the binding: the one that starts at y = -2 ends at -10.
      for (double y = -10; y <= 10; y += 4) fold(c, {{tip - 35, y * 0.2}, {tip + 2, y}}, paint::ochre, 0.8);
      return rod(c, {{tip - 34, -3}, {tip - 34, 3}}, 2, paint::lacquer);
    case Prop::censer:
      cut(c, blob({{3, -5}, {8, -8}, {14, -6}, {14, -6}, {14, 6}, {14, 6}, {8, 8}, {3, 5}}), paint::gold);
      rod(c, {{14.6, -7}, {14.6, 7}}, 1.6, paint::umber);
      rosette(c, {8.6, 0}, 3, paint::lacquer);
      // This smoke is a fixed curve in the censer's frame, so it turns with the hand and takes no
      // account of the air.
      return c.stroke(curve({{16, 0}, {23, -3}, {29, 4}, {34, 15}}), {.width = 6, .color = rgb(0x8A5CA0), .opacity = 0.5, .soft = 1});
    case Prop::needle: return rod(c, {{3, 0}, {tip, 0}}, 0.6, steel);
    case Prop::gourd:
      rod(c, {{8, 0}, {tip, 0}}, 2.2, paint::cinnabar);
      cut(c, ellipse({8, 0}, 3.8, 3.8), paint::gamboge, 0.7);
      return cut(c, ellipse({-1, 0}, 6.4, 6.4), paint::gamboge, 0.7);
  }
}

}  // namespace

// Measured from the grip to the tip, leaving out what sticks out behind. Of the props drawn above,
// the spear alone reaches the default, and a new prop without a case would silently get its 116.
double length_of_prop(Prop prop) {
  switch (prop) {
    case Prop::none: return 0;
    case Prop::censer: case Prop::gourd: return 15;
    case Prop::needle: return 20;
    case Prop::dagger: case Prop::whisk: return 32;
    case Prop::sabre: case Prop::hooked_sabre: case Prop::shears: return 66;
    case Prop::sword: case Prop::bench: case Prop::club: return 74;
    case Prop::greatsword: case Prop::crutch: return 86;
    case Prop::staff: case Prop::brush: case Prop::broom: return 98;
    default: return 116;
  }
}
// clang-format on

void paint_prop(Canvas& c, Prop prop, Vec grip, double degrees, const Air& air) {
  const double length = length_of_prop(prop);
  // `way` is a bearing on the page, not relative to the weapon: at 100 a tassel falls almost
  // straight down however the sword is held. The whisk adds its own angle, so its hair follows the
  // handle. A negative `at` lies behind the grip, as at the pommel.
  const auto hang = [&](double at, double way, double drop, const std::vector<double>& widths,
                        Rgb dye) {
    cut(c, widened(streamer(grip + heading(degrees) * at, way, drop, air, 60), widths), dye, 0.5);
  };
  if (prop == Prop::sword) hang(-11, 100, 22, {0.6, 0.6, 3.6, 2}, paint::cinnabar);
  if (prop == Prop::sabre) hang(-11, 100, 24, {2, 5, 6, 1}, paint::cinnabar);
  if (prop == Prop::needle) hang(4, 100, 50, {0.4, 0.4}, paint::cinnabar);
  if (prop == Prop::whisk) hang(length, degrees + 30, 62, {3, 6, 8, 7, 0.6}, paint::white);
  if (prop == Prop::spear) hang(length - 22, 110, 17, {3, 8, 7, 1}, paint::cinnabar);

  // A point that is driven into the ground stays out of sight.
  const double reach = length + 60;
  const auto in_the_open = [&](const auto& paint) {
    // The ground is y = 0 and up is negative. A sword of 74 gripped at -60 and held at 30 degrees
    // reaches -23 and needs no clip; at 90 it would reach 14 and is cut off at 2. The clip is set
    // before the canvas is turned, so its edge stays level.
    if (grip.y + std::abs(heading(degrees).y) * length < 0) return paint();
    const auto sky = c.clip(box(grip - Vec{reach, reach}, {grip.x + reach, 2}));
    paint();
  };
  in_the_open([&] {
    const auto held = c.at(grip, 1, degrees);
    paint_rigid_part(c, prop);
  });
}

}  // namespace lanchuan::pack::puppet
