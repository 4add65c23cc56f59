/*
 * Draws trees, bamboo and grass from strokes along wandering lines. For pines and leafy trees
 * `gnarled` lays out a centre line and `limb` turns it into wood; boughs are painted before the
 * trunk, which hides where they join, and needles or leaves go on last at places gathered on the
 * way. Bamboo, grass and distant trees skip this and are stroked directly. Angles are in degrees,
 * with -90 pointing up and 90 down.
 */
#include "parts/trees.hpp"

#include <algorithm>

namespace lanchuan::pack {
namespace {

// Also tints the patch under rooted trunks and the distant trees, so a change here reaches beyond
// the pines.
constexpr Rgb needle_green = deep(paint::malachite, 0.78);

// A limb that changes its mind at every joint, as old wood does.
Path gnarled(Canvas& c, Vec from, double degrees, double length, double waywardness) {
  Path joints{from};
  double side = c.chance.happens(0.5) ? -1 : 1;
  // Five legs of 0.14 to 0.28 each make `length` a rough figure: 100 comes out between 70 and 140
  // along the joints. Sides alternate, and a leg turns off by at least a fifth of `waywardness`,
  // so none runs quite straight.
  for (int joint = 0; joint < 5; ++joint) {
    side = -side;
    const Vec way = heading(degrees + side * c.chance.between(0.2, 1) * waywardness);
    joints.push_back(joints.back() + way * (length * c.chance.between(0.14, 0.28)));
  }
  return curve(joints);
}

// Carries both edges of a trunk out into roots, and returns the claws between them, from the right.
Path spread_roots(Canvas& c, Vec foot, double width, Path& left, Path& right) {
  // Measured in trunk widths from the foot, with positive y below it.
  const auto at = [&](double x, double y) { return foot + Vec{x, y} * width; };
  for (const auto& [edge, side] : {std::pair{&left, -1.0}, {&right, 1.0}}) {
    // The lowest three samples make way for the root, which then joins on at the fourth. An edge
    // must therefore hold more than three points. Afterwards its front is the tip of the root.
    edge->erase(edge->begin(), edge->begin() + 3);
    const Vec tip = at(side * c.chance.between(1.3, 1.9), c.chance.between(0.2, 0.45));
    *edge = curve({tip, at(side * 1.05, 0.02), at(side * 0.66, -0.3), edge->front()}) + *edge;
  }
  // Runs from the right root tip to the left one, so it has to follow the loop that sets them. The
  // two toes stand twice to stay pointed.
  const Vec near = at(0.6, c.chance.between(0.5, 0.8)),
            next = at(-0.55, c.chance.between(0.4, 0.7));
  return curve({right.front(), at(0.85, 0.25), at(0.42, 0.08), near, near, at(0.15, 0.32),
                at(-0.06, 0.08), next, next, at(-0.5, 0.14), at(-0.9, 0.26), left.front()});
}

// Thick wood is two lines with bark between them; thin wood is one stroke.
void limb(Canvas& c, const Path& line, double width, bool rooted = false) {
  // `line` must start at the foot. The green patch goes down first, so that the wood stands on it.
  if (rooted) {
    const Vec foot = line.front();
    c.wash(ellipse(foot + Vec{0, width * 0.3}, width * 2.1, width * 0.42),
           {.color = needle_green, .opacity = 0.32, .soft = width * 0.3, .cloud = {9, 4}});
    // Too thin for the outlined roots below, so it gets two plain strokes. These calls are not
    // rooted, which ends the recursion after one step.
    if (width < 4) {
      for (const double side : {-1.0, 1.0}) {
        limb(c,
             curve({foot - Vec{0, width}, foot + Vec{side * 0.6, -0.1} * width,
                    foot + Vec{side * 1.7, 0.4} * width}),
             width * 0.6);
      }
    }
  }
  if (width < 4)
    return c.stroke(line, {.width = width,
                           .color = deep(paint::umber, 0.7),
                           .taper = Taper::tip,
                           .dry = 0.15,
                           .rough = 0.7});
  Path left, right;
  const Vec own = c.chance.somewhere();
  for (double t = 0; t <= 1; t += 0.02) {
    // The direction comes from a sample on either side. The line must have some length, as that of
    // `way` is a divisor.
    const Vec at = along(line, t), way = along(line, t + 0.02) - along(line, t - 0.02);
    // Tapers to a fifth, with a flare at the foot. Before the noise, a width of 10 gives a half of
    // 5.75 at the foot, 3 midway and 1 at the end.
    const double half =
        width / 2 * (1 - 0.8 * t + 0.15 * ease(0.15, 0, t) + 0.14 * noise(own + Vec{t * 12, 0}));
    const Vec across = rotated(way, 90) * (half / way.length());
    left.push_back(at - across);
    right.push_back(at + across);
  }
  // Changes `left` and `right` in place, so it must come before the body is put together and the
  // edges are stroked. The body goes up the left, down the right and back along the claws.
  const Path claws = rooted ? spread_roots(c, line.front(), width, left, right) : Path();
  const Path body = left + reversed(right) + claws;
  c.fill(body, pale(mix(paint::ochre, paint::umber, 0.55), 0.3));
  {
    const auto inside = c.clip(body);
    // Follows the right edge under the clip, so just its inner half shows and shades that side.
    c.stroke(
        right,
        {.width = width * 0.8, .opacity = 0.45, .taper = Taper::tip, .dry = 0.6, .rough = 0.8});
    // One bark scale for every 26 square units: a limb 100 long and 13 wide gets 50.
    for (double scales = length_of(line) * width / 26; scales > 0; --scales) {
      const double t = c.chance.between(0, 1);
      const Vec at = mix(along(left, t), along(right, t), c.chance.between(0, 1));
      c.stroke(arc(at, 1.6, 2.6, c.chance.around(-60, 50), 150), {.width = 0.7, .opacity = 0.5});
    }
  }
  for (const Path* edge : {&left, &right}) {
    c.stroke(*edge, {.width = 1.2 + width * 0.09, .taper = Taper::nail, .dry = 0.25, .rough = 0.9});
  }
  if (rooted)
    c.stroke(claws, {.width = 0.7 + width * 0.06, .opacity = 0.7, .dry = 0.3, .rough = 1});
}

// A flat cloud of needles: body colour, which stays green over any wall, then fans of fine strokes.
void needles(Canvas& c, Vec centre, double width, double needle) {
  c.wash(ellipse(centre - Vec{0, needle * 0.45}, width * 0.58, needle * 0.75),
         {.color = pale(mix(paint::malachite, paint::indigo, 0.25), 0.15),
          .opacity = 0.8,
          .soft = needle * 0.3,
          .wobble = needle * 0.4,
          .mottle = 0.45,
          .cloud = {12, 7},
          .blend = Blend::cover});
  // Wider clouds and shorter needles take more fans. A width of 48 with needles of 8.6 gives
  // 17.07, which rounds up to 18.
  for (double fans = 2 + 2.7 * width / needle; fans > 0; --fans) {
    const double across = c.chance.around(0, 0.5);
    // The scatter in height shrinks away from the middle, which gives the cloud thin ends.
    const Vec root = centre + Vec{across * width,
                                  c.chance.between(-1.6, 0.5) * needle * (0.6 - std::abs(across))};
    const double opacity = c.chance.between(0.4, 0.9);
    // Sweeps the upper half from left to right, with 7 to 11 needles to a fan.
    for (double angle = -172; angle < -5; angle += c.chance.between(16, 24)) {
      const Vec way = heading(angle);
      c.stroke({root, root + Vec{way.x, way.y * 0.75} * (needle * c.chance.between(0.8, 1.1))},
               {.width = 0.35 + needle * 0.045,
                .color = needle_green,
                .opacity = opacity,
                .taper = Taper::nail,
                .rough = 0});
    }
  }
}

void branch_out(Canvas& c, const Path& parent, double degrees, double length, double width,
                int depth, Path& tips) {
  // Ends at every level are kept, not just the outermost, so leaves also fill the inside of the
  // crown. Counting the parent, a depth of 2 yields 1 + 3 + 9 = 13 tips and a depth of 3 yields
  // 40. The parent itself is left for the caller to draw.
  tips.push_back(parent.back());
  if (depth == 0) return;
  for (int fork = 0; fork < 3; ++fork) {
    const double where = 0.45 + 0.25 * fork;
    // Forks alternate sides, and the order flips from one depth to the next. The pull of 0.15
    // towards -90 then makes twigs climb: a level one at 0 becomes -13.5.
    const double turn = (fork % 2 ? -1 : 1) * (depth % 2 ? -1 : 1) * c.chance.between(25, 55);
    const double way = std::lerp(degrees + turn, -90, 0.15);
    const Path twig = gnarled(c, along(parent, where), way, length, 24);
    limb(c, twig, std::max(width * (1.1 - 0.5 * where), 0.7));
    branch_out(c, twig, way, length * 0.58, width * 0.5, depth - 1, tips);
  }
}

// Leaves hang in threes and fives, as the characters 个 and 介 are written.
void bamboo_leaves(Canvas& c, Vec from, double degrees, double size, const Brush& brush) {
  // The ranges of start and step work out at three to five leaves.
  for (double fan = -c.chance.between(30, 50); fan < 50; fan += c.chance.between(22, 36)) {
    const double length = size * c.chance.between(0.7, 1.15);
    const Vec start = from + heading(degrees + fan) * (size * 0.08);
    // A copy, because width and opacity differ from leaf to leaf while the caller's brush serves
    // for further leaves.
    Brush leaf = brush;
    leaf.width = length * 0.17;
    leaf.opacity *= c.chance.between(0.6, 1);
    c.stroke(curve({start, start + heading(degrees + fan) * (length * 0.5),
                    start + heading(degrees + fan) * length + Vec{0, length * 0.1}}),
             leaf);
  }
}

}  // namespace

void pine(Canvas& c, Vec foot, double height, double lean) {
  const Path trunk = gnarled(c, foot, -90 + lean * 40, height * 0.92, 24);
  const double needle = 3 + height * 0.028;
  std::vector<std::pair<Vec, double>> clouds_of_needles{{trunk.back(), height * 0.24}};
  double side = lean < 0 ? -1 : 1;
  for (double t = 0.45; t < 0.97; t += c.chance.between(0.07, 0.12), side = -side) {
    // Boughs shorten towards the top and reach further on the side the tree leans to. At height
    // 200, lean 0.5 and halfway up, that is 102.5 on that side and 61.5 on the other, before
    // chance.
    const double reach =
        height * (0.62 - 0.42 * t) * (1 + 0.5 * side * lean) * c.chance.between(0.8, 1.15);
    const Path bough = gnarled(c, along(trunk, t), 90 - side * c.chance.between(72, 95), reach, 30);
    // The cap keeps boughs under the 4 at which `limb` changes to outlined wood.
    limb(c, bough, std::min(3.9, 0.8 + height * 0.02 * (1.3 - t)));
    clouds_of_needles.emplace_back(bough.back(), reach * 0.5);
    clouds_of_needles.emplace_back(along(bough, 0.55) - Vec{0, needle * 0.8}, reach * 0.42);
  }
  limb(c, trunk, 1 + height * 0.055, true);
  for (const auto& [centre, width] : clouds_of_needles) needles(c, centre, width, needle);
}

void leafy_tree(Canvas& c, Vec foot, double height, double lean, const Foliage& foliage) {
  const Path trunk = gnarled(c, foot, -90 + lean * 30, height * 0.62, 15);
  Path tips;
  // The twigs go first so that the trunk covers their beginnings. `tips` is filled here and used
  // for the leaves below.
  branch_out(c, trunk, -90 + lean * 30, height * 0.36, height * 0.03, height > 70 ? 3 : 2, tips);
  limb(c, trunk, 1 + height * 0.05, true);
  if (foliage.fullness == 0) return;

  const double spread = height * 0.085, leaf = 0.9 + height * 0.008;
  for (const Vec tip : tips) {
    c.wash(ellipse(tip, spread * 1.2, spread * 0.8), {.color = foliage.color,
                                                      .opacity = 0.22 * foliage.fullness,
                                                      .soft = spread * 0.5,
                                                      .wobble = spread * 0.3,
                                                      .cloud = {9, 9},
                                                      .blend = foliage.blend});
    // The number follows the area of the clump over that of a leaf. At height 100 and fullness 1
    // it is 22.5, so 23 leaves to a tip.
    for (double leaves = foliage.fullness * 0.9 * spread * spread / (leaf * leaf); leaves > 0;
         --leaves) {
      const Vec way = heading(c.chance.between(0, 360)) * (spread * c.chance.between(0.1, 1.25));
      const Vec at = tip + Vec{way.x, way.y * 0.7};
      const Rgb color =
          mix(foliage.color, foliage.blend == Blend::glaze ? paint::ink : paint::white,
              c.chance.between(0, 0.45));
      c.stroke({at, at + heading(c.chance.around(20, 40)) * (leaf * 2.2)},
               {.width = leaf * 1.5,
                .color = color,
                .opacity = c.chance.between(0.35, 0.9),
                .blend = foliage.blend});
    }
  }
}

void far_trees(Canvas& c, const Path& line, double height, double opacity) {
  // About 2.4 trees to each tree height of line: 500 units at height 40 give 30.
  for (double count = 2.4 * length_of(line) / height; count > 0; --count) {
    const Vec foot = c.chance.around(along(line, c.chance.between(0, 1)), {0, height * 0.15});
    const double tall = height * c.chance.between(0.55, 1.15),
                 ink = opacity * c.chance.between(0.5, 1.1);
    c.stroke({foot, foot - Vec{0, tall}},
             {.width = 0.5 + tall * 0.035, .opacity = ink, .taper = Taper::tip});
    for (double t = 0.3; t < 1; t += c.chance.between(0.08, 0.14)) {
      // 1.12 and not 1, so that the topmost boughs keep some width.
      const Vec half{tall * 0.27 * (1.12 - t) * c.chance.between(0.7, 1.3),
                     c.chance.around(0, 0.5)};
      const Vec at = foot - Vec{0, tall * t};
      c.stroke({at - half, at + half}, {.width = 0.6 + tall * 0.07,
                                        .color = needle_green,
                                        .opacity = ink,
                                        .rough = 0.7,
                                        .soft = 0.2});
    }
  }
}

void bamboo(Canvas& c, Vec foot, double height, double lean, double opacity) {
  const Path culm = curve({foot, foot + Vec{lean * height * 0.1, -height * 0.5},
                           foot + Vec{lean * height * 0.32, -height}});
  const Brush ink{
      .color = deep(paint::malachite, 0.45 + 0.45 * opacity), .opacity = opacity, .rough = 0.15};
  const double gap = 0.7 / height, leaf = 9 + height * 0.045;
  double side = 1;
  // `t` moves on at the end of the body, from one node to the next, and the cap at 1 keeps the
  // last node on the culm.
  for (double t = 0; t < 0.98; side = -side) {
    const double next = std::min(1.0, t + c.chance.between(0.08, 0.115));
    const double width = (1 + height * 0.014) * (1 - 0.6 * t);
    // Leaves a gap at both ends of the joint for the node's mark. It widens with the culm, since a
    // thicker stroke reaches further.
    const double inset = gap + 0.45 * width / height;
    c.stroke(part_of(culm, t + inset, next - inset), {.width = width,
                                                      .color = ink.color,
                                                      .opacity = opacity * 0.75,
                                                      .taper = Taper::none,
                                                      .dry = 0.3,
                                                      .rough = 0.1});
    const Vec node = along(culm, next);
    c.stroke(
        curve({node - Vec{width * 0.8, 0.8}, node + Vec{0, 0.4}, node + Vec{width * 0.8, -0.8}}),
        {.width = 0.6 + width * 0.2, .opacity = opacity});
    // The lower third or so stays bare. Above it, twigs alternate sides, and their leaves hang
    // down and outward on the same side.
    if (t > 0.35) {
      const Vec tip = node + heading(-90 + side * c.chance.between(35, 65)) *
                                 (leaf * c.chance.between(1.2, 2.2));
      c.stroke(curve({node, mix(node, tip, 0.5) - Vec{0, 2}, tip}),
               {.width = 0.9, .color = ink.color, .opacity = opacity, .taper = Taper::tip});
      bamboo_leaves(c, tip, 90 - side * c.chance.between(30, 70), leaf, ink);
      bamboo_leaves(c, mix(node, tip, 0.5), 90 - side * c.chance.between(0, 50), leaf * 0.9, ink);
    }
    t = next;
  }
}

void grass(Canvas& c, Vec foot, double height, double opacity) {
  for (double blades = c.chance.between(5, 9); blades > 0; --blades) {
    // One number sets both where a blade stands and how far it bends, so the tuft fans out from
    // the foot. With sway 0.4 and height 20 the root lies 2 to the right. The mean of 0.1 gives a
    // slight lean that way.
    const double sway = c.chance.around(0.1, 0.7), tall = height * c.chance.between(0.5, 1);
    const Vec root = foot + Vec{sway * height * 0.25, 0};
    c.stroke(curve({root, root + Vec{sway * 0.25, -0.6} * tall, root + Vec{sway * 0.8, -1} * tall}),
             {.width = 0.7 + height * 0.03,
              .color = deep(paint::sap_green, 0.7),
              .opacity = opacity,
              .taper = Taper::tip});
  }
}

}  // namespace lanchuan::pack
