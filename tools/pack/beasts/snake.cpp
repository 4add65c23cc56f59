// The python, reared over its coils.
#include "beasts/beast.hpp"

namespace lanchuan::pack::beasts {
namespace {

constexpr Rgb scales = rgb(0x5E8A58), underside = rgb(0xE9D8A0), blotch = rgb(0x28402F);

// A length of the body, with its belly on the right hand as one goes along it.
void length(Canvas& c, const Path& through, const std::vector<double>& widths, int blotches) {
  // The spine runs through the same joints as the outline, so a share along it finds the matching
  // place on the body.
  const Path outline = limb(through, widths), spine = curve(through);
  cut(c, outline, scales);
  const auto inside = c.clip(outline);
  // From the spine to the belly's edge at this share. For a length drawn from left to right it
  // points down, for one that climbs, to the right. Only the first and last widths count, so a
  // middle width should stay near their mean or the markings will not fit the outline.
  const auto across = [&](double share) {
    const Vec way = puppet::unit(along(spine, share + 0.01) - along(spine, share - 0.01));
    return rotated(way, 90) * (std::lerp(widths.front(), widths.back(), share) / 2);
  };
  Path belly;
  for (double share = 0; share <= 1; share += 0.02)
    belly.push_back(along(spine, share) + across(share) * 0.95);
  puppet::band(c, belly, widths.front() * 0.5, underside);
  // Three belly lines go to each blotch, and the second of each three carries it. Eight blotches
  // make 24 lines, with the first blotch at share 0.0625. With none, as on the tail, the loop does
  // not run and only the belly band is drawn.
  for (int i = 0; i < blotches * 3; ++i) {
    const double share = (i + 0.5) / (blotches * 3);
    const Vec at = along(spine, share), side = across(share), way = rotated(side, 90);
    strand(c, {at + side * 0.4, at + side * 1.3}, 0.7, paint::ochre);
    if (i % 3 != 1) continue;
    // Moved towards the back, away from the belly. `way` is as long as `side`, so the nested
    // diamonds shrink with the body.
    const Vec middle = at - side * 0.35;
    for (const auto& [size, color] :
         {std::pair{0.72, paint::gamboge}, {0.56, blotch}, {0.16, paint::gamboge}}) {
      c.fill({middle + way * size, middle + side * size * 0.9, middle - way * size,
              middle - side * size * 0.9},
             color);
    }
  }
}

// The jaws part about the origin, the lower one falling by up to 42 degrees and the upper rising
// by 16. The lining and tongue go first, so that both jaws cover their roots.
void head(Canvas& c, const Stir& stir) {
  // With the mouth shut the tongue still flicks with the breath: it is in while the sway is below
  // -0.6 and fully out above 0.4.
  const double gape = stir.gape(), flick = std::max(gape, ease(-0.6, 0.4, stir.sway()));
  const Vec chin = rotated({36, 3}, 42 * gape);
  c.fill({{-2, 0}, {30, -8 * gape}, chin * 0.85}, deep(paint::rouge, 0.3));
  // With the mouth shut the fork moves from {33, 5}, under the snout, to {46, 5}, well clear of
  // it.
  const Vec fork = mix({36, 3}, chin, 0.4) + Vec{10 * flick - 3, 2};
  strand(c, curve({{8, 3}, mix({8, 3}, fork, 0.6) + Vec{0, -1}, fork}), 1.5, paint::cinnabar,
         Taper::none);
  for (const double y : {-3.0, 3.5})
    strand(c, {fork, fork + Vec{6, y} * (flick + 0.1)}, 1.5, paint::cinnabar, Taper::tip);
  cut(c, limb({{-3, 4}, chin * 0.5 + Vec{0, 3}, chin * 0.92}, {14, 9, 4}), underside, 0.7);

  // Everything after this line tilts with the upper jaw, so fang, skull, markings and eye stay
  // together.
  const auto raised = c.at({}, 1, -16 * gape);
  if (gape > 0.2) fang(c, {31, 1}, {29, 3 + 10 * gape}, 3.2);
  cut(c,
      blob({{-11, -3},
            {-2, -13},
            {14, -14},
            {26, -10},
            {37, -5},
            {36, 2},
            {20, 3},
            {4, 5},
            {-8, 6}}),
      scales, 0.8);
  strand(c, curve({{18, -5}, {6, -4}, {-9, 2}}), 5, blotch);
  strand(c, curve({{28, -8.5}, {12, -12}, {-5, -8}}), 2.6, blotch);
  for (double x = 6; x < 35; x += 4)
    puppet::fold(c, arc({x, 3.6 - x * 0.05}, 2, 3, 180, 360), underside, 0.6);
  eye(c, {20, -5.5}, {3, paint::gamboge, {0.22, 0.9}}, stir.senseless());
  strand(c, curve({{14, -9.5}, {20, -9}, {26, -6}}), 1.8, paint::ink);
  c.dab({33, -3.5}, 0.8);
}

}  // namespace

// The coils never move. Only the tail, the rising neck and the head follow the pose, so the body
// must always start from the same place among the coils.
void paint_snake(Canvas& c, const Stir& s) {
  const double reach = s.furious ? 16 : 0;
  const Vec skull =
      s.at({16, -142}, {-30, -134}, {130 + reach, -100}, {84, -14}) + Vec{5 * s.sway(60), 0};

  length(c, {{-48, -12}, {-74, -12}, {-90, -24 + 2 * s.sway()}, {-86 + 4 * s.sway(90), -46}},
         {18, 11, 2}, 0);
  // The neck is painted after this rear coil and before the two front ones, so it seems to rise
  // from between them.
  length(c, {{-44, -32}, {-6, -42}, {40, -30}}, {24, 24}, 4);
  // The last joint lies a little behind the skull's origin, where the head covers the round end. A
  // new pose for the skull therefore carries the neck with it.
  length(c,
         {{-8, -34},
          s.at({16, -60}, {20, -54}, {4, -66}, {-4, -54}),
          s.at({2, -90}, {-12, -78}, {40, -88}, {26, -56}) + Vec{-3 * s.sway(), 0},
          s.at({-14, -118}, {-52, -102}, {84, -88}, {54, -26}),
          skull + Vec{-6, 2}},
         {27, 23, 19}, 8);
  length(c, {{-42, -40}, {-28, -30}, {6, -27}, {34, -32}, {42, -40}}, {24, 24}, 5);
  length(c, {{-58, -22}, {-38, -14}, {4, -13}, {42, -15}, {58, -23}}, {25, 25}, 7);

  const auto neck = c.at(skull, 1.1, s.blend(8.0, 2.0, -4.0, 6.0));
  head(c, s);
}

}  // namespace lanchuan::pack::beasts
