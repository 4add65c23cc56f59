// What the interface is made of: paper, silk and lacquered wood, with gold lines and seal red.
// Each fills the box that it is given.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

struct Box {
  Vec low, high;  // top left, bottom right

  static Box around(Vec centre, Vec size) { return {centre - size * 0.5, centre + size * 0.5}; }
  Box inset(double by) const { return {low + Vec{by, by}, high - Vec{by, by}}; }
  Vec centre() const { return mix(low, high, 0.5); }
  Vec size() const { return high - low; }
};

Path rounded(const Box& box, double radius);
// With a quarter circle bitten out of each corner, as on a name tablet.
Path notched(const Box& box, double radius);

// Light enough for black text.
void paper_sheet(Canvas& c, const Path& outline, Rgb color = paint::paper);
void silk(Canvas& c, const Box& box, Rgb color = paint::silk);
void lacquer(Canvas& c, const Path& outline, Rgb color = paint::lacquer);
void inlay(Canvas& c, const Path& line, double width = 0.7, Rgb color = paint::gold);
// Cuts the paint out again, for a frame.
void hollow(Canvas& c, const Path& outline);
void drop_shadow(Canvas& c, const Path& outline, double reach = 2);

// A key-fret hook in each corner, `size` along either side.
void corner_frets(Canvas& c, const Box& box, double size, Rgb color = paint::cinnabar);
// A curl of lucky cloud, about `size` across, with its tail to the right.
void cloud_curl(Canvas& c, Vec centre, double size, Rgb color, double opacity = 0.5);

// Paper in a band of silk in a lacquered frame: the ground of every box and page.
void panel(Canvas& c, const Box& box, double frame = 3.5, double band = 4);

}  // namespace lanchuan::pack
