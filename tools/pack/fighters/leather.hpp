// The stuff that a shadow puppet is made of: dyed hide with an inked edge, pierced with ornament.
#pragma once

#include "fighters/motion.hpp"
#include "kit/canvas.hpp"

namespace lanchuan::pack::puppet {

// One piece. The light comes through its middle, and the dye lies deeper towards its edge and foot.
void cut(Canvas& c, const Path& outline, Rgb dye, double edge = 1);
// An even band of body colour, and a tapering line of it.
void band(Canvas& c, const Path& line, double width, Rgb color);
void strand(Canvas& c, const Path& line, double width, Rgb color, Taper taper = Taper::both);
void rod(Canvas& c, const Path& line, double width, Rgb color);
void fold(Canvas& c, const Path& line, Rgb dye, double width = 1);

// A band with a row of holes, and a pierced flower, as hides the pin of a joint.
void border(Canvas& c, const Path& line, double width, Rgb dye);
void rosette(Canvas& c, Vec at, double radius, Rgb color);

// The line of something light that sets out from its root in one direction and then hangs and
// flutters. `lag` puts it out of step with its neighbours.
Path streamer(Vec root, double degrees, double length, const Air& air, double lag = 0);
// An outline about the line, through these widths.
Path widened(const Path& line, const std::vector<double>& widths);
Path above_ground(Path path);

}  // namespace lanchuan::pack::puppet
