// What hangs in a room: curtains, streamers, scrolls, bunches, chains and cobwebs.
#pragma once

#include <string_view>

#include "parts/ruled.hpp"

namespace lanchuan::pack {

// It hangs between `corner` and `reach` further along, and is gathered back under the corner.
void curtain(Canvas& c, Vec corner, double reach, double height, Rgb color, double opacity = 1);
// Festoons of silk, with a knot between each two.
void swags(Canvas& c, Vec from, Vec to, int count, double sag, Rgb color);
// A long strip of cloth with a swallow's tail, lettered downwards. The letters' middle lies that
// share of the way down the cloth above the tail: lower than half way on a streamer whose top the
// status bar hides.
void streamer(Canvas& c, Vec top_centre, Vec size, Rgb color, std::string_view text = {},
              Rgb letters = paint::ink, double lettered_at = 0.5);

// Mounts a picture, which paints on its own paper from (0, 0) to `size`.
void hanging_scroll(Canvas& c, Vec top_centre, Vec size,
                    const std::function<void(Canvas&)>& picture);
void verse_scroll(Canvas& c, Vec top_centre, std::string_view verse);

// Herbs or peppers hung up to dry.
void bunch(Canvas& c, Vec hook, double length, Rgb color);
void hanging_chain(Canvas& c, const Path& line);
// It fills the quarter that lies clockwise from that direction.
void cobweb(Canvas& c, Vec corner, double radius, double from_degrees);
// A branch in flower along the line.
void blossom_spray(Canvas& c, const Path& line, Rgb color);

}  // namespace lanchuan::pack
