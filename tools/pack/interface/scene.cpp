// The status bar, the signs on the jump buttons, and the pictures of the notifications.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/mounting.hpp"
#include "script/01_data/resources/scene_pictures.hpp"

namespace lanchuan::pack {
namespace {

void status_bar(Canvas& c) {
  const Box all{{0.5, 0.5}, c.size() - Vec{1, 1}};
  drop_shadow(c, rounded(all, 3), 1);
  lacquer(c, rounded(all, 3));
  paper_sheet(c, rounded(all.inset(2), 1.5));
  const Box portrait = box_on(c, status_portrait_at, status_portrait_size);
  // Backs the portrait from the paper's top left corner to 4 units past the portrait's right edge;
  // the lacquer that follows leaves a frame of 1.5 round the portrait.
  silk(c, {all.low + Vec{2, 2}, {portrait.high.x + 4, all.high.y - 2}}, paint::silk);
  lacquer(c, rounded(portrait.inset(-1.5), 1));
  for (const double y : {8.0, 68.5})
    cloud_curl(c, {portrait.centre().x - 2, y}, 20, paint::cinnabar);
  // This follows the paper's outline but waits until the silk is down, which would otherwise hide
  // its left end.
  inlay(c, closed(rounded(all.inset(2), 1.5)), 0.6);
  c.grain();
}

// A tally for each word, hanging from the status bar.
void menu_strip(Canvas& c) {
  for (const auto& [word, left, right] : menu_words) {
    // Keeps a tally, 12 wide on either side of x, at least 5 from the left edge and 4 from the
    // right: a word from 0 to 24 moves from 12 to 17. std::clamp needs the sheet to be at least 33
    // wide.
    const double x = std::clamp((left + right) / 2, 17.0, c.size().x - 16);
    const Box tally{{x - 12, 11.5}, {x + 12, c.size().y - 1}};
    c.stroke({{x, 8}, {x, 13}},
             {.width = 1.6, .color = paint::cinnabar, .taper = Taper::none, .blend = Blend::cover});
    drop_shadow(c, notched(tally, 2.5), 1);
    lacquer(c, notched(tally, 2.5));
    paper_sheet(c, notched(tally.inset(1.2), 2.5), mix(paint::paper, paint::silk, 0.4));
    write(c, word, tally.centre(), {.size = 13, .spacing = 0.5, .vertical = true});
  }
  c.grain();
}

void bar_fill(Canvas& c) {
  c.shade(box({}, c.size()), Blend::cover, [&](Vec at) {
    // Greys only: full white through the top quarter, then darkening to 0.7 at the bottom edge.
    const double light = 1 - 0.3 * ease(0.25, 1, at.y / c.size().y);
    return Pigment{{light, light, light}, 1};
  });
}

void caption_fade(Canvas& c) {
  c.shade(box({}, c.size()), Blend::cover, [&](Vec at) {
    return Pigment{{}, ease(0, c.size().y, at.y)};
  });
}

// It floats up at half its height, as the texts do, and so is painted twice as tall as it is seen.
void level_up(Canvas& c) {
  // The origin moves to the middle of the sheet, so {} below means the centre. The plaque, 18
  // high, comes out 36 high on a sheet of 37.
  const auto stretched = c.at(c.size() * 0.5, {1, 2});
  const Box plaque = Box::around({}, {88, 18});
  lacquer(c, notched(plaque, 3), deep(paint::cinnabar, 0.25));
  inlay(c, closed(notched(plaque.inset(0.5), 3)), 0.7, paint::gamboge);
  write(c, "等级上升", {}, {.size = 15, .spacing = 3}, mix(paint::gamboge, paint::white, 0.7));
}

// --- The signs, each painted about its middle and some 20 high.

void outlined(Canvas& c, const Path& outline, Rgb color) {
  c.fill(outline, color);
  c.stroke(closed(outline), {.width = 0.7, .taper = Taper::none, .rough = 0.2});
}

void pole(Canvas& c, Vec from, Vec to, double width, Rgb color) {
  c.stroke({from, to}, {.width = width,
                        .color = color,
                        .opacity = 1,
                        .taper = Taper::none,
                        .rough = 0.1,
                        .blend = Blend::cover});
}

void gatehouse(Canvas& c) {
  outlined(c, box({-7, -2}, {7, 9}), paint::white);
  outlined(c, box({-3, 1}, {3, 9}), paint::cinnabar);
  pole(c, {0, 1}, {0, 9}, 0.5, paint::ink);
  // The three curves meet at (-10, -4) and (10, -4), and filling closes the ridge between their
  // free ends. Painted last, the roof covers the middle of the wall's top edge.
  outlined(c,
           curve({{-5, -9}, {-7, -5}, {-10, -4}}) + curve({{-10, -4}, {0, -1.5}, {10, -4}}) +
               curve({{10, -4}, {7, -5}, {5, -9}}),
           paint::indigo);
}

// The drum that a plaintiff beats.
void drum(Canvas& c) {
  // The legs cross at about (0, 5). They go first because the drum, reaching down to 6.5, then
  // hides the crossing.
  for (const double side : {-1, 1}) pole(c, {-4 * side, 2}, {6 * side, 10}, 1.6, paint::umber);
  outlined(c, ellipse({0, -2}, 8.5, 8.5), paint::cinnabar);
  outlined(c, ellipse({0, -2}, 5.8, 5.8), paint::silk);
  // Twelve studs, 30 degrees apart, at 7.2 from the centre, about midway between the skin's 5.8
  // and the rim's 8.5.
  for (int stud = 0; stud < 12; ++stud)
    c.dab(Vec{0, -2} + heading(30 * stud) * 7.2, 0.55, paint::gamboge, 1, Blend::cover);
  c.dab({0, -2}, 1.8, paint::cinnabar);
}

void crossed_swords(Canvas& c) {
  for (const double degrees : {38, -38}) {
    // The turn must end with each pass: were the first still in force, the second sword would be
    // turned by 38 - 38 = 0 and stand upright.
    const auto turned = c.at({}, 1, degrees);
    outlined(c, {{0, -13}, {1.5, -10}, {1.5, 5}, {-1.5, 5}, {-1.5, -10}},
             pale(paint::azurite, 0.7));
    pole(c, {0, 5}, {0, 11}, 2, paint::cinnabar);
    pole(c, {-3.3, 5.5}, {3.3, 5.5}, 1.7, deep(paint::gold, 0.2));
  }
}

void wine_jar(Canvas& c) {
  outlined(c,
           blob({{-4, -6}, {-8.5, -1}, {-7.5, 6}, {-4, 10}, {4, 10}, {7.5, 6}, {8.5, -1}, {4, -6}}),
           paint::umber);
  outlined(c, {{-3, -10}, {3, -10}, {5.5, -5}, {-5.5, -5}}, paint::cinnabar);
  c.fill({{0, -3.5}, {5.8, 2.3}, {0, 8}, {-5.8, 2.3}}, paint::paper);
  write(c, "酒", {0, 2.3}, {.size = 6.5});
}

void medicine_gourd(Canvas& c) {
  const auto tilted = c.at({}, 1, 14);
  // Order hides the joins: the upper bulb covers the foot of the stem, and the red band lies where
  // the two bulbs overlap, between -2.3 and -1.
  pole(c, {0, -11.5}, {0, -8}, 2, paint::umber);
  outlined(c, ellipse({0, 4}, 6.8, 6.3), paint::gamboge);
  outlined(c, ellipse({0, -5}, 4.2, 4), paint::gamboge);
  pole(c, {-3.2, -1.6}, {3.2, -1.6}, 1.6, paint::cinnabar);
  c.stroke(curve({{2, -1.6}, {7, -1}, {9, 4}}),
           {.width = 1.5, .color = paint::cinnabar, .taper = Taper::nail, .blend = Blend::cover});
}

}  // namespace

void add_scene_pictures(Catalogue& catalogue) {
  catalogue.picture(picture::status_bar, in_units(status_bar_size), status_bar);
  catalogue.picture(picture::menu_strip, in_units(menu_strip_size), menu_strip);
  catalogue.picture(picture::bar_fill, {176, 12}, bar_fill);
  catalogue.picture(picture::caption_fade, {600, 128}, caption_fade);
  catalogue.picture(picture::level_up, {120, 37}, level_up);

  const std::pair<ResourceId, void (*)(Canvas&)> signs[] = {{sign::宅院, gatehouse},
                                                            {sign::衙门, drum},
                                                            {sign::武馆, crossed_swords},
                                                            {sign::酒楼, wine_jar},
                                                            {sign::医馆, medicine_gourd}};
  for (const auto& [id, motif] : signs) {
    // Only the function pointer is copied into the painter, so it does not depend on the local
    // `signs` array.
    catalogue.picture(id, {40, 40}, [motif](Canvas& c) {
      // To the left, since the caption reaches over the picture's right half.
      const auto placed = c.at({10.5, 19.5});
      motif(c);
    });
  }
}

}  // namespace lanchuan::pack
