#include "parts/room.hpp"

namespace lanchuan::pack {
namespace {

constexpr double ceiling_y = 44;

void paint_floor(Canvas& c, const Room& room, Vec eye) {
  const Vec size = c.size();
  const Path floor = box({-5, room.floor_y}, size + Vec{5, 5});
  c.wash(floor, {.color = room.floor,
                 .opacity = 1,
                 .wobble = 0,
                 .mottle = 0.5,
                 .cloud = {120, 22},
                 .turns_to = pale(room.floor, 0.65),
                 .turning = {{0, room.floor_y}, {0, size.y}},
                 .blend = Blend::cover});
  const Brush joint{.width = 0.9, .opacity = 0.26, .taper = Taper::nail, .dry = 0.6, .rough = 0.8};
  for (double x = -size.x / 2; x < size.x * 1.5; x += room.boards ? 22 : 50) {
    const Vec back{x, room.floor_y};
    c.stroke({back, mix(eye, back, c.chance.between(1.9, 2.7))}, joint);
  }
  for (double y = 12, step = 16; !room.boards && y < size.y - room.floor_y;
       y += step, step *= 1.35) {
    for (double x = -20; x < size.x; x += 160)
      c.stroke({{x, room.floor_y + y}, {x + 190, room.floor_y + y}}, joint);
  }
  shadow(c, floor, {0, room.floor_y - 6}, {0, room.floor_y + 34}, 0.22);
}

}  // namespace

void room(Canvas& c, const Room& room) {
  const Vec size = c.size(), eye{size.x / 2, room.floor_y - 125};
  const Path back = box({-5, -5}, {size.x + 5, room.floor_y});
  c.wash(back, {.color = room.walls,
                .opacity = 1,
                .wobble = 0,
                .mottle = 0.6,
                .cloud = {70, 130},
                .blend = Blend::cover});
  shadow(c, back, {0, 0}, {0, 150}, 0.28);
  paint_floor(c, room, eye);
  block(c, box({-5, room.floor_y - 9}, {size.x + 5, room.floor_y}), pale(room.wood, 0.3));

  block(c, box({-5, -5}, {size.x + 5, ceiling_y}), deep(pale(room.wood, 0.3), 0.25));
  for (double x = 10; x < size.x; x += 29) {
    const Vec left{x - 3, ceiling_y}, right{x + 3, ceiling_y};
    block(c, {left, right, mix(eye, right, 1.5), mix(eye, left, 1.5)}, room.wood, 0.7);
  }
  block(c, box({-5, ceiling_y - 4}, {size.x + 5, ceiling_y + 9}), room.wood, 1.1);

  if (room.side_width == 0) return;
  for (const double side : {-1.0, 1.0}) {
    const double x = eye.x + side * (eye.x - room.side_width);
    const double out = (eye.x + 8) / (eye.x - room.side_width);
    const Vec top{x, ceiling_y}, foot{x, room.floor_y};
    const Path face{top, foot, mix(eye, foot, out), mix(eye, top, out)};
    block(c, face, deep(room.walls, 0.07));
    shadow(c, face, {x, 0}, {x + side * room.side_width * 1.3, 0}, 0.2);
    for (const auto& [at, thick] : {std::pair{top + Vec{0, 9}, 13.0}, {foot, 9.0}}) {
      const Vec above = at - Vec{0, thick};
      block(c, {above, at, mix(eye, at, out), mix(eye, above, out)}, room.wood);
    }
    block(c, box({x - 5, ceiling_y - 4}, {x + 5, room.floor_y + 2}), room.wood);
  }
}

void gloom(Canvas& c, double opacity, Rgb color) {
  const Vec size = c.size(), own = c.chance.somewhere();
  c.shade(box({0, 0}, size), Blend::glaze, [&](Vec at) {
    const double out = Vec{at.x / size.x - 0.5, at.y / size.y - 0.48}.length();
    return Pigment{color, opacity * ease(0.3, 0.78, out + 0.06 * clouds(own + at * (1.0 / 90)))};
  });
}

void table(Canvas& c, Vec foot, double width, double height, Rgb wood) {
  const auto here = c.at(foot);
  const double half = width / 2, depth = height * 0.2, leg = 1 + height * 0.04;
  ground_shadow(c, {0, -depth * 0.4}, width * 1.15);
  for (const double side : {-1.0, 1.0}) {
    const double back = side * half * 0.74, front = side * half * 0.86;
    block(c, box({back - leg * 0.8, -height}, {back + leg * 0.8, -depth}), deep(wood, 0.2), 0.6);
    block(c, box({front - leg, -height}, {front + leg, 0}), wood, 0.7);
    const Vec corner{front - side * leg, -height * 0.84};
    form(c,
         Path{corner} + curve({corner + Vec{-side * height * 0.26, 0},
                               corner + Vec{-side * height * 0.08, height * 0.07},
                               corner + Vec{0, height * 0.22}}),
         wood, 0.5);
  }
  block(c, box({-half * 0.92, -height}, {half * 0.92, -height * 0.84}), wood, 0.7);
  block(c,
        {{-half, -height},
         {-half * 0.87, -height - depth},
         {half * 0.87, -height - depth},
         {half, -height}},
        pale(wood, 0.25), 0.8);
  block(c, box({-half, -height}, {half, -height * 0.93}), wood, 0.7);
}

void chair(Canvas& c, Vec foot, double height, Rgb wood) {
  const auto here = c.at(foot, height / 80);
  const Brush rod{.width = 2.8,
                  .color = deep(wood, 0.2),
                  .opacity = 1,
                  .taper = Taper::none,
                  .dry = 0.1,
                  .blend = Blend::cover};
  form(c, blob({{-5, -76}, {5, -76}, {4, -58}, {5, -38}, {-5, -38}, {-4, -58}}), wood, 0.6);
  c.stroke(curve({{-23, -79}, {-15, -76.5}, {0, -79.5}, {15, -76.5}, {23, -79}}), rod);
  for (const double side : {-1.0, 1.0}) c.stroke({{side * 15, -77}, {side * 17, -38}}, rod);
  table(c, {0, 0}, 44, 33, wood);
  c.stroke({{-19, -7}, {19, -7}}, rod);
  for (const double side : {-1.0, 1.0}) {
    c.stroke(curve({{side * 16, -56}, {side * 22, -53}, {side * 23, -48}, {side * 20, -35}}), rod);
  }
}

void vase(Canvas& c, Vec foot, double height, Rgb glaze) {
  const auto here = c.at(foot, height / 30);
  const Path side = curve({{4.5, -30}, {2.8, -26}, {3.6, -22}, {8.6, -16}, {7.4, -7}, {4.6, 0}});
  form(c, side + reversed(mirrored(side)), glaze, 0.6);
  c.stroke(curve({{-4, -19}, {-5.8, -14}, {-4.6, -8}}),
           {.width = 1.4, .color = paint::white, .opacity = 0.6, .blend = Blend::cover});
}

void hanging_scroll(Canvas& c, Vec top_centre, Vec size,
                    const std::function<void(Canvas&)>& picture) {
  const auto here = c.at(top_centre + Vec{-size.x / 2, 11});
  const Vec margin{4, 11};
  block(c, box(Vec() - margin, size + margin), pale(mix(paint::silk, paint::malachite, 0.2), 0.1),
        0.6);
  c.fill(box({0, 0}, size), paint::plaster);
  {
    const auto inside = c.clip(box({0, 0}, size));
    picture(c);
  }
  block(c, box({-7, size.y + 10}, size + Vec{7, 13}), paint::dark_wood, 0.5);
  rule(c, {{-4, -11}, {size.x + 4, -11}}, 1.5);
}

}  // namespace lanchuan::pack
