/*
 * Paints rock, banks, ridges, water and weather from lines and clouded shading. mountain makes its
 * peaks with peak_line and gives each to rock_face, which weathers the line and passes it to
 * paint_rock; boulder goes to paint_rock with a body of its own. A Profile tells the shading of
 * ridges, rock and banks how far below the skyline a pixel lies. Skylines must run from left to
 * right, since widths and end fades are taken from their first and last points. All scattering
 * draws on c.chance in turn, so an added or moved draw changes what is painted after it.
 */
#include "parts/land.hpp"

#include <algorithm>

#include "parts/rock_line.hpp"

namespace lanchuan::pack {
namespace {

// The smallest y, as y grows downwards. The line must have at least one point.
Vec highest(const Path& line) { return std::ranges::min(line, {}, &Vec::y); }

// The far corner comes first, so that the outline carries on round from the line's right end
// instead of crossing itself.
Path down_to(const Path& skyline, double y) {
  return skyline + Path{{skyline.back().x, y}, {skyline.front().x, y}};
}

// The height of a skyline at every x, so that a pixel can tell how deep below it it lies.
class Profile {
 public:
  // Keeps one height for each unit of width, counted from the leftmost point so that no index is
  // negative. Where a line doubles back over a column, the highest point wins.
  explicit Profile(const Path& skyline) : left_(std::ranges::min(skyline, {}, &Vec::x).x) {
    for (const Vec point : subdivided(skyline, 0.5)) {
      const auto column = static_cast<std::size_t>(point.x - left_);
      // New columns start at 1e6, far below any drawing, so that the first point to land in one
      // replaces it.
      if (column >= heights_.size()) heights_.resize(column + 1, 1e6);
      heights_[column] = std::min(heights_[column], point.y);
    }
    // Smoothed, or every notch of the skyline would hang down as a stripe.
    for (int pass = 0; pass < 60; ++pass) {
      // Works in place, so each column already takes in its smoothed left neighbour. The first and
      // last columns are never changed, which keeps the ends of the line where they are.
      for (std::size_t i = 1; i + 1 < heights_.size(); ++i) {
        heights_[i] = (heights_[i - 1] + heights_[i] + heights_[i + 1]) / 3;
      }
    }
  }

  double depth(Vec at) const {
    // Stopping 1.001 short of the count keeps `column + 1` within the heights: with 100 columns x
    // ends at 98.999, and 98 and 99 are read. The line must therefore span at least two columns.
    // Points beyond either end take the height there.
    const double x = std::clamp(at.x - left_, 0.0, static_cast<double>(heights_.size()) - 1.001);
    const auto column = static_cast<std::size_t>(x);
    return at.y - std::lerp(heights_[column], heights_[column + 1], x - std::floor(x));
  }

