/*
 * Paints a seated figure in a space about 200 units high, with the foot at the origin and y
 * negative upwards; the caller's height only sets the scale. Bodies and cloth are mostly
 * symmetrical outlines, while finer details are drawn for one half and repeated with x mirrored.
 * Later shapes cover earlier ones, so the order of the calls is part of the drawing.
 */
#include "parts/buddha.hpp"

#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

// Takes the right half from top to bottom and walks back up its mirror image. Ends off the axis
// are joined straight across: a side starting at x = 9.5 gives a flat top 19 wide.
Path symmetrical(const Path& side) { return curve(side) + reversed(mirrored(curve(side))); }

void head(Canvas& c, Rgb body) {
  const Rgb hair = deep(mix(paint::indigo, body, 0.2), 0.3);
  const Brush line{.width = 1.1, .color = deep(paint::umber, 0.6)};
  form(c, ellipse({0, -193}, 9, 8), hair);
  form(c, ellipse({0, -175}, 19.5, 17), hair);
  for (int i = 0; i < 40; ++i)
    c.dab(c.chance.around({0, -183}, {13, 6}), 1.1, pale(hair, 0.3), 0.7, Blend::cover);
  for (const double x : {-18.5, 18.5}) form(c, ellipse({x, -161}, 3, 13), body, 0.6);
  // The face begins at -180, below the hair's top at -192, which leaves a band of hair showing
  // above it.
  form(c, symmetrical({{0, -180}, {12, -179}, {17, -170}, {16, -156}, {9, -147}, {0, -145}}),
       pale(body, 0.15), 0.7);
  for (const double side : {-1.0, 1.0}) {
    const auto half = c.at({0, 0}, {side, 1});
    c.stroke(curve({{14, -169}, {8, -172}, {3, -169}, {2, -163}}), line);
    c.stroke(curve({{4, -165.5}, {8.5, -164}, {13.5, -166}}), line);
  }
  c.stroke(curve({{-3.4, -159}, {0, -157.4}, {3.4, -159}}), line);
  c.stroke(curve({{-5, -153.8}, {0, -152.5}, {5, -153.8}}),
           {.width = 2, .color = mix(paint::cinnabar, body, 0.3)});
  c.dab({0, -173.5}, 1.2, paint::cinnabar);
}

void lotus(Canvas& c, Rgb color) {
  // Outermost pair first, so the inner petals overlap them and the middle one lies on top.
  for (const double out : {4.0, 3.0, 2.0, 1.0, 0.0}) {
    for (const double side : {-1.0, 1.0}) {
      const auto petal = c.at({side * out * 14, -out * 0.6}, 1, side * out * 9);
      form(c, blob({{-7, 0}, {-12, -14}, {0, -29}, {0, -29}, {12, -14}, {7, 0}}), color, 0.8);
      c.stroke({{0, -22}, {0, -3}}, {.width = 5, .color = paint::rouge, .opacity = 0.3});
    }
  }
}

}  // namespace

void seated_buddha(Canvas& c, Vec foot, double height, Rgb body, Rgb robe) {
  const auto here = c.at(foot, height / 200);

  form(c, symmetrical({{9, -141}, {30, -134}, {42, -120}, {49, -88}, {54, -62}, {48, -50}}), robe);
  form(c, symmetrical({{9.5, -152}, {10.5, -143}, {17, -136}, {13, -110}, {0, -94}}), body, 0.8);
  for (const double y : {-146.0, -142.0})
    c.stroke(arc({0, y}, 9, 4.5, 20, 160), {.width = 0.8, .opacity = 0.5});
  form(c, symmetrical({{0, -54}, {40, -60}, {66, -52}, {74, -35}, {58, -23}, {0, -21}}), robe);
  const Brush fold{.width = 1.4, .color = deep(robe, 0.7), .opacity = 0.7};
  for (const double side : {-1.0, 1.0}) {
    // The view stays mirrored while `half` lives, so it must be held in a variable to the end of
    // the loop body.
    const auto half = c.at({0, 0}, {side, 1});
    for (const double i : {0.0, 1.0, 2.0}) {
      c.stroke(curve({{22 + i * 6, -135 + i * 4}, {19 + i * 6, -106 + i * 7}, {-3, -86 + i * 8}}),
               fold);
      c.stroke(curve({{68 - i * 11, -46 - i * 3}, {52 - i * 12, -34 - i * 2}, {8, -28 - i * 4}}),
               fold);
    }
    // The sleeve, and the hand that lies in the lap.
    form(c, blob({{40, -92}, {52, -78}, {50, -56}, {22, -46}, {16, -60}, {34, -68}}), robe, 0.8);
    form(c, blob({{21, -60}, {8, -60}, {0, -65}, {4, -58}, {-6, -54}, {4, -49}, {21, -51}}), body,
         0.6);
  }
  head(c, body);
  // Last of all, since the middle petals rise to -29 and so hide the lower edge of the lap at -21.
  lotus(c, pale(body, 0.3));
}

}  // namespace lanchuan::pack
