// Small things that ask for a click, and the scroll of the start menu.
#include "parts/mounting.hpp"
#include "scene_effects/painters.hpp"

namespace lanchuan::pack::scenes {
namespace {

// Swings between -1 and 1, once in a loop.
double pulse(double time) { return heading(360 * time).y; }

void crossed_swords(Canvas& c, double spread, Rgb blade, Rgb hilt) {
  for (const double side : {-1, 1}) {
    // The two swords differ only in the sign of their turn; the one with side 1 lies on top.
    const auto here = c.at({}, 1, side * spread);
    const Path outline{{0, -16}, {2, -12}, {2, 6}, {-2, 6}, {-2, -12}};
    // The ink goes under the fill, so just its outer half shows and the thin blade keeps its
    // shape.
    c.stroke(closed(outline), loaded(1.5, paint::ink, Taper::none));
    c.fill(outline, blade);
    // Guard and grip are both done in ink before either is done in colour. Taken piece by piece,
    // the ink of the grip would cut across the coloured guard.
    for (const auto& [width, color] : {std::pair{3.2, paint::ink}, std::pair{1.7, hilt}}) {
      c.stroke({{-4, 6.5}, {4, 6.5}}, loaded(width, color, Taper::none));
      c.stroke({{0, 7}, {0, 13.5}}, loaded(width, color, Taper::none));
    }
  }
}

void roller(Canvas& c, double x, double radius) {
  lacquer(c, rounded(Box::around({x, 0}, {7, 190}), 2));
  for (const double y : {-93, 93}) {
    lacquer(c, rounded(Box::around({x, y}, {12, 7}), 3));
    inlay(c, {{x - 4, y * 0.945}, {x + 4, y * 0.945}}, 1.4);
  }
  const Box roll = Box::around({x, 0}, {2 * radius, 172});
  silk(c, roll, pale(paint::indigo, 0.2));
  c.shade(box(roll.low, roll.high), Blend::cover, [&](Vec at) {
    // Runs from -0.7 at the left edge to 1.3 at the right, with 0 at the brightest line. For a
    // radius of 9 that line lies 2.7 left of the middle. Light and shade both fade to nothing at
    // 0.4, so no seam shows between them.
    const double round = (at.x - x) / radius + 0.3;
    return std::abs(round) < 0.4 ? Pigment{paint::white, 0.3 * ease(0.4, 0, std::abs(round))}
                                 : Pigment{paint::ink, 0.6 * ease(0.4, 1.4, std::abs(round))};
  });
}

}  // namespace

void wait_arrow(Canvas& c, double time) {
  const auto bobbing = c.at({0, 1.6 * pulse(time)});
  const Path head{{-6, -5}, {0, -2.8}, {6, -5}, {0, 5.5}};
  c.stroke(closed(head), loaded(2.2, paint::white, Taper::none));
  c.fill(head, vivid::red);
  // Darkens the right half, from the notch to the point, as if the arrow were folded down the
  // middle.
  c.fill({head[1], head[2], head[3]}, deep(paint::cinnabar, 0.2));
}

void encounter(Canvas& c, double time) {
  const double ripple = 12 + 6 * time;
  {
    // The ring is gone at time 1, when it is widest, so its jump back to the small size is not
    // seen as the loop restarts.
    const auto fading = c.faint(1 - time * time);
    c.stroke(closed(ellipse({}, ripple, ripple)), loaded(1.6, vivid::orange, Taper::none));
  }
  pool(c, ellipse({}, 12, 12), vivid::gold);
  c.stroke(arc({}, 12, 12, -70, 280), loaded(2, paint::ink));
  crossed_swords(c, 42 + 6 * pulse(time), paint::white, paint::cinnabar);
}

void rare_encounter(Canvas& c, double time) {
  aura(c, {}, 19, vivid::red, 0.9 + 0.3 * pulse(time));
  for (int i = 0; i < 11; ++i) {
    const Vec way = heading(i * 360.0 / 11);
    // The offset of 0.37 for each flame keeps neighbours from rising together. Taking 2.5 off y
    // draws the tips upwards, as fire burns.
    const Vec tip = way * (16 + 2 * pulse(time + i * 0.37)) - Vec{0, 2.5};
    c.stroke({way * 9, tip}, loaded(7, vivid::red, Taper::tip));
    c.stroke({way * 9, mix(way * 9, tip, 0.7)}, loaded(2.6, vivid::gold, Taper::tip));
  }
  // Hides the roots of the flames, which begin at radius 9.
  pool(c, ellipse({}, 11, 11), deep(vivid::red, 0.85));
  // Twice the time still closes the loop; a factor that is not whole would make the swords jump at
  // its end.
  crossed_swords(c, 42 + 7 * pulse(2 * time), mix(paint::white, vivid::red, 0.15), vivid::gold);
}

void menu_scroll(Canvas& c, double time) {
  // Half the opened width, which nears 122, half of the sheet's 244.
  const double reach = 8 + 114 * rush(0, 1.08, time);
  const Box whole = Box::around({}, {244, 168});
  {
    // The sheet lies still at full size and the clip uncovers it from the middle. The braces end
    // the clip before the rollers, which would otherwise be cut at its edge.
    const auto unrolled = c.clip(box({-reach, -100}, {reach, 100}));
    drop_shadow(c, box(whole.low, whole.high), 3);
    silk(c, whole, pale(paint::indigo, 0.35));
    const Box page = Box::around({}, {218, 150});
    paper_sheet(c, box(page.low, page.high));
    inlay(c, closed(box(page.low, page.high)), 1.2);
    corner_frets(c, page.inset(3), 7);
  }
  // The rolls thin from about 9 to 6 as the silk leaves them.
  for (const double side : {-1, 1}) roller(c, side * reach, 9 - 3 * time);
}

}  // namespace lanchuan::pack::scenes