 private:
  double left_;
  std::vector<double> heights_;
};

// Hemp-fibre strokes: they run down the slope and fan out from the summit.
void wrinkles(Canvas& c, const Path& skyline, Vec summit, double height, const Stone& stone,
              const std::function<double(Vec)>& strength) {
  const double width = skyline.back().x - skyline.front().x;
  // A skyline 220 long gets 13 folds, and even a very short one gets 3.
  const int folds = static_cast<int>(3 + length_of(skyline) / 22);
  for (int fold = 0; fold < folds; ++fold) {
    Vec start = along(skyline, c.chance.between(0.08, 0.92));
    start.y += c.chance.happens(0.5) ? 1 : c.chance.between(4, height * 0.35);
    // Runs from -1 on the left to 1 on the right, and is full at a third of the width from the
    // summit. It sets both the fan of the strokes and the side their shade falls on.
    const double lean = std::clamp((start.x - summit.x) / width * 3, -1.0, 1.0);
    // 90 degrees is straight down. With `craggy` at 0.5, a full lean to the right gives 90 - 38 =
    // 52 degrees before the chance is added; craggier rock keeps its strokes steeper.
    const double angle = 90 - lean * (46 - 16 * stone.craggy) + c.chance.around(0, 16);
    const double reach = c.chance.between(0.2, 0.5) * std::min(height, 150.0);
    // The first half is turned back towards the vertical, here from 52 to 77 degrees, so that a
    // crease drops first and then flares outwards.
    const Vec bend = heading(angle + lean * 25) * (reach * 0.5);
    const Path crease =
        weathered(c, {start, start + bend, start + heading(angle) * reach}, 1 + stone.craggy, 16);
    const double ink = stone.ink * strength(start + bend);
    // Shade and fibres are shifted to the side away from the summit.
    const double shade = lean < 0 ? -1 : 1;
    c.stroke(shifted(crease, {shade * 3, 2}), {.width = c.chance.between(6, 13),
                                               .color = deep(paint::indigo, 0.6),
                                               .opacity = 0.3 * ink,
                                               .taper = Taper::nail,
                                               .dry = 0.75,
                                               .rough = 0.8,
                                               .soft = 0.6});
    c.stroke(crease,
             {.width = 1.4, .opacity = 0.5 * ink, .taper = Taper::nail, .dry = 0.4, .rough = 0.8});
    for (int fibre = 1; fibre <= 3; ++fibre) {
      const double from = c.chance.between(0.05, 0.5);
      c.stroke(shifted(part_of(crease, from, from + 0.5),
                       {shade * fibre * c.chance.between(1.5, 3.2), 1.5 * fibre}),
               {.width = 0.9, .opacity = 0.26 * ink, .dry = 0.6, .rough = 0.8});
    }
  }
}

void moss(Canvas& c, const Path& skyline, const Stone& stone,
          const std::function<double(Vec)>& strength) {
  // A skyline of 300 with `moss` at 1 gets 20 clumps, and none grow at 0.
  const int clumps = static_cast<int>(length_of(skyline) / 15 * stone.moss);
  for (int clump = 0; clump < clumps; ++clump) {
    const double where = c.chance.between(0.1, 0.9);
    const Vec centre = along(skyline, where), way = along(skyline, where + 0.02) - centre;
    // Nothing grows on a sheer face.
    if (std::abs(way.y) > 1.6 * std::abs(way.x)) continue;
    // The count is a fraction that is used up by ones, so a draw of 2.3 makes three dots.
    for (double dots = c.chance.between(2, 8); dots > 0; --dots) {
      const Vec at = c.chance.around(centre + Vec{0, 1.5}, {6, 2.8});
      const double size = c.chance.between(0.9, 2.4) * (0.6 + 0.4 * stone.ink);
      c.stroke({at - Vec{size, 0.3}, at + Vec{size, 0}},
               {.width = size * 1.1,
                .color = deep(paint::malachite, 0.8),
                .opacity = c.chance.between(0.4, 0.95) * stone.ink * strength(at),
                .rough = 0.7});
    }
  }
}

// What all rock shares: it hides what is behind, then takes colour, shade, wrinkles, line and moss.
void paint_rock(Canvas& c, const Path& skyline, const Path& body, double foot_y, const Stone& stone,
                const std::function<double(Vec)>& strength) {
  const Vec summit = highest(skyline);
  const double height = foot_y - summit.y;
  const double width = skyline.back().x - skyline.front().x;
  const Profile profile(skyline);
  // A random place in the cloud field, so that no two rocks carry the same pattern.
  const Vec own = c.chance.somewhere();
  c.shade(body, Blend::cover, [&](Vec at) {
    const double depth = profile.depth(at);
    // Dividing by more towards the foot, up to 1.6 there, spreads the folds out from the summit
    // like a fan.
    const Vec slope{(at.x - summit.x) / (1 + 0.6 * (at.y - summit.y) / height), at.y};
    const double folds = clouds(own + Vec{slope.x / 20, slope.y / 60});
    const double cloud = clouds(own + at * (1.0 / 55));
    // Goes from the colour of the top to that of the foot. Below the summit both distances are
    // equal, so clouds aside a rock 170 high or more has turned after about 113.
    const double low =
        ease(0, 1, (0.5 * (at.y - summit.y) + depth) / std::min(height, 170.0) + 0.3 * cloud);
    // The strength is read a little above or below the pixel, as the cloud has it, which leaves an
    // uneven edge where the rock sinks into mist.
    const double solid = strength(at + Vec{0, cloud * height * 0.14});
    Rgb color = mix(stone.air, mix(stone.top, stone.foot, low),
                    stone.tint * (0.85 - 0.35 * low) * (1 + 0.4 * folds));
    // Wet ink, pooled under the skyline and on the side away from the light, with a dried edge.
    const double lee = ease(-0.15, 0.3, (at.x - summit.x) / width + 0.25 * folds);
    const double pooled =
        ease(0.12, 0.2, folds + 0.4 * cloud) * ease(0.9, 0.15, folds + 0.4 * cloud);
    const double shadow = 0.3 * ease(40, -8, depth + 18 * folds) + 0.16 * lee + 0.12 * pooled;
    const double rubbed = 1 + 0.3 * noise(own + Vec{at.x * 0.9, at.y * 0.45});
    color = mix(color, deep(paint::indigo, 0.72), shadow * rubbed * stone.ink);
    // The colour fades to air before the paint thins: at a strength of 0.5 it is half air but
    // still covers fully, so nothing behind shows through until it drops below that.
    return Pigment{mix(stone.air, color, solid), ease(0, 0.5, solid)};
  });
  {
    // Creases run outside the body and need the clip. The contour and moss sit astride the
    // skyline, so they wait until it has ended.
    const auto inside = c.clip(body);
    wrinkles(c, skyline, summit, height, stone, strength);
  }
  contour(c, skyline,
          {.width = 0.9 + 1.4 * stone.ink, .opacity = 0.8 * stone.ink, .dry = 0.48, .rough = 0.9},
          strength);
  moss(c, skyline, stone, strength);
}

// Each flank falls by turns in ledges and cliffs, and the one towards `open` reaches further.
Path peak_line(Canvas& c, Vec summit, double width, double height, double craggy, double open) {
  // `open` must be exactly -1 or 1, since it is compared with the side. The flank on that side
  // gets eight steps and 0.6 of the width, the other six steps and 0.4, so together they span the
  // full width.
  Path line{summit};
  for (const double side : {-1.0, 1.0}) {
    Path flank;
    Vec reached;
    const int steps = side == open ? 8 : 6;
    // Even steps are the flatter ledges and odd ones the cliffs, which lengthen with each step
    // down.
    for (int step = 0; step < steps; ++step) {
      const double slope =
          step % 2 ? c.chance.around(60 + 10 * craggy, 9) : c.chance.around(34 - 6 * craggy, 14);
      reached = reached + heading(slope) *
                              (c.chance.between(0.5, 1.2) * (step % 2 ? 1.3 + 0.25 * step : 0.75));
      flank.push_back(reached);
    }
    const double reach = width * (side == open ? 0.6 : 0.4);
    // The walk ends wherever chance took it, so it is stretched until its last point lies exactly
    // at the reach and the height. Both flanks then meet the same foot.
    for (Vec& point : flank)
      point = summit + Vec{side * point.x / reached.x * reach, point.y / reached.y * height};
    // The left flank was walked outwards from the summit and has to be reversed for the line to
    // run from left to right.
    line = side < 0 ? reversed(flank) + line : line + flank;
  }
  return line;
}

}  // namespace

void far_ridge(Canvas& c, const Path& skyline, const FarRidge& ridge) {
  const Path line = weathered(c, skyline, 6.5, 30);
  const Profile profile(line);
  const Vec own = c.chance.somewhere();
  const double top = highest(line).y, lowest = std::ranges::max(line, {}, &Vec::y).y;
  c.shade(down_to(line, lowest + ridge.depth), Blend::glaze, [&](Vec at) {
    const double cloud = clouds(own + Vec{at.x / 50, at.y / 40});
    const double folds = ease(0, 0.25, clouds(own + Vec{(at.x + 0.4 * at.y) / 22, at.y / 70}));
    // The larger of the depth below the line and the fall from the highest point, so hollows fade
    // sooner than peaks. With a depth of 60 and a lowest dip 40 under the top, 30 below the peak
    // gives 0.5, but 30 below the dip gives 70 / 70 = 1, where the colour is gone.
    const double sunk = std::max(profile.depth(at) / ridge.depth,
                                 (at.y - top) / (lowest - top + ridge.depth * 0.5));
    const double ends = ease(0, 30, std::min(at.x - line.front().x, line.back().x - at.x));
    return Pigment{ridge.color, ridge.opacity * ends * ease(1, 0, sunk + 0.2 * cloud * sunk) *
                                    (0.92 + 0.2 * cloud + 0.2 * folds)};
  });
}

void rock_face(Canvas& c, const Path& skyline, double foot_y, const Stone& stone) {
  const double height = foot_y - highest(skyline).y;
  // Rocks less than 110 high are roughened less, in proportion, or the notches would swallow them.
  const Path line =
      weathered(c, skyline, (1.5 + 2.2 * stone.craggy) * std::min(1.0, height / 110), 26);
  // The body goes on for 0.15 of the height below the foot, because the cloud in paint_rock can
  // carry colour about that far past the line where the strength ends.
  paint_rock(c, line, down_to(line, foot_y + height * 0.15), foot_y, stone, [&](Vec at) {
    const double ends = ease(0, 14, std::min(at.x - line.front().x, line.back().x - at.x));
    // The fade takes up the lowest 0.6 of the rock but never more than 110, so a rock 300 high is
    // solid down to 110 above its foot.
    return ends * ease(foot_y, foot_y - std::min(height * 0.6, 110.0), at.y);
  });
}

void mountain(Canvas& c, Vec summit, double width, double height, const Stone& stone) {
  const double foot_y = summit.y + height;
  double side = c.chance.happens(0.5) ? -1 : 1;
  rock_face(c, peak_line(c, summit, width, height, stone.craggy, side), foot_y, stone);
  // A height of 150 gives 3 spurs, and one below 37.5 gives a single one.
  const int spurs = static_cast<int>(1.5 + height / 75);
  for (int spur = 1; spur <= spurs; ++spur) {
    // Each spur starts lower than the one before, since chance takes off no more than half a
    // place. With three, the first lies 0.16 to 0.25 of the way down and the last at most 0.64.
    // Later ones are therefore the nearer and may cover the earlier.
    const double down = 0.06 + 0.58 * (spur - c.chance.between(0, 0.5)) / spurs;
    side = -side;
    const Vec top =
        summit + Vec{side * width * (0.04 + down * c.chance.between(0.08, 0.4)), height * down};
    // Capped so that the foot of a spur lies no more than 0.08 of the height below that of the
    // mountain.
    const double tall =
        std::min(height * c.chance.between(0.42, 0.62), foot_y - top.y + height * 0.08);
    // Laid before its spur, so that it veils the rock behind and sets the new one off from it.
    mist(c, top + Vec{0, tall * 0.3}, width * 0.8, tall * 0.7, 0.45, stone.air);
    rock_face(c, peak_line(c, top, width * c.chance.between(0.5, 0.8), tall, stone.craggy, side),
              top.y + tall, stone);
  }
}

void boulder(Canvas& c, Vec foot, double width, double height, const Stone& stone) {
  Path corners;
  for (const Vec share :
       {Vec{-0.5, 0}, {-0.46, -0.5}, {-0.24, -0.92}, {0.1, -0.98}, {0.36, -0.66}, {0.5, 0}}) {
    // The vertical scatter grows with the height of the corner, so the two at the base stay level
    // with the foot.
    const Vec off = c.chance.around(share, {0.07, share.y * 0.16});
    // Each corner goes in twice, to keep it sharp when the line is weathered.
    corners.insert(corners.end(), 2, foot + Vec{off.x * width, off.y * height});
  }
  const Path line = weathered(c, corners, std::min(2.5, height / 14), 15);
  c.wash(ellipse(foot, width * 0.62, 2 + height * 0.07), {.opacity = 0.25 * stone.ink, .soft = 3});
  const Path body = line + curve({line.back(), foot + Vec{0, height * 0.08}, line.front()});
  // The strength is 1 throughout, because a boulder stands on the ground and does not sink into
  // mist.
  paint_rock(c, line, body, foot.y, stone, [](Vec) { return 1.0; });
  {
    // Axe-cut strokes give it facets.
    const auto inside = c.clip(body);
    // The cuts start at 0.30, 0.43, 0.56 and 0.69 along the line and head for about 125, 103, 81
    // and 59 degrees, fanning from down-left to down-right.
    for (int cut = 0; cut < 4; ++cut) {
      const Vec from = along(line, 0.3 + 0.13 * cut) + Vec{0, height * c.chance.between(0.02, 0.3)};
      const Path facet =
          weathered(c, {from, from + heading(c.chance.around(125 - 22 * cut, 10)) * (height * 0.8)},
                    height / 22, 12);
      c.stroke(shifted(facet, {width * 0.05, 0}), {.width = width * 0.13,
                                                   .opacity = 0.35 * stone.ink,
                                                   .taper = Taper::nail,
                                                   .dry = 0.8,
                                                   .rough = 0.8});
      c.stroke(facet, {.width = 1.6,
                       .opacity = 0.6 * stone.ink,
                       .taper = Taper::nail,
                       .dry = 0.4,
                       .rough = 0.8});
    }
  }
  // Darkens the base last of all, over the facets, and has faded out at 0.7 of the height.
  c.wash(body, {.opacity = 0.4 * stone.ink,
                .cloud = {12, 12},
                .fade = Ramp{foot + Vec{width * 0.1, 4}, foot - Vec{0, height * 0.7}}});
}

void bank(Canvas& c, const Path& edge, double depth, const Stone& stone) {
  const Path line = weathered(c, edge, 1.6, 30);
  const Profile profile(line);
  const Vec own = c.chance.somewhere();
  // An end that lies on the sheet thins out to a spit; one beyond its edge keeps its full depth.
  const auto inland = [&](Vec at) {
    return std::min(line.front().x < 0 ? 1e6 : at.x - line.front().x,
                    line.back().x > c.size().x ? 1e6 : line.back().x - at.x);
  };
  const auto ends = [&](Vec at) { return ease(0, 30, inland(at)); };
  c.shade(line + reversed(shifted(line, {0, depth * 1.3})), Blend::cover, [&](Vec at) {
    const double streaks = clouds(own + Vec{at.x / 70, at.y / 9});
    // Near an open end the depth shrinks to 2 + 0.55 of the distance: 20 from the end it is 13,
    // and a depth of 40 is reached after about 69. The 0 keeps pixels outside the line from making
    // it negative.
    const double sunk =
        profile.depth(at) / std::min(depth, 2 + 0.55 * std::max(0.0, inland(at))) + 0.18 * streaks;
    const Rgb earth = mix(stone.top, stone.foot, ease(0, 0.5, sunk));
    const Rgb color =
        mix(stone.air, earth, 0.8 * stone.tint * ease(1.1, 0, sunk) * (1 + 0.5 * streaks));
    return Pigment{deep(color, stone.ink * (0.2 * ease(0.4, -0.1, sunk) +
                                            0.06 * ease(0.1, 0.3, streaks) * ease(1, 0.3, sunk))),
                   ends(at) * ease(1.05, 0.6, sunk)};
  });
  contour(c, line, {.width = 2, .opacity = 0.7 * stone.ink, .dry = 0.5, .rough = 0.8}, ends);
  for (double count = length_of(line) / 22; count > 0; --count) {
    const double from = c.chance.between(0.05, 0.8), sunk = c.chance.between(0.08, 0.6);
    // The same narrowing again, so that the strokes along the bank stay within the spit.
    const double here = std::min(depth, 0.55 * inland(along(line, from + 0.05)));
    c.stroke(shifted(part_of(line, from, from + c.chance.between(0.05, 0.16)), {0, sunk * here}),
             {.width = c.chance.between(0.8, 2.4),
              .opacity = 0.4 * (0.8 - sunk) * stone.ink,
              .dry = 0.6});
  }
  moss(c, line, stone, ends);
}

void mist(Canvas& c, Vec centre, double width, double height, double opacity, Rgb color) {
  const Vec own = c.chance.somewhere();
  // The ellipse reaches 0.7 of the width, which is 1.4 in the measure of `out`. The last ease ends
  // at the same 1.4, so the mist is gone before its outline could show.
  c.shade(ellipse(centre, width * 0.7, height * 0.7), Blend::cover, [&](Vec at) {
    const double out = Vec{(at.x - centre.x) / width, (at.y - centre.y) / height}.length() * 2;
    const double wisps = clouds(own + Vec{at.x / 110, at.y / 30});
    return Pigment{color, opacity * ease(1.1, 0.2, out + 0.4 * wisps) * ease(1.4, 1.1, out)};
  });
}

void sky(Canvas& c, Rgb color, double opacity, double down_to) {
  // The box starts 5 outside the sheet and runs 0.3 past the end of the fade, which keeps its
  // edges out of sight. Here `down_to` is the parameter and hides the function of that name.
  c.wash(box({-5, -5}, {c.size().x + 5, down_to * 1.3}),
         {.color = color,
          .opacity = opacity,
          .wobble = 0,
          .rim = 0,
          .mottle = 0.5,
          .cloud = {220, 60},
          .fade = Ramp{{0, -down_to * 0.2}, {0, down_to}}});
}

void water(Canvas& c, Vec top_left, Vec bottom_right, double opacity) {
  c.wash(
      box(top_left, bottom_right),
      {.color = paint::azurite, .opacity = opacity, .soft = 16, .mottle = 0.8, .cloud = {170, 13}});
  const Vec size = bottom_right - top_left;
  // One ripple for every 1500 square units: 20 on a stretch of 300 by 100. Those lower down count
  // as nearer and are longer and thicker.
  for (double count = size.x * size.y / 1500; count > 0; --count) {
    const double near = c.chance.between(0.1, 0.95);
    const Vec at = top_left + Vec{c.chance.between(0.05, 0.95) * size.x, near * size.y};
    const double half = c.chance.between(8, 22) * (0.5 + near);
    c.stroke(
        curve({at - Vec{half, 0}, at - Vec{half * 0.3, 1.2}, at + Vec{half * 0.4, 0.6},
               at + Vec{half, -0.4}}),
        {.width = 0.6 + 0.5 * near, .color = paint::indigo, .opacity = c.chance.between(0.2, 0.5)});
  }
}

void waterfall(Canvas& c, Vec lip, double width, double height) {
  // A thread's distance from the middle grows from 0.6 to 1.5 of `across`, so the edge of a fall
  // 20 wide goes from 6 out at the lip to about 15 at the foot.
  const auto thread = [&](double across) {
    return curve({lip + Vec{across * 0.6, std::abs(across) * 0.3},
                  lip + Vec{across * 0.9 + 1, height * 0.2}, lip + Vec{across * 1.5 + 2, height}});
  };
  // The dark sides go down first and a little further out, so that the white has something to
  // stand against.
  for (const double side : {-0.5, 0.5}) {
    c.stroke(thread(side * (width + 7)),
             {.width = 11, .opacity = 0.45, .dry = 0.4, .rough = 1, .soft = 1.5});
  }
  c.wash(thread(-width / 2) + reversed(thread(width / 2)),
         {.color = paint::white,
          .opacity = 1,
          .wobble = 1,
          .fade = Ramp{lip + Vec{0, height * 0.7}, lip + Vec{0, height}},
          .blend = Blend::cover});
  for (double count = width * 0.9; count > 0; --count) {
    const double from = c.chance.between(0, 0.5);
    c.stroke(part_of(thread(c.chance.around(0, width * 0.42)), from, from + 0.45),
             {.width = 0.7, .color = paint::indigo, .opacity = 0.4, .dry = 0.3});
  }
  // Comes last, to cover the foot, where the white has faded away over the last 0.3 of the height.
  mist(c, lip + Vec{0, height}, width * 9, height * 0.45, 1);
}

void birds(Canvas& c, Vec centre, int count, double size) {
  for (int i = 0; i < count; ++i) {
    // The birds string out along a slant, each 3.4 sizes further right and 0.9 higher than the
    // last, before chance scatters them.
    const Vec place = Vec{3.4, -0.9} * ((i - count / 2.0) * size);
    const auto here = c.at(c.chance.around(centre + place, {size, size * 1.6}),
                           size * c.chance.between(0.7, 1.1), c.chance.around(-8, 14));
    // Drawn once for each bird, so that its two wings match.
    const double lift = c.chance.between(0.2, 0.7);
    for (const double side : {-1.0, 1.0}) {
      c.stroke(curve({{0, 0}, {side * 0.45, -lift}, {side * 1.1, -lift * 0.9}}),
               {.width = 0.28, .opacity = 0.75, .taper = Taper::nail});
    }
  }
}

}  // namespace lanchuan::pack
