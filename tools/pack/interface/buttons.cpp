// Buttons and portrait frames.
#include "interface/interface.hpp"
#include "parts/mounting.hpp"
#include "script/01_data/resources/pictures.hpp"

namespace lanchuan::pack {
namespace {

Rgb face_color(Look look) {
  switch (look) {
    case Look::hover: return mix(paint::white, paint::gamboge, 0.3);
    case Look::pressed: return mix(paint::silk, paint::ochre, 0.3);
    default: return mix(paint::paper, paint::silk, 0.4);
  }
}

Rgb rim_color(Look look) {
  // Hover and pressed share a rim, and are told apart by the face and by the sinking.
  return look == Look::normal ? paint::lacquer : deep(paint::cinnabar, 0.2);
}

// Room for the shadow, into which a pressed button sinks.
Box body_of(Canvas& c, Look look) {
  // Both corners move by the same 0.5, so the button sinks without changing size: at a height of
  // 35 it spans 0.5 to 33.5, and pressed 1 to 34.
  const Vec sunk{0, look == Look::pressed ? 0.5 : 0};
  return {Vec{1, 0.5} + sunk, c.size() - Vec{1, 1.5} + sunk};
}

void tablet(Canvas& c, Look look) {
  const Box body = body_of(c, look);
  // A pressed tablet lies flat on the page, so it casts no shadow.
  if (look != Look::pressed) drop_shadow(c, notched(body, 4), 1);
  lacquer(c, notched(body, 4), rim_color(look));
  // Inset by 2, so the lacquer beneath is left showing as the rim.
  paper_sheet(c, notched(body.inset(2), 4), face_color(look));
  inlay(c, closed(notched(body.inset(2), 4)), 0.6);
  c.grain();
}

// A small hand scroll between its two rollers.
void hand_scroll(Canvas& c, Look look) {
  const auto [low, high] = body_of(c, look);
  const Box sheet{low + Vec{2, 2.5}, high - Vec{2, 2.5}};
  if (look != Look::pressed) drop_shadow(c, box(sheet.low, sheet.high), 1.5);
  silk(c, sheet, mix(rim_color(look), paint::ochre, 0.35));
  // The paper is 1.5 shorter than the silk at top and bottom, which leaves a strip of silk along
  // both edges.
  paper_sheet(c, box(sheet.low + Vec{0, 1.5}, sheet.high - Vec{0, 1.5}), face_color(look));
  // The rollers come after the sheet to hide its ends: the left one reaches to 3.2 past the body's
  // edge, and the sheet begins at 2.
  for (const double x : {low.x + 1.5, high.x - 1.5}) {
    lacquer(c, rounded({{x - 1.7, low.y}, {x + 1.7, high.y}}, 1.2), rim_color(look));
    for (const double y : {low.y + 1.4, high.y - 1.4})
      c.dab({x, y}, 1.3, paint::gold, 1, Blend::cover);
  }
  c.grain();
}

// A slip of paper on the map. Its name fills nearly all of it.
void slip(Canvas& c, Look look) {
  // Takes nearly the whole canvas instead of body_of, so a slip has no shadow and does not sink;
  // its look shows in the paper and the line alone.
  const Box body{{0.5, 0.5}, c.size() - Vec{0.5, 0.5}};
  paper_sheet(c, notched(body, 2.5), look == Look::normal ? paint::white : face_color(look));
  inlay(c, closed(notched(body, 2.5)), look == Look::normal ? 0.8 : 1.2,
        mix(rim_color(look), paint::cinnabar, 0.4));
  c.grain();
}

void seal_stone(Canvas& c, Look look) {
  const Box body = body_of(c, look);
  drop_shadow(c, rounded(body, 3), 1);
  // Only the pressed look is told apart here, by a deeper red on a body that has sunk.
  c.wash(rounded(body, 3), {.color = deep(paint::cinnabar, look == Look::pressed ? 0.35 : 0.1),
                            .opacity = 1,
                            .wobble = 0.3,
                            .cloud = {10, 10},
                            .blend = Blend::cover});
  inlay(c, closed(rounded(body.inset(2), 1.5)), 0.5, paint::silk);
  c.grain();
}

// The portrait, 83 × 99, shows through the middle.
void portrait_frame(Canvas& c) {
  const Box all{{0.5, 0.5}, c.size() - Vec{0.5, 0.5}};
  lacquer(c, rounded(all.inset(1), 3));
  silk(c, all.inset(4), paint::silk);
  inlay(c, closed(rounded(all.inset(2.5), 2)), 0.5);
  // On the 99 by 115 canvas the opening is 82 by 98, so the frame overlaps a centred portrait by
  // half a unit on every side. It is cut after the lacquer and silk, which would otherwise fill
  // it.
  hollow(c, notched(all.inset(8), 3));
  inlay(c, closed(notched(all.inset(8), 3)), 0.9, paint::lacquer);
  c.grain();
}

// The portrait shows from 1.5 to 78 below the top, and the name is written on the tablet under it.
void person_frame(Canvas& c, Look look) {
  // The width follows the canvas but the heights are fixed, and the frame stops at 98.5 of the 105
  // registered below.
  const Box all{{0.3, 0.3}, {c.size().x - 0.3, 98.5}};
  lacquer(c, rounded(all, 2.5), rim_color(look));
  const Path window = notched({{3, 3}, {all.high.x - 2.7, 75.5}}, 2.5);
  hollow(c, window);
  inlay(c, closed(window), look == Look::normal ? 0.6 : 1.1,
        look == Look::normal ? paint::gold : paint::gamboge);
  paper_sheet(c, box({1.2, 76.3}, {all.high.x - 0.9, 96}), face_color(look));
  // A thin film over the opening, which dims the portrait seen through it without hiding it.
  if (look == Look::pressed) c.wash(window, {.opacity = 0.15, .wobble = 0, .mottle = 0});
  c.grain();
}

}  // namespace

// Registers one picture for each distinct id among the three looks. All of them share one size and
// one painter, which is told the look to draw.
void add_button(Catalogue& catalogue, const ButtonPictures& ids, Vec size,
                const std::function<void(Canvas&, Look)>& paint) {
  const auto add = [&](ResourceId id, Look look) {
    // Everything is captured by value, the painter included, so the picture does not depend on
    // this call's arguments. The seed comes from the normal id whichever look is drawn.
    catalogue.picture(id, size, [=, seed = bits_of(ids.normal)](Canvas& c) {
      // The same grain in every look, or the wood would seem to crawl under the pointer.
      c.chance = Chance(seed);
      paint(c, look);
    });
  };
  add(ids.normal, Look::normal);
  // Ids may repeat when a button lacks a look of its own. The first look to use an id keeps it, so
  // if pressed equals hover, the hover picture serves for both.
  if (ids.hover != ids.normal) add(ids.hover, Look::hover);
  if (ids.pressed != ids.normal && ids.pressed != ids.hover) add(ids.pressed, Look::pressed);
}

void add_common_buttons(Catalogue& catalogue) {
  add_button(catalogue, picture::button, {76, 35}, tablet);
  add_button(catalogue, picture::seal_button, {64, 30}, seal_stone);
  add_button(catalogue, picture::jump_button, {108, 40}, hand_scroll);
  add_button(catalogue, picture::place_button, {56, 22}, slip);
  add_button(catalogue, picture::person_frame, {68, 105}, person_frame);
  // Not a button: it has a single look, so it goes to the catalogue directly.
  catalogue.picture(picture::portrait_frame, {99, 115}, portrait_frame);
}

}  // namespace lanchuan::pack
