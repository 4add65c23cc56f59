/*
 * Paints the furniture of a street: the ground, flags, a stall, goods, a drum and people. Most
 * things lay their ground shadow in the caller's units, then enter a scaled canvas whose origin is
 * the foot and draw with fixed coordinates. These scopes nest, so a crate or pennant on the cart
 * shrinks along with the cart. Within each thing the far parts come first and the near ones cover
 * them.
 */
#include "parts/street.hpp"

#include "kit/lettering.hpp"
#include "parts/hangings.hpp"

namespace lanchuan::pack {
namespace {

void pole(Canvas& c, Vec from, Vec to, double width = 2) {
  c.stroke({from, to}, {.width = width,
                        .color = deep(paint::umber, 0.4),
                        .taper = Taper::none,
                        .dry = 0.2,
                        .blend = Blend::cover});
}

void spearhead(Canvas& c, Vec socket, double size) {
  c.stroke({socket, socket - Vec{0, size}}, {.width = size * 0.3, .color = paint::grey_ink});
  for (const double sway : {-0.25, 0.0, 0.25}) {
    c.stroke({socket, socket + Vec{sway, 0.7} * size},
             {.width = size * 0.22, .color = paint::cinnabar, .blend = Blend::cover});
  }
}

}  // namespace

void paving(Canvas& c, double top, Rgb color, double opacity) {
  const Vec size = c.size();
  // The fade ends 70 below the sheet, so that some colour is left at its lower edge.
  c.wash(box({-30, top}, size + Vec{30, 30}), {.color = color,
                                               .opacity = opacity,
                                               .soft = 10,
                                               .mottle = 0.9,
                                               .cloud = {130, 16},
                                               .fade = Ramp{{0, top}, {0, size.y + 70}}});
  // Suggests the paving with scattered groups of slabs instead of covering the ground. Both slab
  // sizes grow with `near`: halfway down a slab is 22 wide and 6 deep. The lean in `down` follows
  // the distance from the middle, so the joints fan out towards the viewer.
  for (int patch = 0; patch < 20; ++patch) {
    const double near = c.chance.between(0.1, 0.95);
    const Vec centre{c.chance.between(0, size.x), std::lerp(top, size.y, near)};
    const Vec across{12 + 20 * near, 0}, down{(centre.x - size.x / 2) * 0.02, 3 + 6 * near};
    for (const Vec cell : {Vec{0, 0}, {1.08, 0}, {0.5, 1.2}, {-0.6, 1.2}, {0.2, -1.2}}) {
      if (c.chance.happens(0.3)) continue;
      const Vec at = centre + across * cell.x + down * cell.y;
      const Path slab{at, at + down, at + down + across, at + across};
      c.wash(slab, {.opacity = c.chance.between(0.02, 0.07), .wobble = 1});
      // The outline often stops short of closing, which leaves the slabs looking worn.
      c.stroke(part_of(slab, 0, c.chance.between(0.7, 1)),
               {.width = 1, .opacity = 0.3, .dry = 0.5, .rough = 0.9});
    }
  }
}

void standard(Canvas& c, Vec foot, double height, std::string_view text, Rgb cloth, Rgb letters) {
  ground_shadow(c, foot, height * 0.16);
  const auto here = c.at(foot, height / 150);
  pole(c, {0, 0}, {0, -150}, 2.4);
  block(c, {{-6, 0}, {-4, -9}, {4, -9}, {6, 0}}, paint::dressed_stone);
  pole(c, {-4, -140}, {28, -143}, 1.6);
  // The length goes by bytes, not characters. Four Chinese characters in UTF-8 take 12 bytes and
  // give 18 + 64.8 = 82.8.
  const double length = 18 + 5.4 * static_cast<double>(text.size());
  streamer(c, {15, -139}, {19, length}, cloth, text, letters);
  spearhead(c, {0, -150}, 11);
}

void pennant(Canvas& c, Vec foot, double height, double size, Rgb cloth,
             std::string_view character) {
  const Vec top = foot - Vec{0, height};
  // Painted before the scope begins, so the pole keeps the caller's units; from then on the origin
  // is its top.
  pole(c, foot, top, 0.6 + size * 0.035);
  const auto here = c.at(top, size / 60);
  const Path upper = curve({{0, 4}, {20, 8}, {40, 24}, {58, 27}, {72, 40}});
  const Path lower = curve({{72, 40}, {52, 46}, {34, 46}, {16, 54}, {0, 52}});
  const Path edge = upper + lower;
  // The fringe goes on before the cloth, which then covers its roots. Up to 0.52 the path is the
  // upper edge and the tufts point up, after that down. The side along the pole is not part of the
  // path and gets none.
  for (double share = 0.02; share < 0.98; share += 0.045) {
    const Vec root = along(edge, share), out{7, share < 0.52 ? -4.0 : 6.0};
    c.stroke({root, root + out}, {.width = 6,
                                  .color = deep(paint::cinnabar, 0.1),
                                  .taper = Taper::tip,
                                  .blend = Blend::cover});
  }
  form(c, edge, cloth, 0.8);
  for (const double x : {32.0, 50.0})
    c.stroke(curve({{x, x / 2}, {x + 1, 34}, {x - 5, 47}}), {.width = 6, .opacity = 0.14});
  if (!character.empty()) write(c, character, {19, 31}, {.size = 27, .hand = Hand::brush});
  spearhead(c, {0, 0}, 12);
}

void market_stall(Canvas& c, Vec foot, double width, Rgb awning) {
  ground_shadow(c, foot, width * 1.2);
  const auto here = c.at(foot, width / 80);
  // These are the far poles. The keeper stands in front of them, and the counter painted next
  // hides his legs.
  for (const double x : {-26.0, 40.0}) pole(c, {x, -6}, {x, -72}, 1.5);
  passer_by(c, {10, -6}, 46, paint::umber);
  block(c, {{-36, -22}, {-27, -29}, {40, -29}, {32, -22}}, pale(paint::timber, 0.4));
  block(c, box({-34, -22}, {31, -6}), pale(awning, 0.25));
  for (const double x : {-36.0, 32.0}) pole(c, {x, 0}, {x, -60});
  double x = -21;
  for (const Rgb wares : {paint::cinnabar, paint::sap_green, paint::gamboge}) {
    // The pieces are heaped first, and the basket then covers the lower ones, so that they seem to
    // lie in it.
    for (int piece = 0; piece < 9; ++piece)
      form(c, ellipse(c.chance.around({x, -31}, {6, 2.5}), 2.4, 2.2), wares, 0.3);
    form(c, arc({x, -30}, 9.5, 7, 0, 180), paint::ochre, 0.6);
    x += 21;
  }
  const Path hem = curve({{-44, -60}, {-22, -55}, {14, -55}, {37, -60}});
  // The same shift by (12, -16) makes the awning's upper edge and the stripes below, so the
  // stripes run parallel to its ends.
  form(c, hem + reversed(shifted(hem, {12, -16})), awning, 0.8);
  for (const double share : {0.14, 0.38, 0.62, 0.86}) {
    const Vec at = along(hem, share);
    c.stroke({at, at + Vec{12, -16}}, {.width = 6,
                                       .color = paint::white,
                                       .opacity = 0.45,
                                       .taper = Taper::none,
                                       .dry = 0.4,
                                       .blend = Blend::cover});
  }
}

// The foot is the middle of the front's lower edge. The front is 40 by 24 in these units, and the
// side and top recede by (10, -6); the front goes on last to give clean near edges.
void crate(Canvas& c, Vec foot, double width, Rgb wood) {
  const auto here = c.at(foot, width / 40);
  block(c, {{20, 0}, {30, -6}, {30, -30}, {20, -24}}, deep(wood, 0.25));
  block(c, {{-20, -24}, {-10, -30}, {30, -30}, {20, -24}}, pale(wood, 0.25));
  block(c, box({-20, -24}, {20, 0}), wood);
  rule(c, {{-20, -17}, {20, -17}, {30, -23}});
  for (const double x : {-13.0, 13.0}) rule(c, {{x, 0}, {x, -24}, {x + 10, -30}}, 2.2, 0.55);
  form(c, ellipse({0, -16}, 3.2, 3.6), paint::gold, 0.5);
}

void loaded_cart(Canvas& c, Vec foot, double width) {
  ground_shadow(c, foot, width * 1.2);
  const auto here = c.at(foot, width / 100);
  const auto wheel = [&](Vec hub) {
    for (double angle = 8; angle < 360; angle += 30) pole(c, hub, hub + heading(angle) * 19, 1.3);
    c.stroke(closed(ellipse(hub, 20, 20)),
             {.width = 4, .color = paint::dark_wood, .taper = Taper::none, .blend = Blend::cover});
    rule(c, closed(ellipse(hub, 22, 22)));
    form(c, ellipse(hub, 4, 4), paint::timber);
  };
  // The far wheel is 12 to the right of the near one and 7 higher, in line with the cart's slant.
  // It comes first, so that the bed and the load hide its upper part.
  wheel({16, -28});
  pole(c, {-80, -33}, {0, -36}, 2.6);
  block(c, {{-44, -31}, {-33, -38}, {58, -38}, {47, -31}}, paint::timber);
  crate(c, {-18, -32}, 42, paint::red_timber);
  crate(c, {25, -32}, 40);
  // The crates below have front edges about 24 and 25 high and stand at -32, so a foot at -58
  // rests on their tops.
  crate(c, {4, -58}, 38, paint::dark_wood);
  pennant(c, {44, -58}, 54, 26, paint::gamboge);
  // The side board is painted after the crates and closes off their lower edges.
  block(c, box({-44, -32}, {47, -26}), paint::timber);
  pole(c, {-92, -26}, {-40, -29}, 3);
  pole(c, {-66, -28}, {-68, 0});
  // With the hub at -21 and an outer rim of 22, the near wheel just touches the ground.
  wheel({4, -21});
}

void war_drum(Canvas& c, Vec foot, double height) {
  ground_shadow(c, foot, height * 0.8);
  const auto here = c.at(foot, height / 60);
  for (const double side : {-1.0, 1.0}) pole(c, {side * 18, 0}, {-side * 12, -32}, 3.2);
  form(c, blob({{-6, -58}, {8, -60}, {20, -55}, {24, -41}, {20, -27}, {8, -22}, {-6, -24}}),
       paint::cinnabar);
  form(c, ellipse({-7, -41}, 12, 17), paint::silk);
  // Nine studs follow the curve of the drumhead, but 4 units to the right of it, so that they sit
  // on the barrel beside the skin.
  for (double angle = -75; angle < 80; angle += 19) {
    const Vec way = heading(angle);
    c.dab({-3 + way.x * 12, -41 + way.y * 17}, 0.9, paint::gamboge, 1, Blend::cover);
  }
  c.stroke(arc({-7, -41}, 4, 6, 0, 300), {.width = 2.4, .color = paint::cinnabar});
}

void passer_by(Canvas& c, Vec foot, double height, Rgb robe, bool load) {
  ground_shadow(c, foot, height * 0.45, 0.15);
  // A negative x scale mirrors the figure, so about half of the people face the other way. The
  // drawing is 40 units high.
  const auto here = c.at(foot, Vec{c.chance.happens(0.5) ? -1.0 : 1.0, 1} * (height / 40));
  for (const double x : {-2.5, 3.0})
    c.stroke({{x * 0.6, -6}, {x, -0.5}, {x + 2.5, 0}}, {.width = 1.8});
  form(c,
       blob({{0, -32},
             {4, -29},
             {4, -18},
             {6, -4},
             {6, -4},
             {-7, -3},
             {-7, -3},
             {-4, -18},
             {-4, -28}}),
       pale(robe, 0.3), 0.7);
  form(c, blob({{-2, -29}, {2, -27}, {8, -22}, {4, -15}, {-1, -20}}), pale(robe, 0.45), 0.6);
  form(c, ellipse({1.2, -34.5}, 2.7, 3.1), paint::skin, 0.4);
  // Without a load the head gets hair and a knot, and the figure is done. With one, a hat takes
  // their place, and a carrying pole with two baskets is added.
  if (!load) {
    c.stroke(arc({1, -34.6}, 2.4, 2.6, 130, 330), {.width = 2.4});
    c.dab({-0.4, -39}, 1.5);
    return;
  }
  form(c, {{-6, -35}, {1, -40}, {8, -35}}, paint::gold, 0.6);
  c.stroke(curve({{-18, -28}, {0, -31}, {18, -29}}), {.width = 1.3});
  for (const double x : {-16.0, 16.0}) {
    rule(c, {{x - 4, -13}, {x, -29}, {x + 4, -13}}, 0.5);
    form(c, arc({x, -13}, 5.5, 7, 0, 180), paint::ochre, 0.6);
  }
}

}  // namespace lanchuan::pack
