// The head in profile, drawn about its middle: the crown is at -12 and the chin at 12.
#include "fighters/figure.hpp"

namespace lanchuan::pack::puppet {
namespace {

// Used by the head and by its trailing hair, so that the roots of the tresses stay on the skull
// for any build.
double size_of(const Look& look) { return 1.1 * look.build.head; }

Rgb sheen_of(Rgb hair) { return mix(hair, rgb(0x7C8794), 0.6); }

// clang-format off
void paint_face(Canvas& c, const Look& look, bool senseless) {
  const Face face = look.head.face;
  const bool woman = face == Face::woman;
  // The profile looks to the right, and these push it out: the tip of the nose is at 11.3 for a
  // woman, 12.1 for a youth and 13 for the others.
  const double nose = woman ? 0 : face == Face::youth ? 0.8 : 1.7, jaw = woman ? 0 : 1.3;
  cut(c, blob({{-9.5, -4}, {-6, -10.5}, {1, -12}, {7, -9}, {9, -4}, {8.9, -1.2}, {10.2 + nose * 0.6, 1.6},
               {11.3 + nose, 3.8}, {9.5, 5}, {9.8, 6.6}, {8.9, 7.5}, {9.2, 8.4}, {8.3, 9.4},
               {8 + jaw * 0.5, 11 + jaw * 0.4}, {5.5, 12 + jaw * 0.5}, {-1 - jaw, 8.6 + jaw}, {-7.5, 4}}),
      look.skin(), 0.6);
  c.wash(ellipse({3.6, 4}, 3.4, 3), {.color = paint::rouge, .opacity = woman ? 0.26 : 0.16, .soft = 2, .wobble = 0});

  // A long eye that sweeps up to the temple, as the puppet carvers cut it.
  const double open = face == Face::fierce ? 1.5 : face == Face::elder ? 0.6 : 1.1;
  // The senseless have neither white nor pupil, just the line of the lid below.
  if (!senseless) {
    c.fill(blob({{1.8, -1.2}, {5, -0.6 - open}, {7.5, -0.2}, {5, open * 0.8}}), paint::white);
    c.dab({5.9, -0.3}, 0.5 + open * 0.5, paint::ink, 1);
  }
  // An open lid runs 0.1 above the white, at -1.8 against -1.7 for an opening of 1.1. A closed one
  // sags to 0.6.
  strand(c, curve({{7.8, -0.2}, {5.4, senseless ? 0.6 : -0.7 - open}, {3, senseless ? 0 : -1.4}, {0.6, -2.4}}), 1.2, paint::ink);
  const Rgb hair = look.head.hair_color;
  if (face == Face::elder) {
    fold(c, {{8.6, 3.6}, {6.4, 5.6}, {6, 8.4}}, look.skin(), 0.6);
    fold(c, {{3, -7.6}, {7.4, -7}}, look.skin(), 0.6);
    strand(c, curve({{8.6, -3.6}, {4.6, -4.8}, {1, -3.6}, {-0.6, 0}}), 2.2, deep(hair, 0.3));
  } else if (woman) {
    strand(c, curve({{8.2, -3.7}, {5, -4.9}, {1, -4.9}}), 0.8, paint::ink);
  } else {
    strand(c, curve({{8.6, -2.6}, {4.6, -4.4}, {0.4, -6}}), face == Face::fierce ? 2.8 : 1.6, deep(hair, 0.3));
  }
  strand(c, {{9, 7.4}, {6.8, 7.3}}, woman ? 2.1 : 1, woman ? paint::cinnabar : paint::lacquer, Taper::tip);
}

void paint_hair(Canvas& c, const Look& look, double phase) {
  const Rgb color = look.head.hair_color, tie = look.dress.trim;
  const auto knot = [&](Vec at, double radius_x, double radius_y) {
    cut(c, ellipse(at, radius_x, radius_y), color, 0.6);
    strand(c, arc(at, radius_x * 0.6, radius_y * 0.6, 170, 340), 0.7, sheen_of(color));
  };
  // The knots and tufts are cut before the cap of hair that the styles share, which covers their
  // lower edges. The bald leave here and get no cap.
  switch (look.head.hair) {
    case Hair::bald:
      if (!look.has(cassock | bare_shoulder | rags)) return;  // only a monk bears the scars
      for (const double x : {-1.0, 1.8, 4.4}) c.dab({x, -10 + x * x * 0.05}, 0.5, paint::umber);
      return;
    case Hair::topknot:
      knot({-3, -16}, 4.6, 4.8);
      rod(c, {{-10, -15}, {4, -17.5}}, 0.9, paint::gold);
      break;
    case Hair::buns: knot({3, -14.5}, 4.6, 4.6); knot({-8, -11.5}, 5.4, 5.4); break;
    case Hair::coiled:
      knot({-9, -11}, 6, 6);
      knot({-3, -18}, 5.4, 7.5);
      rod(c, {{-16, -20}, {5, -13}}, 0.9, paint::gold);
      rod(c, {{-16, -20}, {-16.5, -12}}, 1, tie);
      break;
    case Hair::wild: {
      Path shock{{0, 0}};
      // Nine tufts of 23 degrees, from 110, below the nape, round the back to 317, above the brow.
      // Each returns to radius 13 at the very angle where the next one starts, so the outline has
      // no gaps. The tips lean back by 20 degrees and sway by 3 either way with the phase.
      for (int tuft = 0; tuft < 9; ++tuft) {
        const double degrees = 110 + 23 * tuft, length = 18 + 2 * heading(tuft * 140).x;
        shock = shock + curve({heading(degrees) * 13, heading(degrees + 1) * (length - 3),
                               heading(degrees - 20 + 3 * heading(phase + tuft * 50).y) * (length + 2)}) +
                curve({heading(degrees + 10) * (length - 3), heading(degrees + 23) * 13});
      }
      // The first point only closes the outline, inside the head where the cap covers it.
      shock.front() = {-3, -5};
      cut(c, shock, color, 0.6);
      break;
    }
    // The other styles have nothing on the crown. What hangs down behind is painted by
    // paint_trailing_hair.
    default: break;
  }
  // Points given twice make corners, at the temple, the nape and the lock before the ear, where
  // the curve would otherwise round them off.
  cut(c, blob({{8.4, -7}, {8.4, -7}, {6, -11.6}, {-1, -13.6}, {-8, -10.6}, {-11.2, -3}, {-9, 4.6}, {-6, 7}, {-6, 7},
               {-4.6, 0}, {-2, -0.6}, {-0.6, 3}, {-0.6, 3}, {0, -3.6}, {3.4, -7.2}}), color, 0.5);
  for (const double y : {0.0, 2.6}) {
    strand(c, curve({{5 - y * 1.5, -10 + y}, {-1, -11 + y}, {-8, -8 + y * 1.4}}), 0.6, sheen_of(color));
  }
  // A lock before the ear. Its upper points stand still and the sway grows towards the tip, so it
  // does not come off the head.
  if (look.head.face == Face::woman) {
    strand(c, curve({{-0.4, -4}, {-0.8, 4}, {-1.6 + heading(phase).y * 0.6, 11}, {-3.6 + heading(phase).y, 17}}), 1.6, color);
  }
  if (look.head.hair == Hair::buns || look.head.hair == Hair::coiled) rosette(c, {-4, -10}, 3.2, paint::rouge);
  if (look.head.hair == Hair::topknot) rod(c, {{-6, -12.6}, {0.6, -13.4}}, 2, tie);
  // The knot of the ribbon sits over the root of the tress, at {-6, -12} in paint_trailing_hair.
  // Move them together.
  if (look.head.hair == Hair::ponytail) {
    cut(c, blob({{-7, -13}, {-4, -20}, {0, -19}}), tie, 0.5);
    cut(c, blob({{-7, -13}, {-15, -12}, {-13, -8}}), tie, 0.5);
    rod(c, {{-8.6, -11.6}, {-5.4, -14.4}}, 2.8, tie);
  }
}

void paint_hat(Canvas& c, const Look& look) {
  const Rgb trim = look.dress.trim, dark = deep(look.dress.robe, 0.6);
  // The lower edge of most hats, from front to back. The crowns joined to it run from back to
  // front, which closes the outline, and the trim is painted last to cover the edge.
  const Path brow = curve({{8.6, -7.6}, {-1, -7.6}, {-10.6, -4}});
  switch (look.head.hat) {
    case Hat::none: return;
    case Hat::band: return border(c, brow, 2.6, trim);
    case Hat::cap:
      cut(c, brow + curve({{-11, -6}, {-8, -15}, {0, -18}, {7, -14}, {9, -8}}), dark, 0.7);
      rod(c, {{-1, -19}}, 3, paint::cinnabar);
      return border(c, brow, 2.6, trim);
    case Hat::cowl:
      cut(c, curve({{9, -7}, {0, -6}, {-4, 2}, {-5, 14}, {-5, 14}, {-16, 17}, {-16, 17}, {-12, -2}, {-10, -16},
                    {-10, -16}, {6, -18}, {6, -18}, {9, -7}}), dark, 0.7);
      return border(c, curve({{8.4, -7.4}, {0, -6.4}, {-4, 2}, {-5.4, 13}}), 2, trim);
    case Hat::scarf:
      cut(c, brow + curve({{-12, -5}, {-10, -13}, {-1, -16}, {7, -13}, {9.4, -8}}), trim, 0.7);
      cut(c, blob({{-9, -12}, {-16, -20}, {-10, -18}}), trim, 0.6);
      return fold(c, {{7, -10}, {-1, -12}, {-9, -10}}, trim);
    case Hat::straw:
      cut(c, curve({{-25, -2}, {-11, -12}, {-2, -22}, {-2, -22}, {9, -14}, {24, -8}}), paint::gamboge, 0.8);
      // Seven ribs from the peak, at x from -18 to 18. Their ends climb towards the front with the
      // slope of the brim, from about -3.2 to -7.6.
      for (double x = -18; x < 20; x += 6) fold(c, {{-2, -21}, {x, -5.4 - x * 0.12}}, paint::ochre, 0.6);
      return;
    case Hat::crown:
      cut(c, {{-8, -13}, {-10, -22}, {-5.6, -19}, {-3, -26}, {0, -19.6}, {4, -23}, {2.6, -14}}, paint::gamboge, 0.6);
      return rod(c, {{-13, -15}, {8, -17}}, 0.9, paint::malachite);
    case Hat::tall:
      cut(c, curve({{7, -10}, {5, -24}, {-2, -31}, {-9, -26}, {-9, -9}}), rgb(0x262024), 0.7);
      rosette(c, {-1, -21}, 3.6, paint::gamboge);
      return border(c, {{7, -10}, {-9, -9}}, 2.6, paint::gold);
    case Hat::helmet:
      // The neck guard comes first, so that the bowl covers its upper edge.
      cut(c, {{-3, -7}, {-2, 9}, {-15, 11}, {-11, -6}}, look.dress.robe, 0.7);
      cut(c, brow + curve({{-11.6, -5}, {-9, -14}, {-1, -19}, {6.6, -14}, {9.4, -8}}), rgb(0x7F878C), 0.7);
      // The plume that paint_trailing_hair adds is rooted at {-1.4, -26}, just under the tip of
      // this spike.
      rod(c, {{-1, -19}, {-1.4, -27}}, 1.2, paint::gold);
      return border(c, curve({{12, -7}, {-1, -7.6}, {-11.6, -4}}), 2.6, paint::gold);
    case Hat::scholar:
      // The same dark shade is worked out again for this hat's ribbons in paint_trailing_hair;
      // keep the two alike.
      cut(c, brow + Path{{-12, -22}, {0, -25}, {2, -17}, {8, -16}}, dark, 0.7);
      border(c, brow, 2.4, trim);
      return rod(c, {{6, -12}}, 2.8, paint::malachite);
  }
}

void paint_beard(Canvas& c, const Figure& f) {
  const Rgb color = f.look.head.hair_color;
  const double sway = heading(f.air.phase).y * 1.2 + f.air.body[1].x * 4;
  // The cases that break get the moustache at the end. Mask and veil return instead, because they
  // cover the mouth.
  switch (f.look.head.beard) {
    case Beard::none: return;
    case Beard::moustache: break;
    case Beard::goatee:
      cut(c, blob({{4.6, 11}, {9, 10}, {9, 16}, {7 + sway, 24}, {7 + sway, 24}, {5.4, 16}}), color, 0.4);
      break;
    case Beard::long_beard:
      // The roots stay fixed, the middle moves by the sway and the tip by twice as much, so the
      // beard swings without leaving the chin.
      cut(c, blob({{-1, 4}, {4, 9}, {9.4, 9}, {12, 19}, {11 + sway, 30}, {8 + sway * 2, 41}, {8 + sway * 2, 41},
                   {4 + sway, 26}, {0, 14}}), color, 0.5);
      for (const double x : {4.6, 8.0}) strand(c, curve({{x, 12}, {x + 1.6, 21}, {x * 0.4 + 6 + sway, 33}}), 0.6, sheen_of(color));
      break;
    case Beard::bushy:
      cut(c, {{-1.6, 1}, {2, 7}, {6, 9}, {10, 9}, {13, 13}, {10.4, 13.4}, {11, 18}, {7, 15.6}, {5, 19.6}, {2.6, 15},
              {-1.6, 16.6}, {-1.6, 12}, {-5.4, 11}}, color, 0.5);
      break;
    case Beard::mask:
      return cut(c, curve({{-6, 1}, {3, 2.4}, {12, 1.6}, {12, 1.6}, {12.6, 7}, {8, 19}, {8, 19}, {-5, 9}}), rgb(0x2E2C32), 0.6);
    case Beard::veil:
      c.wash(curve({{-3, 1}, {4, 2.4}, {11.4, 2}, {11.4, 2}, {12, 12}, {10 + sway, 23}, {10 + sway, 23}, {-2 + sway, 17}}),
             {.color = pale(paint::azurite, 0.7), .opacity = 0.8, .wobble = 0, .blend = Blend::cover});
      return band(c, curve({{-3, 1}, {4, 2.4}, {11.4, 2}}), 0.9, paint::azurite);
  }
  strand(c, curve({{10.4, 5.6}, {7, 6.2}, {4.6, 9}, {4, 12}}), 2, deep(color, 0.15));
}
// clang-format on

}  // namespace

void paint_trailing_hair(Canvas& c, const Figure& f) {
  const Head& head = f.look.head;
  // A strand in the figure's coordinates, not the head's, since it is painted before the body and
  // outside paint_head's frame. So the root is scaled and placed on the head here and the tilt is
  // added to the angle. Lengths and widths do not grow with the head.
  const auto from = [&](Vec root, double degrees, double length, double lag) {
    return streamer(f.bones.on_head(root * size_of(f.look)), degrees + f.bones.head_tilt, length,
                    f.air, lag);
  };
  const auto tress = [&](Vec root, double degrees, double length,
                         const std::vector<double>& widths) {
    const Path line = from(root, degrees, length, 0);
    // A thin strand beneath, set off by 8 degrees and lagging by 50, so that it parts from the
    // tress when the head moves.
    strand(c, from(root, degrees + 8, length * 0.95, 50), 3, head.hair_color);
    cut(c, widened(line, widths), head.hair_color, 0.5);
    strand(c, part_of(line, 0.08, 0.7), 0.8, sheen_of(head.hair_color));
  };
  const auto ties = [&](Vec root, double length, Rgb color) {
    // Two ribbons, at 183 and 207 degrees before the tilt. The different lags keep them from
    // moving as one.
    for (const double lag : {110, 190}) {
      cut(c, widened(from(root, 150 + lag * 0.3, length, lag), {1.4, 2.4, 3, 0.6}), color, 0.5);
    }
  };
  if (head.hair == Hair::ponytail) {
    tress({-6, -12}, 226, 78, {5, 9, 10, 8, 5, 0.4});
    ties({-9, -11}, 42, f.look.dress.trim);
  }
  if (head.hair == Hair::loose || head.hair == Hair::coiled)
    tress({-6, -4}, 135, 62, {10, 12, 10, 6, 0.4});
  if (head.hair == Hair::buns) ties({-10, -9}, 30, f.look.dress.trim);
  if (head.hair == Hair::topknot) ties({-6, -13}, 28, f.look.dress.trim);
  // Hair and hat are tested apart, so a topknot under a scarf has the ribbons of both.
  if (head.hat == Hat::band || head.hat == Hat::scarf) ties({-10, -5}, 26, f.look.dress.trim);
  if (head.hat == Hat::scholar) ties({-11, -14}, 48, deep(f.look.dress.robe, 0.6));
  if (head.hat == Hat::helmet)
    cut(c, widened(from({-1.4, -26}, 215, 28, 0), {2, 8, 7, 1}), paint::cinnabar, 0.6);
}

void paint_head(Canvas& c, const Figure& f) {
  const auto here = c.at(f.bones.head, size_of(f.look), f.bones.head_tilt);
  // A body that leans back beyond 50 degrees, or a head that nods by more than 20, has its eyes
  // shut.
  paint_face(c, f.look, f.bones.lean < -50 || f.pose.stance.nod > 20);
  paint_hair(c, f.look, f.air.phase);
  // The ear lies over the hair, and so comes after it. The hat is last, to cover the top of the
  // hair.
  cut(c, ellipse({-3, 2}, 1.5, 2.5), f.look.skin(), 0.4);
  if (f.look.head.face == Face::woman) c.dab({-3.2, 6.2}, 1, paint::malachite, 1, Blend::cover);
  paint_beard(c, f);
  paint_hat(c, f.look);
}

}  // namespace lanchuan::pack::puppet
