// The body of the robe, its skirt, and the sashes, capes and ribbons that trail from it.
#include <algorithm>

#include "fighters/figure.hpp"

namespace lanchuan::pack::puppet {
namespace {

// Above the hip, in the frame that leans with the torso.
constexpr double waist = -11;

double half_waist(const Look& look) { return 9.5 * look.build.girth; }

// Cloth spread between the legs like a fan: `share` runs from its front edge to its back.
struct Fan {
  // Both edges run from the waist to the hem, so one value of `down`, from 0 to 1, finds matching
  // points on them.
  Path front, back;
  Vec hip;
  double phase;

  Vec at(double share, double down) const {
    const Vec a = along(front, down) - hip, b = along(back, down) - hip;
    // Turning the bearing keeps the hem from sagging between spread legs: for edge points 60 from
    // the hip at 30 and 150 degrees, a straight mix comes within 30 of the hip midway, while this
    // stays at 60. The rounding sets in below 0.3 of the way down and makes up 60 per cent from
    // 0.9.
    const Vec round = heading(std::lerp(angle_of(a), angle_of(b), share)) *
                      std::lerp(a.length(), b.length(), share);
    Vec point = hip + mix(mix(a, b, share), round, 0.6 * ease(0.3, 0.9, down));
    // The ripple dies out towards both edges, so the cloth still meets the paths in `front` and
    // `back`, and it is 0 at the waist.
    point.y += 1.8 * down * heading(phase + 800 * share).y * ease(0.5, 0.3, std::abs(share - 0.5));
    return {point.x, std::min(point.y, -1.5)};
  }
  Path row(double down, double from = 0, double to = 1) const {
    Path line;
    for (int i = 0; i <= 16; ++i) line.push_back(at(std::lerp(from, to, i / 16.0), down));
    return line;
  }
  Path rib(double share, double from = 0, double to = 1) const {
    Path line;
    for (int i = 0; i <= 10; ++i) line.push_back(at(share, std::lerp(from, to, i / 10.0)));
    return line;
  }
  // Goes down one rib, along the hem and up the other rib, so the points trace a closed outline.
  Path panel(double from, double to, double down = 1) const {
    return rib(from, 0, down) + row(down, from, to) + rib(to, down, 0);
  }
};

// Leads the front edge over the leg that is furthest ahead and the back edge behind the one
// furthest back, then cuts both to the length of the skirt.
Fan skirt_of(const Figure& f) {
  const Skeleton& s = f.bones;
  const Look& look = f.look;
  const double clear = 5 + 5.5 * look.build.girth;
  const auto bearing = [&](Vec point) { return angle_of(point - s.hip); };
  // A smaller bearing is further ahead, as 0 points forward and 180 behind.
  const Limb& leading =
      bearing(s.front_leg.joint) < bearing(s.back_leg.joint) ? s.front_leg : s.back_leg;
  // The back foot counts as well as the knees, so that a shin thrown out behind stays covered.
  const double rear =
      std::max({bearing(s.front_leg.joint), bearing(s.back_leg.joint), bearing(s.back_leg.end)});
  // Slightly older air than the present, so the skirt lags behind the body.
  const Vec gust = f.air.body[2] * 0.4 + Vec{0.05 * heading(f.air.phase).y, 0};

  const Vec thigh_way = unit(leading.joint - s.hip);
  // For a thigh that points down, across() points behind; subtracting it puts the cloth ahead of
  // the knee, and adding it below puts the seat behind the hip.
  const Vec knee = leading.joint - across(thigh_way) * clear + thigh_way * 3;
  const Vec falls = unit(unit(leading.end - leading.joint) + Vec{0.38, 0.7} + gust * 0.15);
  const Vec front_root = s.on_torso({half_waist(look) + look.build.belly, waist});
  const Path front =
      curve({front_root, mix(front_root, knee, 0.6), knee, knee + falls * 25, knee + falls * 60});

  const Vec trails = heading(rear);
  const Vec seat = s.hip + trails * 10 + across(trails) * (clear + 2);
  const Vec calf =
      s.hip + trails * 40 + across(trails) * (clear + 3) + Vec{std::min(gust.x, 0.1) * 8, 0};
  // Over a knee that is turned out the cloth drops, where along a straight leg it streams on.
  const double drop =
      ease(10, 50, rear - angle_of(s.back_leg.end - s.back_leg.joint)) * ease(95, 115, rear);
  // Air can fling the back edge behind freely, but pushes it ahead by 0.15 at most.
  const Vec flies =
      unit(trails + Vec{-0.25, 0.1 + 2.2 * drop} + Vec{std::min(gust.x, 0.15), gust.y});
  const Path back = curve(
      {s.on_torso({-half_waist(look), waist}), seat, calf, calf + flies * 20, calf + flies * 60});

  const auto hemmed = [&](const Path& edge) {
    // Measured along the cloth, not straight down: a skirt of 50 keeps 60 of each edge, so a bent
    // leg lifts the hem.
    return part_of(edge, 0, (look.dress.skirt + 10) / length_of(edge));
  };
  return {hemmed(front), hemmed(back), s.hip, f.air.phase};
}

// Strokes here run past the edges of the cloth and rely on the caller's clip to trim them.
void decorate_skirt(Canvas& c, const Look& look, const Fan& fan) {
  const Dress& dress = look.dress;
  if (look.has(cassock | armour)) {
    const Rgb seam = look.has(armour) ? deep(dress.robe, 0.6) : paint::gamboge;
    for (const double share : {0.2, 0.4, 0.6, 0.8}) {
      band(c, fan.rib(share), 0.9, seam);
      band(c, fan.row(share), 0.9, seam);
    }
  } else {
    for (const double share : {0.2, 0.42, 0.62, 0.82}) {
      // Drawn from the hem upwards, so that the taper thins it out near the waist.
      c.stroke(fan.rib(share + 0.04, 1, 0.15), {.width = 6,
                                                .color = mix(dress.robe, paint::indigo, 0.5),
                                                .opacity = 0.22,
                                                .taper = Taper::tip});
      fold(c, fan.rib(share, 0.14, 0.98), dress.robe);
    }
  }
  if (look.has(flames)) {
    for (double share = 0.06; share < 1; share += 0.125) {
      const Path tongue = curve({fan.at(share, 1), fan.at(share - 0.02, 0.85),
                                 fan.at(share + 0.03, 0.74), fan.at(share, 0.6)});
      strand(c, tongue, 9, paint::cinnabar, Taper::tip);
      strand(c, part_of(tongue, 0, 0.55), 4, paint::gamboge, Taper::tip);
    }
  } else if (look.has(rags)) {
    cut(c, fan.row(0.45, 0.55, 0.75) + fan.row(0.72, 0.74, 0.56), paint::ochre, 0.5);
    // Strokes in the dye of the trousers, thinning upwards from the hem, look like tears in the
    // cloth.
    for (double share = 0.1; share < 1; share += 0.2)
      strand(c, fan.rib(share, 1, 0.75), 4, dress.trousers, Taper::tip);
  } else {
    // The line is centred 2.4 above the hem and 4.6 wide, so it fits just inside the clip. With a
    // front edge of 60 it lies at 0.96.
    border(c, fan.row(1 - 2.4 / length_of(fan.front)), 4.6, dress.trim);
    if (dress.skirt < 45 || look.has(cassock | armour)) return;
    for (const double share : {0.11, 0.31, 0.52, 0.72, 0.91}) {
      rosette(c, fan.at(share, 0.82), 2.7, mix(dress.trim, dress.robe, 0.2));
    }
  }
}

// These two are about the hip, upright.
void paint_collar(Canvas& c, const Look& look) {
  const double g = look.build.girth;
  const Dress& dress = look.dress;
  if (look.has(bare_chest)) {
    fold(c, {{-2, -33}, {6 * g, -29}, {12 * g, -33}}, look.skin(), 1.4);
    return fold(c, {{10 * g + look.build.belly - 6, -21}, {10 * g + look.build.belly - 3, -19}},
                look.skin(), 2);
  }
  // The skin is filled far beyond the shoulder, as the caller has clipped to the torso.
  if (look.has(bare_shoulder)) {
    c.fill({{-30, -60}, {4, -60}, {5, -46}, {-11 * g, -19}, {-30, -19}}, look.skin());
    return border(c, curve({{6, -50}, {0, -34}, {-11 * g, -19}}), 4, dress.trim);
  }
  if (look.has(cassock | armour)) {
    // Unlike the bare cases above, this one goes on to the collar, which then covers the seams.
    const Rgb seam = look.has(armour) ? deep(dress.robe, 0.6) : paint::gamboge;
    for (double y = -44; y < -10; y += 9) band(c, {{-25, y + 4}, {25, y - 4}}, 0.9, seam);
    for (double x = -14; x < 20; x += 9) band(c, {{x - 4, -50}, {x + 3, -8}}, 0.9, seam);
  }
  c.fill({{-3, -53}, {9 * g, -53}, {8 * g, -37}},
         look.has(sleeveless) ? look.skin() : paint::white);
  rod(c, curve({{7 * g, -50}, {9.5 * g, -42}, {8 * g, -35}}), 2.6, dress.trim);
  border(c, curve({{-5, -51}, {2 * g, -44}, {8 * g, -34}, {9 * g + look.build.belly * 0.5, -18}}),
         4, dress.trim);
  fold(c, {{2, -32}, {2, -24}, {-1, -16}}, dress.robe);
  if (look.has(armour)) cut(c, ellipse({7, -30}, 5, 6), paint::gold, 0.7);
}

void paint_beads(Canvas& c, double girth) {
  const Path string = curve(
      {{-5, -51}, {4, -44}, {10 * girth, -30}, {12 * girth, -22}, {14 * girth, -32}, {8, -49}});
  // Dividing by 15 puts the first and last of the 16 beads on the ends of the string.
  for (int bead = 0; bead < 16; ++bead) rod(c, {along(string, bead / 15.0)}, 3.2, paint::umber);
}

}  // namespace

void paint_trailing_dress(Canvas& c, const Figure& f) {
  const Skeleton& s = f.bones;
  const Rgb trim = f.look.dress.trim;
  // A cape replaces the ribbons and the ends of the sash, hence the early return.
  if (f.look.has(cape)) {
    const Path line = streamer(s.on_torso({-5, -49}), 125 + s.lean, 108, f.air, 200);
    const Path outline = above_ground(widened(line, {10, 26, 36, 44}));
    cut(c, outline, trim);
    const auto inside = c.clip(outline);
    for (const double spread : {10, 28}) {
      const Path pleat = widened(line, {2, spread * 0.6, spread});
      // The widened outline goes down one side of the line and back up the other, so these two
      // parts give a pleat on either side and leave out the turn at the bottom.
      fold(c, part_of(pleat, 0.08, 0.45), trim);
      fold(c, part_of(pleat, 0.55, 0.9), trim);
    }
    return;
  }
  if (f.look.has(ribbons)) {
    for (const double lag : {0, 150}) {
      // The second ribbon sets off at 190 degrees instead of 235 and with more lag, so the two
      // don't coincide.
      const Path line = streamer(s.on_torso({-7, -44}), 235 - lag * 0.3, 125, f.air, lag);
      cut(c, widened(line, {3, 7, 2, 8, 2, 7, 1}), pale(trim, 0.3), 0.6);
    }
  }
  const double length = 28 + f.look.dress.skirt * 0.45;
  for (const double lag : {0, 80}) {
    // With a skirt of 60, `length` is 55: one end is 61 long at 150 degrees, the other 51.4 at
    // 126.
    const Path line = streamer(s.on_torso({-half_waist(f.look), waist}), 150 - lag * 0.3,
                               length + 6 - lag * 0.12, f.air, lag + 40);
    cut(c, widened(line, {2, 3, 3.6, 4.4, 5}), trim, 0.6);
  }
}

void paint_skirt(Canvas& c, const Figure& f) {
  const Fan fan = skirt_of(f);
  const Path outline = fan.panel(0, 1);
  cut(c, outline, f.look.dress.robe, 1.1);
  {
    const auto inside = c.clip(outline);
    decorate_skirt(c, f.look, fan);
  }
  // Painted once the clip has ended, so its outline isn't trimmed. It covers the front half and
  // stops short of the hem.
  if (f.look.has(apron)) cut(c, fan.panel(0, 0.5, 0.92), paint::paper);
}

void paint_torso(Canvas& c, const Figure& f) {
  const Look& look = f.look;
  const double g = look.build.girth, belly = look.build.belly, w = half_waist(look);
  const double chest = look.head.face == Face::woman ? 14.5 : 13;
  // A stoop of 20 pushes the upper back out by 4.
  const double hump = look.build.stoop * 0.2;
  // The neck joins two frames, the torso's and the head's, so it follows both tilts; the torso
  // painted next covers its foot.
  rod(c, {f.bones.on_torso({0.5, -spine + 2}), f.bones.on_head({-1.5, 7})}, 7.5 * g, look.skin());
  {
    // Inside this block the canvas itself leans, so points are given upright about the hip. The
    // knot comes after it because on_torso() already adds the lean, which would otherwise count
    // twice.
    const auto leaning = c.at(f.bones.hip, 1, f.bones.lean);
    const Path outline = blob({{-5 * g, -52},
                               {-11 * g - hump, -45},
                               {-12 * g - hump, -34},
                               {-w, -17},
                               {-w, -7},
                               {w + belly, -7},
                               {w + belly * 1.2, -19},
                               {chest * g + belly * 0.3, -33},
                               {10 * g, -44},
                               {5 * g, -50}});
    cut(c, outline, look.has(bare_chest) ? look.skin() : look.dress.robe, 1.1);
    {
      const auto inside = c.clip(outline);
      paint_collar(c, look);
    }
    // Outside the clip on purpose of its width: the belt overhangs the body by 0.5 to 1 on either
    // side.
    cut(c, {{-w - 0.5, -16}, {w + belly + 0.8, -15}, {w + belly + 1, -6}, {-w - 1, -7}},
        look.dress.trim, 0.8);
    band(c, {{-w, -11.5}, {w + belly, -10.5}}, 1.1, paint::gamboge);
    if (look.has(beads)) paint_beads(c, g);
  }
  // The knot of the sash, with a pendant.
  const Vec knot = f.bones.on_torso({w * 0.5 + belly, waist});
  const Path cord = streamer(knot, 80, 14 + look.dress.skirt * 0.25, f.air, 220);
  cut(c, widened(cord, {1.6, 2.2, 3, 3.6}), look.dress.trim, 0.6);
  rod(c, {knot}, 4.4, look.head.face == Face::woman ? paint::malachite : paint::gold);
}

}  // namespace lanchuan::pack::puppet
