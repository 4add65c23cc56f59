/*
 * Draws each monument once in small fixed units of its own and lets c.at place and scale it: while
 * `here` lives, the origin is the foot, and what stands above the ground has negative y. Parts go
 * down from back to front, so the order of the calls decides what hides what. A shadow laid before
 * c.at takes `foot` and sizes in the caller's units, one laid after it takes local ones.
 */
#include "parts/monuments.hpp"

namespace lanchuan::pack {

// `tiers` must be at least 1, as both the pitch and t divide by it. The ground storey ends at -38
// and the tiers share the next 138 units, so seven are 19.7 high each and the last eave lies at
// -176.
void pagoda(Canvas& c, Vec foot, double height, int tiers, Rgb color) {
  const auto here = c.at(foot, height / 200);
  masonry(c, box({-25, -7}, {25, 0}), 3.5);
  block(c, box({-15, -38}, {15, -7}), color, 0.7);
  c.fill(arc({-3, -18}, 3.5, 4, 180, 360) + Path{{0.5, -7}, {-6.5, -7}}, paint::dark_wood);
  shadow(c, box({7, -38}, {15, -7}), {7, 0}, {40, 0}, 0.25);
  const double pitch = 138.0 / tiers;
  // One turn more than there are drums: the first eave caps the ground storey, and the last turn
  // draws only the eave over the top drum.
  for (int tier = 0; tier <= tiers; ++tier) {
    // It swells a little before it draws in.
    const double t = 1.0 * tier / tiers, half = 15 + 3 * t - 11.5 * t * t, y = -38 - pitch * tier;
    if (tier < tiers) {
      const Path drum = box({-half, y - pitch}, {half, y});
      block(c, drum, color, 0.5);
      shadow(c, drum, {0, y - pitch}, {0, y}, 0.3);
      shadow(c, box({half * 0.45, y - pitch}, {half, y}), {7, 0}, {40, 0}, 0.22);
      c.dab({-half * 0.25, y - pitch * 0.48}, 1.2, paint::umber);
    }
    const Path eave =
        curve({{-half - 6, y - 2.4}, {-half, y}, {0, y + 0.4}, {half, y}, {half + 6, y - 2.4}});
    c.fill(eave + Path{{half, y - 2.8}, {-half, y - 2.8}}, pale(paint::tile, 0.3));
    c.stroke(eave, {.width = 1.5, .opacity = 0.8, .dry = 0.2});
  }
  rule(c, {{0, -178}, {0, -204}});
  for (const double ring : {0.0, 1.0, 2.0, 3.0})
    form(c, ellipse({0, -181 - ring * 4.6}, 4.4 - ring * 0.9, 2.2), paint::gold, 0.4);
}

void archway(Canvas& c, Vec foot, double width, std::string_view name, Rgb posts, Rgb tiles) {
  const auto here = c.at(foot, width / 150);
  const Rgb painted = mix(posts, paint::indigo, 0.45);
  // Both side bays are finished before the middle one, whose pillars then cover the inner ends of
  // their beams.
  for (const double side : {-1.0, 1.0}) {
    ground_shadow(c, {side * 50, 1}, 56);
    block(c, box({side * 50 - 24, -63}, {side * 50 + 24, -58}), posts, 0.7);
    block(c, box({side * 50 - 20, -76}, {side * 50 + 20, -67}), painted, 0.7);
    pillar(c, {side * 68, 0}, 7, 76, posts);
    roof(c, {side * 54, -78}, 66, 15, {.tiles = tiles, .curl = 1.4});
  }
  block(c, box({-38, -80}, {38, -75}), posts, 0.7);
  block(c, box({-36, -107}, {36, -80}), painted, 0.7);
  for (const double side : {-1.0, 1.0}) {
    block(c, {{side * 28, -75}, {side * 16, -75}, {side * 28, -66}}, paint::gold, 0.5);
    pillar(c, {side * 32, 0}, 8, 106, posts);
  }
  roof(c, {0, -109}, 104, 21, {.tiles = tiles, .curl = 1.4});
  // size() counts bytes, and a Chinese character usually takes three in UTF-8, so names of up to
  // three such characters get 12 and longer ones 10.
  plaque(c, name, {0, -92}, name.size() > 9 ? 10 : 12);
}

void stone_lion(Canvas& c, Vec foot, double height, double facing) {
  ground_shadow(c, foot, height * 0.75);
  // The lion is drawn looking right, and a `facing` of -1 mirrors every x. Other values would also
  // stretch or flatten it.
  const auto here = c.at(foot, Vec{facing, 1} * (height / 70));
  constexpr Rgb stone = pale(mix(paint::grey_ink, paint::malachite, 0.2), 0.58);
  block(c, box({-19, -5}, {19, 0}), stone);
  block(c, box({-15, -16}, {15, -5}), stone);
  block(c, box({-18, -20}, {18, -16}), stone);
  // Tail, body, haunch, and the foreleg with its ball.
  form(c, blob({{-13, -24}, {-21, -32}, {-18, -45}, {-12, -35}}), stone);
  form(c, blob({{-15, -21}, {-13, -35}, {-4, -50}, {11, -48}, {12, -36}, {4, -21}}), stone);
  form(c, blob({{-14, -21}, {-12, -32}, {-3, -33}, {-1, -25}, {3, -21}}), stone);
  // The ball comes before the foreleg, which overlaps it.
  form(c, ellipse({14, -24}, 4.2, 4.2), stone);
  form(c, blob({{3, -40}, {10, -40}, {9, -26}, {11, -21}, {4, -21}}), stone);
  c.stroke(curve({{-4, -47}, {5, -41}, {13, -44}}),
           {.width = 2.6, .color = paint::cinnabar, .blend = Blend::cover});
  // A mane of curls, and the blunt face within it.
  for (double angle = 70; angle < 320; angle += 31)
    form(c, ellipse(Vec{4, -56} + heading(angle) * 9.5, 3.6, 3.6), deep(stone, 0.14), 0.7);
  // The curls leave a gap on the side the lion faces, and the face, painted over them, looks out
  // through it.
  form(c, blob({{-2, -58}, {4, -65}, {13, -63}, {15, -58}, {19, -56}, {17, -47}, {6, -46}}), stone);
  c.wash(blob({{18, -53}, {11, -53.5}, {7, -50}, {11, -49.5}, {17, -49.5}}),
         {.opacity = 0.6, .wobble = 0});
  // Teeth in the stone's own colour, which must follow the dark wash of the mouth to show.
  for (const double x : {11.5, 15.5}) c.dab({x, -52.6}, 0.9, stone, 1, Blend::cover);
  c.stroke(curve({{4, -63}, {9, -62}, {13, -58.5}}), {.width = 2, .opacity = 0.7});
  c.dab({9, -58.6}, 1.1, paint::ink, 0.6);
  c.wash(ellipse({-4, -36}, 9, 14), {.opacity = 0.2, .soft = 2, .mottle = 1, .cloud = {4, 6}});
}

// Only the vessel fits `height`, at 40 units; the smoke climbs to 108, so leave about 2.7 times
// the height free above the foot.
void temple_censer(Canvas& c, Vec foot, double height) {
  ground_shadow(c, foot, height * 1.2);
  const auto here = c.at(foot, height / 40);
  constexpr Rgb bronze = mix(deep(paint::malachite, 0.35), paint::umber, 0.45);
  for (const double x : {-4.0, 0.5, 4.0}) {
    c.stroke({{x * 0.6, -30}, {x, -44}}, {.width = 0.8, .color = paint::cinnabar});
    c.stroke(curve({{x, -44}, {x - 3, -56}, {x + 7, -70}, {x * 2, -86}, {x * 3 + 14, -108}}),
             {.width = 2.6, .color = paint::grey_ink, .opacity = 0.2, .dry = 0.4, .soft = 1});
  }
  // The middle leg is drawn first, so that it stands behind the others, and it has no handle. The
  // bowl comes after the limbs and hides where they join it.
  for (const double side : {0.0, -1.0, 1.0}) {
    const Brush limb{.width = 4, .color = deep(bronze, 0.3), .taper = Taper::none};
    c.stroke(curve({{side * 10, -14}, {side * 13, -8}, {side * 12, -3}, {side * 14, 0}}), limb);
    if (side != 0) c.stroke(curve({{side * 15, -24}, {side * 21, -30}, {side * 22, -40}}), limb);
  }
  form(c, blob({{-14, -30}, {14, -30}, {18, -19}, {10, -10}, {-10, -10}, {-18, -19}}), bronze);
  block(c, box({-17, -33}, {17, -29}), bronze);
  c.stroke(arc({0, -24}, 16, 4, 10, 170),
           {.color = paint::gold, .dry = 0.5, .blend = Blend::cover});
}

void humped_bridge(Canvas& c, Vec foot, double width) {
  const auto here = c.at(foot, width / 120);
  const Path deck = curve({{-60, -5}, {-34, -18}, {0, -31}, {34, -18}, {60, -5}});
  // It runs from right to left, so that the outline below can go out along the deck and back under
  // the arch, which leaves the opening free of masonry.
  const Path arch = arc({0, 0}, 21, 21, 360, 180);
  c.stroke(arc({0, 1}, 25, 20, 0, 180), {.width = 7, .opacity = 0.12, .dry = 0.5, .soft = 1.5});
  masonry(c, deck + Path{{60, 0}} + arch + Path{{-60, 0}}, 4);
  c.stroke(arch, {.width = 2.4, .opacity = 0.6, .dry = 0.3});
  rule(c, shifted(deck, {0, -6}), 1.2);
  // Steps of 0.125 are exact in binary, so share lands on 1 and a ninth post stands at the far
  // end.
  for (double share = 0; share <= 1; share += 0.125) {
    const Vec post = along(deck, share);
    block(c, box(post - Vec{1, 9}, post + Vec{1, 0}), paint::dressed_stone, 0.5);
  }
}

}  // namespace lanchuan::pack
