// The end of a lost game: a moonlit grave that sinks into the black, and the verse beside it.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/land.hpp"
#include "parts/trees.hpp"
#include "parts/weather.hpp"
#include "script/01_data/resources/menu_pictures.hpp"

namespace lanchuan::pack {
namespace {

constexpr Rgb night = rgb(0x11151C), moonlight = rgb(0xD5DAD8);

// Against the moon, with bowed head and the wind in sleeve and hair.
void bowed_figure(Canvas& c) {
  c.fill(blob({{2, -104},
               {10, -96},
               {12, -78},
               {9, -60},
               {15, -30},
               {20, 0},
               {20, 0},
               {-10, 2},
               {-40, -2},
               {-40, -2},
               {-22, -24},
               {-11, -58},
               {-11, -84},
               {-6, -100}}),
         night);
  c.fill(blob({{6, -92}, {19, -72}, {27, -68}, {22, -62}, {14, -40}, {4, -50}, {-2, -76}}), night);
  c.fill(ellipse({7, -111}, 8, 9.5), night);
  c.fill(ellipse({3, -123}, 4.5, 4), night);
  const Brush tress{
      .width = 5, .color = night, .opacity = 1, .taper = Taper::tip, .blend = Blend::cover};
  // The locks share one root at (1, -114), and y fans them out: their tips end at heights -94, -87
  // and -79.
  for (const double y : {0.0, 7.0, 15.0})
    c.stroke(curve({{1, -114}, {-12, -106 + y / 2}, {-26, -102 + y}, {-42, -94 + y}}), tress);
  c.stroke(curve({{-8, -62}, {-24, -56}, {-40, -58}, {-58, -48}}), tress);
}

// Her sword stands before the mound, with her ribbon on its hilt.
void grave(Canvas& c) {
  c.fill(arc({44, 6}, 58, 36, 180, 360), night);
  c.fill(rounded({{10, -66}, {36, 0}}, 5), mix(night, paint::grey_ink, 0.25));
  // The tilt lasts as long as this Scope lives, here to the end of the function, so the mound and
  // slab above stay upright while the sword and ribbon below lean together.
  const auto leaning = c.at({-14, 0}, 1, -6);
  c.fill({{-2, -56}, {2, -56}, {1.5, 4}, {-1.5, 4}}, night);
  c.fill(rounded({{-7, -59}, {7, -55}}, 1.5), night);
  c.fill(rounded({{-1.8, -76}, {1.8, -57}}, 1.5), night);
  c.stroke(curve({{0, -73}, {-10, -70}, {-19, -73}, {-32, -66}}), {.width = 3.6,
                                                                   .color = paint::cinnabar,
                                                                   .opacity = 1,
                                                                   .taper = Taper::nail,
                                                                   .blend = Blend::cover});
}

void mourner(Canvas& c) {
  const Vec moon{236, 232};
  // ground() replaces every pixel, so nothing may be painted before it.
  c.ground(deep(paint::indigo, 0.45));
  halo(c, moon, 230, moonlight, 0.4);
  c.wash(ellipse(moon, 118, 118),
         {.color = moonlight, .opacity = 1, .mottle = 0.35, .blend = Blend::cover});
  cloud_streak(c, {300, 160}, 260, deep(paint::indigo, 0.1), 0.5);
  leafy_tree(c, {84, 346}, 230, 0.3, {.fullness = 0});
  c.fill(curve({{-10, 372}, {90, 336}, {220, 322}, {360, 334}, {610, 400}}) +
             Path{{610, 490}, {-10, 490}},
         night);
  // Sixteen tufts, from x = 60 to 405. Their feet follow the slope, sinking from 328 near x = 230
  // to about 340 at either end. Each draws its height from the sheet's chance, so changing their
  // number also changes the grain laid later.
  for (double x = 60; x < 420; x += 23)
    grass(c, {x, 328 + std::abs(x - 230) * 0.07}, c.chance.between(12, 24), 1);
  {
    const auto standing = c.at({184, 327});
    bowed_figure(c);
  }
  {
    // The figure's scope has closed by now. at() measures from the current view, so inside that
    // scope the grave would be shifted by a further (184, 327).
    const auto lying = c.at({274, 328});
    grave(c);
  }
  flurry(c, {240, 230}, {200, 160}, 60, 1.3, moonlight);
  c.grain();
  // Black grows with the distance from the moon, starting at 120, just beyond the disc's radius of
  // 118, and full at 236. It comes after the flurry and the grain so that both sink with the rest.
  c.shade(box({}, c.size()), Blend::cover, [&](Vec at) {
    return Pigment{{}, ease(120, 236, (at - moon).length())};
  });
}

void restart(Canvas& c, Look look) {
  const Box all{{1, 1}, c.size() - Vec{1, 1}};
  // Only the pressed look changes anything here: hover is painted exactly like normal.
  lacquer(c, notched(all, 5), deep(paint::cinnabar, look == Look::pressed ? 0.6 : 0.35));
  inlay(c, closed(notched(all.inset(3), 5)));
  write(c, "重新开始", all.centre(), {.size = 24, .spacing = 3}, paint::paper);
  c.grain();
}

}  // namespace

void add_game_over(Catalogue& catalogue) {
  using namespace game_over;
  catalogue.picture(picture::mourner, in_units(mourner_size), mourner);
  for (const Verse& verse : verses) {
    // The capture refers to the element of `verses` itself, so the painter is valid only while
    // that table exists.
    catalogue.picture(verse.picture, in_units(verse.size()), [&verse](Canvas& c) {
      write(c, verse.text, c.size() * 0.5,
            {.size = 33, .hand = Hand::brush, .spacing = 3, .vertical = true}, moonlight);
    });
  }
  add_button(catalogue, picture::restart, in_units(restart_size), restart);
}

}  // namespace lanchuan::pack
