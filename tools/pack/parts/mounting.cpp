/*
 * Makes the frame and ground on which a picture is mounted, from outlines and the surfaces that
 * fill them. The outlines are open paths: a fill can take them as they are, but a stroke needs
 * closed() or it leaves out the left side. Most surfaces cover what lies below, so panel works
 * from the outside in.
 */
#include "parts/mounting.hpp"

#include <algorithm>

namespace lanchuan::pack {

// The arcs turn about centres one radius inside the box, and the straight sides are simply the
// joins between them. The box must measure at least two radii each way, or the centres cross.
Path rounded(const Box& box, double radius) {
  const auto [low, high] = box.inset(radius);
  return arc(low, radius, radius, 180, 270) + arc({high.x, low.y}, radius, radius, 270, 360) +
         arc(high, radius, radius, 0, 90) + arc({low.x, high.y}, radius, radius, 90, 180);
}

// Here the centres are the corners themselves and the arcs run backwards, so each bites a quarter
// circle out of the sheet.
Path notched(const Box& box, double radius) {
  const auto [low, high] = box;
  return arc(low, radius, radius, 90, 0) + arc({high.x, low.y}, radius, radius, 180, 90) +
         arc(high, radius, radius, 270, 180) + arc({low.x, high.y}, radius, radius, 360, 270);
}

void paper_sheet(Canvas& c, const Path& outline, Rgb color) {
  c.wash(outline, {.color = color,
                   .opacity = 1,
                   .wobble = 0,
                   .rim = 0.5,
                   .mottle = 0.22,
                   .cloud = {70, 50},
                   .blend = Blend::cover});
}

void silk(Canvas& c, const Box& area, Rgb color) {
  c.shade(box(area.low, area.high), Blend::cover, [&](Vec at) {
    const double weave = noise({at.x * 1.6, at.y * 0.08}) + noise({at.x * 0.08, at.y * 1.6});
    // The product equals half of cos(1.8x) + cos(1.8y), so it peaks on a square grid about 3.5
    // units apart, and the ease below keeps only the spots around the peaks.
    const double damask = std::cos((at.x + at.y) * 0.9) * std::cos((at.x - at.y) * 0.9);
    return Pigment{mix(color, paint::white, 0.07 + 0.04 * weave + 0.09 * ease(0.2, 0.6, damask)),
                   1};
  });
}

void lacquer(Canvas& c, const Path& outline, Rgb color) {
  const Vec own = c.chance.somewhere();
  c.shade(outline, Blend::cover, [&](Vec at) {
    // Stretched 24 times further along x than along y, so the clouds become a level grain.
    const double grain = clouds(own + Vec{at.x / 60, at.y / 2.5});
    return Pigment{deep(mix(color, paint::ochre, 0.1 + 0.1 * grain), 0.1), 1};
  });
  inlay(c, closed(outline), 0.6, deep(color, 0.7));
}

void inlay(Canvas& c, const Path& line, double width, Rgb color) {
  c.stroke(line, {.width = width,
                  .color = color,
                  .opacity = 0.92,
                  .taper = Taper::none,
                  .rough = 0.25,
                  .blend = Blend::cover});
}

void hollow(Canvas& c, const Path& outline) {
  // It removes what is already painted within the outline, so call it after the layers it should
  // pierce.
  c.wash(outline, {.opacity = 1, .wobble = 0, .rim = 0, .mottle = 0, .blend = Blend::erase});
}

// Call it before painting the object, which then hides all but the soft rim that shows most below.
void drop_shadow(Canvas& c, const Path& outline, double reach) {
  c.wash(shifted(outline, {0, reach * 0.3}),
         {.opacity = 0.45, .soft = reach * 0.8, .wobble = 0, .mottle = 0});
}

void corner_frets(Canvas& c, const Box& box, double size, Rgb color) {
  for (const Vec inwards : {Vec{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}) {
    const Vec corner{inwards.x > 0 ? box.low.x : box.high.x,
                     inwards.y > 0 ? box.low.y : box.high.y};
    // The signs of `inwards` mirror one fret into all four corners. The scale is size / 10, so a
    // width of 7 / size comes out as 0.7 at any size.
    const auto here = c.at(corner, inwards * (size / 10));
    inlay(
        c,
        {{10, 0}, {4.6, 0}, {4.6, 2.3}, {0, 2.3}, {0, 0}, {2.3, 0}, {2.3, 4.6}, {0, 4.6}, {0, 10}},
        7 / size, color);
  }
}

void cloud_curl(Canvas& c, Vec centre, double size, Rgb color, double opacity) {
  const auto here = c.at(centre, size / 40);
  const Brush brush{.width = 1.7, .color = color, .opacity = opacity, .blend = Blend::cover};
  for (const auto& [eye, radius] :
       {std::pair{Vec{-11, 2}, 6.0}, {Vec{-1, -4}, 7.5}, {Vec{9, 2}, 5.0}}) {
    Path spiral;
    for (double t = 0; t <= 1; t += 0.025)
      spiral.push_back(eye + heading(150 + 560 * t) * (radius * (1 - 0.8 * t)));
    c.stroke(spiral, brush);
  }
  c.stroke(curve({{-16, 7}, {-6, 10}, {8, 8.5}, {18, 9}, {27, 5}}), brush);
}

void panel(Canvas& c, const Box& box, double frame, double band) {
  lacquer(c, rounded(box, frame));
  // Half the inset with half the radius keeps the same corner centres, so this line runs parallel
  // to the outer edge.
  inlay(c, closed(rounded(box.inset(frame * 0.5), frame * 0.5)), 0.5);
  silk(c, box.inset(frame), pale(mix(paint::malachite, paint::indigo, 0.45), 0.42));
  // With a frame of 8 and a band of 10 the sheet starts 18 inside the box, and the silk shows as
  // the 10 between.
  const Box sheet = box.inset(frame + band);
  paper_sheet(c, notched(sheet, 3), mix(paint::paper, paint::white, 0.3));
  inlay(c, closed(notched(sheet, 3)), 0.6, paint::umber);
}

}  // namespace lanchuan::pack
