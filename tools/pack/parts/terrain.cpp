/*
 * Paints rock, ground, paths, water and snow peaks in passes laid one over another: broadly the
 * body first, then texture and outline. Rock, ground and skylines are roughened once by `chipped`,
 * and that one line then serves the later passes, so they agree on where the edge runs.
 * `rock_arch` and `plain` add corners beyond the sheet and hand over to `crag` and `flat_ground`,
 * while `brook` lays its ripples over a `trail`. The y axis grows downward, and irregularities are
 * drawn from `c.chance`.
 */
#include "parts/terrain.hpp"

#include "parts/rock_line.hpp"

namespace lanchuan::pack {
namespace {

// The upright box round a path. It starts inside out, so the first point sets both corners; an
// empty path leaves `low` above `high`.
struct Bounds {
  Vec low{1e6, 1e6}, high{-1e6, -1e6};

  explicit Bounds(const Path& path) {
    for (const Vec p : path) {
      low = {std::fmin(low.x, p.x), std::fmin(low.y, p.y)};
      high = {std::fmax(high.x, p.x), std::fmax(high.y, p.y)};
    }
  }
};

// Weathering that keeps the corners sharp.
Path chipped(Canvas& c, const Path& corners, double by) {
  // Three corners become six points here. The doubled point is what holds the angle when the line
  // is roughened.
  Path twice;
  for (const Vec corner : corners) twice.insert(twice.end(), 2, corner);
  return weathered(c, twice, by, 20);
}

void moss_dots(Canvas& c, Vec centre, double ink) {
  // The counter is a fraction, so the number of dots rounds up: a draw of 4.3 runs through 4.3,
  // 3.3, 2.3, 1.3 and 0.3, which makes five.
  for (double dots = c.chance.between(4, 10); dots > 0; --dots) {
    const Vec at = c.chance.around(centre, {8, 2.5}), half{c.chance.between(1, 2.4), 0.2};
    c.stroke({at - half, at + half}, {.width = half.x * 1.2,
                                      .color = deep(paint::malachite, c.chance.between(0.4, 0.9)),
                                      .opacity = 0.8 * ink,
                                      .rough = 0.7});
  }
}

// Its shoulder catches the light against the shadow behind, and its foot merges with the mass.
void slab(Canvas& c, Vec top, Vec size, const Crag& rock) {
  // Shares of the slab's size, measured from the middle of its top edge, from the left foot over
  // the shoulder to the right foot. For a slab of 46 by 90 the first one lies about 30 to the left
  // and 99 down. The outline stays open below, so no line is drawn across the foot.
  Path corners;
  for (const Vec share : {Vec{-0.66, 1.1},
                          {-0.54, 0.45},
                          {-0.4, 0.1},
                          {0.05, 0},
                          {0.42, 0.14},
                          {0.52, 0.55},
                          {0.64, 1.1}}) {
    // The jitter is applied to the share, before scaling, so large and small slabs are equally
    // irregular in proportion.
    const Vec off = c.chance.around(share, {0.11, 0.09});
    corners.push_back(top + Vec{off.x * size.x, off.y * size.y});
  }
  const Path line = chipped(c, corners, 2);
  const double thick = std::fmin(size.x, size.y), turn = c.chance.between(0, 0.3);
  // This broad dark stroke must come before the face. The face covers its inner half, and what
  // remains outside is the shadow behind the slab.
  c.stroke(line, {.width = thick * 0.42,
                  .color = rock.shade,
                  .opacity = 0.3 * rock.ink,
                  .dry = 0.35,
                  .rough = 0.9,
                  .soft = 1.5});
  // A place of its own in the noise, so that neighbouring slabs do not repeat one pattern.
  const Vec own = c.chance.somewhere();
  const Rgb lit = mix(rock.color, paint::paper, c.chance.between(0, 0.22));
  // `in` is the point in shares of the slab, and `lee` marks the side turned from the light,
  // beginning near `turn` with a narrow edge that slants right as it descends. Full lee at half
  // height, with no cloud and ink at 1, mixes in 0.2 + 0.08 + 0.03 = 0.31 of the shade. The
  // opacity gives out towards the foot, which lets the slab sink into the rock below.
  c.shade(line, Blend::cover, [&](Vec at) {
    const Vec in{(at.x - top.x) / size.x, (at.y - top.y) / size.y};
    const double cloud = clouds(own + Vec{at.x / 14, at.y / 30});
    const double lee = ease(turn, turn + 0.05, in.x + 0.2 * cloud - 0.12 * in.y);
    return Pigment{mix(lit, rock.shade, rock.ink * (0.2 * lee + 0.16 * in.y + 0.1 * cloud + 0.03)),
                   ease(1, 0.5, in.y + 0.15 * cloud)};
  });
  contour(c, line, {.width = 0.8 + rock.ink, .opacity = 0.8 * rock.ink, .dry = 0.45, .rough = 0.9},
          [&](Vec at) { return ease(1.25, 0.4, (at.y - top.y) / size.y); });
  // Cuts alternate between two broad, faint ones and two thin, darker ones. On a slab 46 across,
  // the broad ones are about 7.4 wide against 1.1.
  for (int cut = 0; cut < 4; ++cut) {
    const Vec from = c.chance.around(top + Vec{0, size.y * 0.3}, {size.x * 0.36, size.y * 0.16});
    const Vec way{c.chance.around(-0.08, 0.1) * size.x, c.chance.between(0.2, 0.45) * size.y};
    c.stroke({from, from + way}, {.width = cut % 2 ? 1.1 : thick * 0.16,
                                  .opacity = (cut % 2 ? 0.45 : 0.28) * rock.ink,
                                  .taper = Taper::nail,
                                  .dry = 0.75,
                                  .rough = 0.9});
  }
  // `corners[3]` is the point at the top of the slab, so the moss depends on the order of the
  // shares above.
  if (c.chance.happens(rock.moss)) moss_dots(c, corners[3], rock.ink);
}

// Whether a ray from the point crosses the outline an odd number of times.
bool encloses(const Path& corners, Vec point) {
  // Starting from the last corner brings in the closing edge, so the path need not be closed. It
  // must hold at least one corner.
  bool inside = false;
  Vec last = corners.back();
  for (const Vec next : corners) {
    // The two height tests differ only if the edge passes the point's height. That skips level
    // edges, so the divisor is never zero, and a corner exactly at that height is not counted
    // twice where one edge ends and the next begins.
    if ((next.y > point.y) != (last.y > point.y) &&
        point.x < mix(last, next, (point.y - last.y) / (next.y - last.y)).x)
      inside = !inside;
    last = next;
  }
  return inside;
}

}  // namespace

void crag(Canvas& c, const Path& corners, const Crag& rock) {
  const Path line = chipped(c, closed(corners), 3);
  const Bounds bounds(line);
  // A flat ground colour first, so that gaps between the slabs show rock and not the sheet.
  c.fill(line, mix(rock.color, rock.shade, 0.14 * rock.ink));
  {
    const auto inside = c.clip(line);
    // Rows go from top to bottom, so lower slabs cover the feet of those above. With slabs of 46
    // by 90 the rows lie 72 apart and the slabs are 63 to 144 tall, which makes most of them
    // overlap. Both sides of `rock.slab` must be above zero, because these loops step by them.
    for (double y = bounds.low.y; y < bounds.high.y; y += rock.slab.y * 0.8) {
      for (double x = bounds.low.x + c.chance.between(0, rock.slab.x * 0.6); x < bounds.high.x;
           x += rock.slab.x * c.chance.between(0.8, 1.6)) {
        const Vec top = c.chance.around({x, y}, {0, rock.slab.y * 0.4});
        const Vec size = rock.slab * c.chance.between(0.7, 1.6);
        // A slab counts if its top or its middle lies within the rock. One whose head pokes out is
        // therefore still painted, and the clip trims it.
        if (encloses(corners, top) || encloses(corners, top + Vec{0, size.y * 0.5}))
          slab(c, top, size, rock);
      }
    }
    // Over all the slabs: rubbed ink, wet pools of shade, and stains of lichen.
    const Vec own = c.chance.somewhere();
    // The sign of `cloud` chooses between shade and pale stain, and its size sets the strength.
    // Both fade to nothing at zero, so the two meet without a seam. A cloud of -0.5 with ink 1 and
    // `rubbed` at 0 gives shade at 0.225.
    c.shade(line, Blend::cover, [&](Vec at) {
      const double cloud = clouds(own + Vec{at.x / 64, at.y / 84});
      const double rubbed = noise(own + Vec{at.x * 1.1 + at.y * 0.3, at.y * 0.4});
      if (cloud < 0) return Pigment{rock.shade, -cloud * rock.ink * (0.45 + 0.4 * rubbed)};
      return Pigment{mix(rock.color, paint::paper, 0.6), cloud * (0.7 + 0.25 * rubbed)};
    });
    c.wash(line, {.color = paint::malachite,
                  .opacity = 0.42 * rock.moss,
                  .rim = 0,
                  .mottle = 1,
                  .cloud = {50, 36},
                  .fade = Ramp{bounds.low, {bounds.low.x, bounds.high.y}}});
    // The clip hides the outer half of this stroke, leaving a dark band about 7 wide inside the
    // edge. The contour further down waits until the clip has ended, so that it keeps its full
    // width.
    c.stroke(line, {.width = 14,
                    .color = rock.shade,
                    .opacity = 0.22 * rock.ink,
                    .taper = Taper::none,
                    .dry = 0.4,
                    .rough = 1,
                    .soft = 1.5});
  }
  contour(c, line,
          {.width = 1 + 1.7 * rock.ink, .opacity = 0.9 * rock.ink, .dry = 0.35, .rough = 0.9});
}

void rock_arch(Canvas& c, const Path& opening, const Crag& rock) {
  // The added corners climb the right side, cross above the sheet and come down the left, which
  // turns the opening into a notch in one large rock. They lie 15 beyond the sheet to keep the
  // outer outline out of sight. An opening given from right to left would make the outline cross
  // itself.
  const double right = c.size().x + 15;
  crag(c,
       opening + Path{{right, opening.back().y + 8},
                      {right, -15},
                      {-15, -15},
                      {-15, opening.front().y + 8}},
       rock);
}

void cave_mouth(Canvas& c, Vec foot, double width, double height) {
  Path corners;
  // Shares of width and height from the middle of the floor, with negative y upward. A mouth 200
  // wide reaches from 100 left to 104 right, before roughening.
  for (const Vec share : {Vec{-0.5, 0},
                          {-0.48, -0.45},
                          {-0.3, -0.82},
                          {0.02, -1},
                          {0.3, -0.8},
                          {0.44, -0.4},
                          {0.52, 0}})
    corners.push_back(foot + Vec{share.x * width, share.y * height});
  const Path line = chipped(c, corners, 2.5);
  // Drawn before the dark wash, which covers its inner half; the rest darkens the rock round the
  // mouth.
  c.stroke(line, {.width = width * 0.25, .opacity = 0.4, .dry = 0.5, .rough = 1, .soft = 1});
  c.wash(line, {.color = deep(paint::indigo, 0.88),
                .opacity = 1,
                .mottle = 0.1,
                .turns_to = deep(paint::indigo, 0.45),
                .turning = {foot - Vec{0, height * 0.5}, foot + Vec{0, height * 0.2}},
                .blend = Blend::cover});
}

void stalactites(Canvas& c, const Path& roof_line, double length, const Crag& rock) {
  // Dividing by the length of the roof line keeps the gaps at 8 to 30 units on any roof. On a line
  // of 300 that means steps of about 0.027 to 0.1. Longer drops are also thicker: one of 100 has a
  // `half` of 14.
  for (double t = 0; t < 1; t += c.chance.between(8, 30) / length_of(roof_line)) {
    const double drop = length * c.chance.between(0.35, 1), half = 3 + drop * 0.11;
    // `here` moves the origin to the roof line, so y is now the distance below it. The shape
    // starts 16 above, where its wash has faded out, and so grows from the roof without a joint.
    // The tip stands twice to stay pointed.
    const auto here = c.at(along(roof_line, t));
    const Path line = weathered(c,
                                {{-half * 1.6, -16},
                                 {-half * 0.6, drop * 0.25},
                                 {0, drop},
                                 {0, drop},
                                 {half * 0.55, drop * 0.3},
                                 {half * 1.6, -16}},
                                1.2, 9);
    c.wash(line, {.color = rock.color,
                  .opacity = 1,
                  .mottle = 0.1,
                  .fade = Ramp{{0, -4}, {0, -16}},
                  .turns_to = mix(rock.color, rock.shade, 0.65),
                  .turning = {{-half, 0}, {half, 0}},
                  .blend = Blend::cover});
    // Both ends are left off, so that the outline does not run up into the roof.
    c.stroke(part_of(line, 0.08, 0.92),
             {.width = 1.3, .opacity = 0.6 * rock.ink, .dry = 0.4, .rough = 0.8});
  }
}

void flat_ground(Canvas& c, const Path& outline, Rgb far, Rgb near, double ink) {
  const Path line = chipped(c, closed(outline), 1.6);
  const Bounds bounds(line);
  const Vec own = c.chance.somewhere();
  const double depth = bounds.high.y - bounds.low.y;
  c.shade(line, Blend::cover, [&](Vec at) {
    const double down = at.y - bounds.low.y;
    // The root packs the streaks closely far off and spreads them nearer by: they are about eight
    // times as broad 394 units down as at the top edge. Adding 6 keeps the slope finite there.
    const double streaks = clouds(own + Vec{at.x / 95, 1.5 * std::sqrt(down + 6)});
    // Rises sharply and falls off slowly, so a pool has one hard edge and one soft one.
    const double pooled = ease(0.1, 0.16, streaks) * ease(0.7, 0.15, streaks);
    const Rgb color = mix(far, near, ease(0, 0.7, down / depth + 0.3 * streaks));
    const double bare = ease(-0.5, 0.7, clouds(own + Vec{at.x / 170, at.y / 46}));
    return Pigment{mix(mix(color, pale(near, 0.5), 0.6 * bare), deep(far, 0.45), 0.13 * pooled), 1};
  });
  contour(c, line, {.width = 1.8, .opacity = 0.8 * ink, .dry = 0.5, .rough = 0.9});
  const auto inside = c.clip(line);
  // One stroke for every 3600 square units of the box: 600 by 240 gives 40. Those that land
  // outside the outline are clipped away. `nearness` sets both place and length, so nearer strokes
  // are longer.
  for (double count = (bounds.high.x - bounds.low.x) * depth / 3600; count > 0; --count) {
    const double nearness = c.chance.between(0, 1),
                 half = c.chance.between(10, 30) * (0.6 + nearness);
    const Vec at{c.chance.between(bounds.low.x, bounds.high.x), bounds.low.y + depth * nearness};
    c.stroke(curve({at - Vec{half, 0}, c.chance.around(at, {6, 2}),
                    c.chance.around(at + Vec{half, 0}, {0, 3})}),
             {.width = c.chance.between(0.8, 3),
              .color = deep(far, 0.6),
              .opacity = 0.4 * ink,
              .dry = 0.75,
              .rough = 0.8});
  }
}

void plain(Canvas& c, const Path& edge, Rgb far, Rgb near, double ink) {
  // The lower corners lie 10 below the sheet, which hides the bottom outline. They are added right
  // one first, because the edge ends on the right.
  const double bottom = c.size().y + 10;
  flat_ground(c, curve(edge) + Path{{edge.back().x, bottom}, {edge.front().x, bottom}}, far, near,
              ink);
}

void trail(Canvas& c, const Path& through, double far_width, double near_width, Rgb color) {
  const Path line = curve(through);
  Path left, right;
  // The limit is a little over 1 so that rounding in the sum cannot lose the last sample. `t` runs
  // from the far end to the near one, and its square holds the path narrow for longer: from 10 to
  // 90 wide, the middle is 30. The width is measured level, not across the path's direction.
  for (double t = 0; t < 1.01; t += 0.04) {
    const Vec half = Vec{0.5, 0} * std::lerp(far_width, near_width, t * t);
    left.push_back(along(line, t) - half);
    right.push_back(along(line, t) + half);
  }
  left = weathered(c, left, 1.5, 18);
  right = weathered(c, right, 1.5, 18);
  c.wash(left + reversed(right), {.color = color,
                                  .opacity = 0.85,
                                  .soft = 3,
                                  .wobble = 3,
                                  .mottle = 0.5,
                                  .cloud = {50, 6},
                                  .blend = Blend::cover});
  for (const Path* edge : {&left, &right}) {
    for (double t = 0.04; t < 1; t += c.chance.between(0.03, 0.09)) {
      const Vec at = along(*edge, t),
                half{c.chance.between(0.06, 0.2) * std::lerp(far_width, near_width, t * t) + 3, 0};
      // The middle point is raised, which makes a low hump on the edge of the path.
      c.stroke(curve({at - half, at - Vec{0, 1 + 2 * t}, at + half}), {.width = 1 + 1.5 * t,
                                                                       .color = deep(color, 0.8),
                                                                       .opacity = 0.5,
                                                                       .dry = 0.55,
                                                                       .rough = 0.9});
    }
  }
}

void brook(Canvas& c, const Path& through, double far_width, double near_width, Rgb color) {
  trail(c, through, far_width, near_width, color);
  const Path line = curve(through);
  for (double t = 0.03; t < 1; t += 0.012) {
    // Must stay the same rule as in `trail`, or the ripples would no longer fit the water. `curve`
    // is given the same points there, so the middle line agrees too.
    const double width = std::lerp(far_width, near_width, t * t);
    const Vec at = c.chance.around(along(line, t), {width * 0.3, 0}),
              half{width * c.chance.between(0.08, 0.2), 0};
    const bool glint = c.chance.happens(0.5);
    c.stroke(curve({at - half, at + Vec{0, 1 + t}, at + half}),
             {.width = 0.7 + t,
              .color = glint ? paint::white : paint::indigo,
              .opacity = glint ? 0.8 : 0.45,
              .blend = Blend::cover});
  }
  for (double t = 0.2; t < 1; t += 0.13) {
    // Half the width to either side puts the pebbles on a bank. `here` moves the origin there and
    // enlarges them as they come nearer, hence the centre of {0, 0}.
    const double half =
        std::lerp(far_width, near_width, t * t) * (c.chance.happens(0.5) ? 0.5 : -0.5);
    const auto here = c.at(along(line, t) + Vec{half, 0}, 0.5 + 1.3 * t);
    pebbles(c, {0, 0}, {8, 3}, 3);
  }
}

void pebbles(Canvas& c, Vec centre, Vec spread, int count, Rgb color) {
  for (int i = 0; i < count; ++i) {
    const Vec at = c.chance.around(centre, spread);
    const auto here = c.at(at, c.chance.between(0.4, 1.3));
    const Path top = curve(
        {{-6, 0}, c.chance.around({-3, -4}, {1, 1}), c.chance.around({3, -4}, {1.5, 1.5}), {6, 0}});
    // The shadow goes first and reaches further right than left, so it shows beyond the stone. The
    // stone's own line is open along its base.
    c.stroke({{-8, 0.5}, {11, 0.5}}, {.width = 2.6, .opacity = 0.3, .soft = 0.6});
    c.fill(top, color);
    c.stroke(top, {.width = 1.3, .opacity = 0.65, .dry = 0.3, .rough = 0.8});
  }
}

void snow_peak(Canvas& c, const Path& skyline, double foot_y, double ink, Rgb snow) {
  const Path line = chipped(c, skyline, 3.5);
  const Path body = line + Path{{line.back().x, foot_y}, {line.front().x, foot_y}};
  c.wash(body, {.color = snow,
                .opacity = 1,
                .rim = 0,
                .mottle = 0,
                .fade = Ramp{{0, foot_y - 25}, {0, foot_y}},
                .blend = Blend::cover});
  {
    const auto inside = c.clip(body);
    // A spine runs down from every summit. Its lee lies in blue shadow, where black rock shows.
    for (std::size_t i = 1; i + 1 < skyline.size(); ++i) {
      const Vec top = skyline[i], saddle = skyline[i + 1];
      // Y grows downward, so this passes over points lower than the next one. A point partway down
      // a slope to the right still gets a spine. The first and last points never do.
      if (top.y > saddle.y) continue;
      const double drop = foot_y - top.y;
      Path zigzag{top - Vec{0, 4}};
      // Legs swing left, then further right, and the fifth reaches the foot. With a drop of 200,
      // the first ends 4 to 22 left and 40 down, the second 6.4 to 35.2 right and 80 down.
      for (int leg = 1; leg <= 5; ++leg)
        zigzag.push_back(top + Vec{c.chance.between(0.02, 0.11) * (leg % 2 ? -1 : 1.6), leg / 5.0} *
                                   drop);
      const Path spine = chipped(c, zigzag, 2.5);
      // Down the spine and back up past the saddle to above the skyline. The clip trims whatever
      // stands over the mountain's edge.
      c.wash(
          spine + chipped(c,
                          {saddle + Vec{30, drop * 0.6}, saddle + Vec{4, 0}, {saddle.x, top.y - 8}},
                          3),
          {.color = mix(paint::indigo, paint::azurite, 0.4),
           .opacity = 0.45 * ink,
           .mottle = 0.6,
           .cloud = {12, 26},
           .fade = Ramp{top, top + Vec{0, drop * 0.9}}});
      // One rock for every 5 units of drop, more of them on the shadowed right. They stray further
      // from the spine lower down, and slant away from it. `down` stays at 0.6 or less, which
      // keeps the opacity below above zero.
      for (double count = drop / 5; count > 0; --count) {
        const double down = c.chance.between(0.02, 0.6), side = c.chance.happens(0.65) ? 1 : -1;
        const Vec from = along(spine, down) + Vec{side * c.chance.between(0, 0.5) * down * drop, 0};
        c.stroke(weathered(c,
                           {from, from + heading(90 - side * c.chance.between(20, 45)) *
                                             c.chance.between(8, 26)},
                           1.5, 8),
                 {.width = c.chance.between(1, 4.5),
                  .color = deep(paint::indigo, 0.6),
                  .opacity = ink * (0.75 - down),
                  .taper = Taper::nail,
                  .dry = 0.55,
                  .rough = 1});
      }
    }
  }
  contour(c, line,
          {.width = 1.4,
           .color = deep(paint::indigo, 0.6),
           .opacity = 0.6 * ink,
           .dry = 0.5,
           .rough = 0.9},
          [&](Vec at) { return ease(foot_y, foot_y - 50, at.y); });
}

void breakers(Canvas& c, double horizon_y, double near_y, Rgb color) {
  c.wash(box({-10, horizon_y}, c.size() + Vec{10, 10}), {.color = pale(color, 0.4),
                                                         .opacity = 1,
                                                         .mottle = 0.15,
                                                         .cloud = {150, 8},
                                                         .blend = Blend::cover});
  // `size` is set in the body and used by the step, so rows lie 0.15 of their own size apart:
  // about 2.6 at the horizon and 10.7 a hundred units below it. Going from far to near lets the
  // closer swell cover the one behind.
  for (double y = horizon_y + 3, size = 0; y < near_y; y += size * 0.15) {
    size = 16 + (y - horizon_y) * 0.55;
    // Starts up to one wave off the left edge and runs one past the right, so that the rows do not
    // stop short of the sheet's sides.
    for (double x = -c.chance.between(0, size); x < c.size().x + size;
         x += size * c.chance.between(0.9, 1.7)) {
      const auto here = c.at(c.chance.around({x, y}, {0, size * 0.07}), size / 60);
      const Path crest =
          curve({{-42, 5}, {-20, 0}, {-3, -c.chance.between(6, 10)}, {8, -6}, {20, 1}, {38, 5}});
      c.wash(crest + Path{{0, 13}},
             {.color = color, .opacity = 0.55, .fade = Ramp{{0, -8}, {0, 9}}});
      // Lower lines are shorter and fainter: the first covers 0.03 to 0.94 of the crest at opacity
      // 0.56, the last 0.15 to 0.7 at 0.2.
      for (const double down : {1.5, 4.5, 7.5})
        c.stroke(shifted(part_of(crest, down * 0.02, 1 - down * 0.04), {0, down}),
                 {.width = 0.8, .color = paint::indigo, .opacity = 0.65 - down * 0.06});
      c.stroke(
          part_of(crest, 0.2, 0.8),
          {.width = 2.6, .color = paint::white, .dry = 0.4, .rough = 1, .blend = Blend::cover});
    }
  }
}

}  // namespace lanchuan::pack
