// The pieces from which the shell of a room is put together. Lines that run into the picture meet
// at `eye`, so moving it aside or down changes the viewpoint.
#pragma once

#include "parts/ruled.hpp"

namespace lanchuan::pack {

enum class Flooring { flags, boards, earth };

struct Room {
  Vec eye{300, 160};
  double floor_y = 285;  // where the back wall meets the floor
  Rgb walls = mix(paint::paper, paint::silk, 0.35);
  Rgb floor = paint::dressed_stone;
  Rgb wood = paint::timber;
  Flooring flooring = Flooring::flags;

  // Where a point comes to lie when it is brought that many times nearer.
  Vec nearer(Vec point, double times) const { return mix(eye, point, times); }
};

void back_wall(Canvas& c, const Room& room);
void flooring(Canvas& c, const Room& room);
// It runs from the corner at `x` out of the picture.
void side_wall(Canvas& c, const Room& room, double x);
void rafters(Canvas& c, const Room& room, double down_to);
// A beam right across the sheet, patterned as a great hall's are.
void painted_beam(Canvas& c, double y, double thickness, Rgb color, Rgb pattern);
// The open fretwork that hangs under a beam between two posts.
void fretwork(Canvas& c, double left, double right, double y, Rgb wood);

// A door, window or hole, with what is seen through it painted on fresh paper.
void opening(Canvas& c, const Path& outline, const std::function<void()>& view);

// A box with that front, and whichever of its top and sides the eye sees. Its back is smaller by
// the share `depth`.
void solid(Canvas& c, const Room& room, Vec top_left, Vec bottom_right, double depth, Rgb color);
// Returns the middle of its top.
Vec dais(Canvas& c, const Room& room, Vec foot, double width, int tiers, Rgb color);
// It is unrolled towards the eye from `back`, the middle of its far edge.
void carpet(Canvas& c, const Room& room, Vec back, double width, double times, Rgb color);

// Undressed stones, each about `size` high, piled to fill the box.
void rubble_wall(Canvas& c, Vec top_left, Vec bottom_right, double size, Rgb color);
// Where the plaster has fallen from the bricks.
void bare_patch(Canvas& c, Vec centre, double width);
// An outline as if torn or broken off.
Path ragged(Canvas& c, const Path& outline, double by);

// Darkens the sheet's edges.
void gloom(Canvas& c, double opacity = 0.25, Rgb color = deep(paint::umber, 0.5));

// A stick, rope or rail in body colour, shaded along one side.
void rod(Canvas& c, const Path& line, double width, Rgb color = paint::dark_wood);

}  // namespace lanchuan::pack
