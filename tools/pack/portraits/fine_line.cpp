/*
 * Brushwork shared by the portrait painters, built on the canvas's stroke and shade. Lines and
 * shadows are smoothed through their points before they are stroked, while filled shapes take
 * their outline as given. Hair starts from a few guides, which are resampled to equal point counts
 * so that two neighbours can be mixed point by point. The richer pieces are layered from the
 * simpler ones, and many draw from c.chance, so adding or reordering calls changes the marks that
 * come after.
 */
#include "portraits/fine_line.hpp"

#include <algorithm>

namespace lanchuan::pack::portraits {
namespace {

constexpr int hair_steps = 24;

bool is_light(Rgb color) { return color.g > 0.45; }
Rgb strand_ink(Rgb hair) { return is_light(hair) ? deep(hair, 0.5) : rgb(0x0C0B0E); }
Rgb sheen(Rgb hair) { return is_light(hair) ? paint::white : mix(hair, rgb(0xAAB2C4), 0.5); }

// The guides, smoothed and with the same number of points each.
Shape evened(const Shape& guides) {
  Shape even;
  for (const Path& guide : guides) {
    const Path smooth = curve(guide);
    Path& points = even.emplace_back();
    for (int i = 0; i <= hair_steps; ++i) points.push_back(along(smooth, 1.0 * i / hair_steps));
  }
  return even;
}

Path hair_between(const Shape& even, double share) {
  // Three guides and a share of 0.75 give place 1.5, half way between the second and third.
  // Holding the share at 0.9999 keeps first + 1 a valid index, given at least two guides.
  const double place = std::clamp(share, 0.0, 0.9999) * static_cast<double>(even.size() - 1);
  const auto first = static_cast<std::size_t>(place);
  Path hair;
  for (std::size_t i = 0; i <= hair_steps; ++i) {
    hair.push_back(mix(even[first][i], even[first + 1][i], place - std::floor(place)));
  }
  return hair;
}

void strand(Canvas& c, const Path& hair, double width, Rgb color, double opacity) {
  c.stroke(
      hair,
      {.width = width, .color = color, .opacity = opacity, .rough = 0.1, .blend = Blend::cover});
}

}  // namespace

void line(Canvas& c, const Path& through, double width, Rgb color, double opacity) {
  strand(c, curve(through), width, color, opacity);
}

void shadow(Canvas& c, const Path& through, double width, Rgb color, double opacity) {
  c.stroke(curve(through),
           {.width = width, .color = color, .opacity = opacity, .rough = 0, .soft = width * 0.5});
}

void flat(Canvas& c, const Path& outline, Rgb color, double opacity) {
  c.shade(outline, Blend::cover, [&](Vec) { return Pigment{color, opacity}; });
}

void breath(Canvas& c, Vec centre, Vec radii, Rgb color, double opacity) {
  c.shade(ellipse(centre, radii.x, radii.y), Blend::cover, [&](Vec at) {
    // Scaled by the radii, the distance is 0 at the centre and 1 on the rim, where ease from 1 to
    // 0 lets the colour vanish. Neither radius may be zero.
    const Vec off{(at.x - centre.x) / radii.x, (at.y - centre.y) / radii.y};
    return Pigment{color, opacity * ease(1, 0, off.length())};
  });
}

void cloth(Canvas& c, const Path& outline, Rgb color, const Shape& folds) {
  const auto [left, right] = std::ranges::minmax(outline, {}, &Vec::x);
  // Squaring the channels pulls the weak ones down most in proportion, 0.9 to 0.81 but 0.3 to
  // 0.09, so the shade grows richer as well as darker.
  const Rgb lit = pale(color, 0.17),
            dark = mix(deep(color, 0.1), {color.r * color.r, color.g * color.g, color.b * color.b},
                       0.2);
  const Vec own = c.chance.somewhere();
  c.shade(outline, Blend::cover, [&](Vec at) {
    return Pigment{mix(lit, dark, ease(left.x, right.x + 4, at.x) + 0.55 * clouds(own + at * 0.16)),
                   1};
  });
  const Rgb ink = deep(color, 0.82);
  for (const Path& fold : folds) {
    shadow(c, shifted(fold, {0.7, 0.6}), 2.2, deep(color, 0.3), 0.25);
    line(c, shifted(fold, {-0.6, -0.4}), 0.9, mix(color, paint::white, 0.4), 0.15);
    line(c, fold, 0.55, ink, 0.8);
  }
  const Path edge = closed(outline);
  // Strokes over 0 to 0.4, 0.3 to 0.7 and 0.6 to 1 overlap, so the tapered ends hide one another.
  for (const double from : {0.0, 0.3, 0.6})
    strand(c, part_of(edge, from, from + 0.4), 0.62, ink, 0.85);
}

Path strip(const Path& through, double first_width, double last_width) {
  const Path spine = evened({through}).front();
  Path left, right;
  for (std::size_t i = 0; i <= hair_steps; ++i) {
    // The direction comes from both neighbours, or from one at either end. These points must not
    // coincide, as the length divides below.
    const Vec way = spine[std::min<std::size_t>(i + 1, hair_steps)] - spine[i ? i - 1 : 0];
    const double width = std::lerp(first_width, last_width, static_cast<double>(i) / hair_steps);
    const Vec side = rotated(way, 90) * (width / 2 / way.length());
    left.push_back(spine[i] + side);
    right.push_back(spine[i] - side);
  }
  return left + reversed(right);
}

void streamer(Canvas& c, const Path& through, double width, Rgb color) {
  // It is widest half way along, and ends in a point.
  const Path spine = curve(through);
  const Path root = strip(part_of(spine, 0, 0.5), width * 0.45, width);
  Path outline = strip(part_of(spine, 0.52, 1), width, width * 0.25);
  // The first 25 points of root are its left edge and the rest its right, so putting the tail
  // between them makes a single unbroken outline.
  outline.insert(outline.begin(), root.begin(), root.begin() + hair_steps + 1);
  outline.insert(outline.end(), root.begin() + hair_steps + 1, root.end());
  cloth(c, outline, color);
}

void pelt(Canvas& c, const Path& through, Rgb color) {
  const Path spine = curve(through);
  shadow(c, through, 10, paint::umber, 0.4);
  flat(c, strip(through, 6, 7), color);
  for (int i = 0; i < 320; ++i) {
    // Each tuft grows outwards from within 3 of the spine; the flat strip beneath hides the gaps,
    // and one in five is thin and dark.
    const Vec off = heading(c.chance.between(0, 360)),
              root = along(spine, i / 320.0) + off * c.chance.between(0, 3);
    line(c, {root, root + off * 1.6, root + off * 2.8 + Vec{0.3, 0.8}}, i % 5 ? 0.8 : 0.3,
         i % 5 ? color : deep(color, 0.35), 0.75);
  }
}

void bead(Canvas& c, Vec at, double radius, Rgb color) {
  flat(c, ellipse(at, radius + 0.25, radius + 0.25), deep(color, 0.65));
  flat(c, ellipse(at, radius, radius), color);
  breath(c, at - Vec{0.3, 0.35} * radius, Vec{0.65, 0.65} * radius, paint::white, 0.65);
}

void blossom(Canvas& c, Vec at, double radius, Rgb color) {
  const double turn = c.chance.between(0, 72);
  // All five rims go down before the petals, so no rim crosses a neighbouring petal.
  for (const double rim : {0.25, 0.0}) {
    for (int petal = 0; petal < 5; ++petal) {
      const double size = radius * 0.46 + rim;
      flat(c, ellipse(at + heading(turn + 72 * petal) * (radius * 0.6), size, size),
           rim > 0 ? mix(color, paint::lacquer, 0.4) : color);
    }
  }
  breath(c, at, Vec{0.8, 0.8} * radius, paint::cinnabar, 0.6);
  flat(c, ellipse(at, radius * 0.2, radius * 0.2), paint::gamboge);
}

void combed(Canvas& c, const Shape& guides, Rgb color) {
  const Shape even = evened(guides);
  Path roots, middles, ends;
  for (const Path& guide : even) {
    roots.push_back(guide.front());
    middles.push_back(guide[hair_steps / 2]);
    ends.push_back(guide.back());
  }
  // The outline runs down the first guide, along the ends, up the last and back along the roots,
  // so guides must be given in order from one side to the other.
  flat(
      c,
      curve(guides.front()) + curve(ends) + reversed(curve(guides.back())) + reversed(curve(roots)),
      color);
  const int count = 4 + static_cast<int>(length_of(middles) * 1.3);
  for (int i = 0; i <= count; ++i) {
    const Path hair = hair_between(even, c.chance.around(1.0 * i / count, 0.3 / count));
    const double light = c.chance.around(0.4, 0.07), reach = c.chance.between(0.1, 0.24);
    strand(c, part_of(hair, light - reach, light + reach), 0.6, sheen(color), 0.55);
    if (i % 2 == 0) strand(c, hair, 0.36, strand_ink(color), 0.6);
  }
  for (const Path& edge : {guides.front(), guides.back()})
    line(c, edge, 0.5, strand_ink(color), 0.8);
}

void loose(Canvas& c, const Shape& guides, Rgb color, int locks, double width, double stray) {
  const Shape even = evened(guides);
  // The second pass is of finer hairs, which lie over the first and between its points.
  for (const double weight : {1.0, 0.4}) {
    for (int i = 0; i < locks; ++i) {
      // Four locks sit at shares 0.125, 0.375, 0.625 and 0.875 before the jitter, clear of the
      // edges.
      Path hair = hair_between(even, c.chance.around((i + 0.5) / locks, 0.4 / locks));
      const Vec drift = c.chance.around(Vec{}, Vec{stray, stray} * (2 - weight));
      for (std::size_t k = 0; k <= hair_steps; ++k) {
        // Squared, so the root stays put and a point half way takes a quarter of the drift.
        hair[k] = hair[k] + drift * std::pow(static_cast<double>(k) / hair_steps, 2);
      }
      hair = part_of(hair, c.chance.between(0, 0.05), c.chance.between(0.78, 1));
      strand(c, hair, width * weight, color, 0.82);
      strand(c, shifted(hair, {width * weight * 0.35, 0}), 0.3, strand_ink(color), 0.55);
      if (weight < 1) strand(c, part_of(hair, 0.15, 0.7), 0.35, sheen(color), 0.4);
    }
  }
}

void bun(Canvas& c, Vec at, Vec radii, double degrees, Rgb color) {
  const auto here = c.at(at, 1, degrees);
  // The guides share both tips and run over the top, across the middle and under the bottom, in
  // the frame turned by degrees.
  combed(
      c,
      {arc({}, radii.x, radii.y, 180, 360), Path{{-radii.x, 0}, {0, -radii.y * 0.25}, {radii.x, 0}},
       arc({}, radii.x, radii.y, 180, 0)},
      color);
}

}  // namespace lanchuan::pack::portraits
