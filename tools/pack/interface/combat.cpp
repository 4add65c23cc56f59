// The battle screen: the two status panels, the heroine's control panel with its buttons and tabs,
// the bars and gauges that grow on them, and the banner that names an art.
//
// The heroine's status panel is the opponent's mirrored, and the bars holder is shown on both, so
// neither carries a word.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/flourishes.hpp"
#include "parts/mounting.hpp"
#include "script/01_data/resources/combat_pictures.hpp"
#include "script/01_data/resources/menu_pictures.hpp"

namespace lanchuan::pack {
namespace {

using namespace combat_layout;

constexpr Rgb trough_color = deep(paint::lacquer, 0.72);

// Sunk into the wood: in shadow under its upper edge, and catching the light along its lower one.
void recess(Canvas& c, const Box& area, double radius, Rgb color = trough_color,
            double shadow_at_most = 0.7) {
  const double depth = std::min(3.5, area.size().y * 0.35);
  c.shade(rounded(area, radius), Blend::cover, [&](Vec at) {
    const double shadow = ease(area.low.y + depth, area.low.y, at.y);
    const double light = ease(area.high.y - 1.4, area.high.y, at.y);
    return Pigment{mix(mix(color, paint::ink, shadow_at_most * shadow), paint::ochre, 0.35 * light),
                   1};
  });
  inlay(c, closed(rounded(area.inset(-0.3), radius + 0.3)), 0.6);
}

void round_well(Canvas& c, Vec centre, double radius) {
  c.shade(ellipse(centre, radius, radius), Blend::cover, [&](Vec at) {
    const Vec off = at - centre;
    const double rim = ease(radius - 5, radius, off.length());
    const double upper = -off.y / radius;
    const double shadow = rim * ease(-0.5, 0.7, upper);
    const double light = rim * ease(-0.2, -0.9, upper);
    return Pigment{mix(mix(trough_color, paint::ink, 0.7 * shadow), paint::ochre, 0.4 * light), 1};
  });
  inlay(c, closed(ellipse(centre, radius + 0.3, radius + 0.3)), 0.8);
}

// Lit from above and the same all along, since the screen stretches it to any length.
void glowing_bar(Canvas& c, Rgb top, Rgb middle, Rgb bottom) {
  const double height = c.size().y;
  c.shade(box({}, c.size()), Blend::cover, [&](Vec at) {
    const double t = at.y / height;
    const Rgb body =
        t < 0.5 ? mix(top, middle, ease(0, 0.5, t)) : mix(middle, bottom, ease(0.5, 1, t));
    const double sheen = 0.45 * (1 - ease(0, 0.14, std::abs(t - 0.22)));
    return Pigment{mix(body, paint::white, sheen), 1};
  });
}

// --- The status panels

// The opponent's, at the top left: the portrait's window, then silk under the bars.
void status_plate(Canvas& c) {
  const Box all{{0.5, 0.5}, c.size() - Vec{0.5, 1}};
  drop_shadow(c, rounded(all, 5), 1);
  lacquer(c, rounded(all, 5));
  inlay(c, closed(rounded(all.inset(1.8), 3.5)), 0.6);

  const Box portrait = box_on(c, portrait_at, portrait_size);
  const Box bars = box_on(
      c, bars_at, Size{bars_holder_size.width * bars_scale, bars_holder_size.height * bars_scale});
  const Box ground{{portrait.high.x + 5, all.low.y + 4.5}, {all.high.x - 4.5, all.high.y - 4.5}};
  silk(c, ground, pale(mix(paint::malachite, paint::indigo, 0.45), 0.42));
  inlay(c, closed(box(ground.low, ground.high)), 0.6, paint::umber);
  corner_frets(c, ground.inset(2), 7, pale(paint::cinnabar, 0.2));
  // The right end is left free of the bars, and takes a curl of cloud.
  cloud_curl(c, {(bars.high.x + ground.high.x) / 2, ground.centre().y}, 15, paint::cinnabar, 0.6);

  recess(c, portrait.inset(-1.5), 1.5, deep(paint::indigo, 0.55));
  inlay(c, closed(rounded(portrait.inset(-2.6), 2.4)), 0.9);
  c.grain();
}

void bars_holder(Canvas& c) {
  const Box all{{0.5, 0.5}, c.size() - Vec{0.5, 0.5}};
  lacquer(c, rounded(all, 7), deep(paint::lacquer, 0.25));
  inlay(c, closed(rounded(all.inset(2.2), 5)), 1.2);
  // What a bar leaves as it runs down is pale, as in the scene's gauges, so that the figures, which
  // are written in ink across the whole bar, still read on it.
  for (const double y : {life_bar_y, force_bar_y}) {
    const Box bar = box_on(c, {0, y}, {bar_length, bar_height});
    recess(c, bar.inset(-1.2), 2, mix(paint::paper, paint::ink, 0.22), 0.25);
  }
  c.grain();
}

// Light enough for the figures, which are written over it in ink.
void force_bar(Canvas& c) {
  glowing_bar(c, mix(vivid::ice, paint::white, 0.5), mix(vivid::ice, vivid::blue, 0.45),
              mix(vivid::blue, vivid::purple, 0.3));
}

// The opponent's charge is a thin line that the screen lays under this frame, so the groove is left
// open for it.
void gauge_frame(Canvas& c) {
  const Box all{{0.2, 0.3}, c.size() - Vec{0.2, 0.3}};
  lacquer(c, rounded(all, 3.5));
  for (const double y : {all.low.y + 1.1, all.high.y - 1.1})
    inlay(c, {{all.low.x + 3.5, y}, {all.high.x - 3.5, y}}, 0.5);
  const Box groove = box_on(c, {}, {enemy_gauge_length, enemy_gauge_height});
  inlay(c, closed(rounded(groove.inset(-0.4), 1)), 0.5, deep(paint::ink, 0.4));
  c.grain();
  hollow(c, box(groove.low, groove.high));
}

// A ribbon whose tails fold back behind it. The art's name is written large and red on the middle,
// which is kept pale.
void art_banner(Canvas& c) {
  const Vec size = c.size();
  const double middle = size.x / 2;
  const Box band{{22, 5}, {size.x - 22, size.y - 7}};
  for (const double side : {-1, 1}) {
    const auto facing = c.at({middle, 0}, {side, 1});
    const double end = -middle + 1, inner = band.low.x - middle;
    const Path tail{{end, 11}, {inner + 8, 11}, {inner + 8, 38}, {end, 38}, {end + 7, 24.5}};
    drop_shadow(c, tail, 1);
    lacquer(c, tail, deep(paint::cinnabar, 0.3));
    inlay(c, {{end + 2, 12.8}, {inner + 8, 12.8}}, 0.5);
    inlay(c, {{end + 2, 36.2}, {inner + 8, 36.2}}, 0.5);
    // Where the ribbon turns under: the fold, in shadow.
    c.fill({{inner, band.high.y}, {inner + 8, band.high.y}, {inner + 8, 38}},
           deep(paint::cinnabar, 0.6));
  }
  drop_shadow(c, box(band.low, band.high), 1.2);
  c.shade(box(band.low, band.high), Blend::cover, [&](Vec at) {
    const double off = std::abs(at.x - middle) / (band.size().x / 2);
    const double edge = std::abs(at.y - band.centre().y) / (band.size().y / 2);
    const Rgb light = mix(paint::white, paint::paper, 0.3);
    return Pigment{
        mix(mix(light, paint::silk, ease(0.35, 1, off)), paint::silk, 0.5 * ease(0.6, 1, edge)), 1};
  });
  for (const double y : {band.low.y + 1.3, band.high.y - 1.3})
    c.stroke({{band.low.x, y}, {band.high.x, y}}, {.width = 1.3,
                                                   .color = paint::cinnabar,
                                                   .opacity = 0.85,
                                                   .taper = Taper::none,
                                                   .rough = 0.2,
                                                   .blend = Blend::cover});
  for (const double y : {band.low.y + 3, band.high.y - 3})
    inlay(c, {{band.low.x + 1, y}, {band.high.x - 1, y}}, 0.5);
  c.grain();
}

// --- The control panel

// Where the panel's centre lies on the screen: its bottom left corner is the screen's.
constexpr Point panel_centre{(panel_size.width - screen.width) / 2,
                             (panel_size.height - screen.height) / 2};

Vec on_panel(const Canvas& c, Point at) {
  return place_on(c, {at.x - panel_centre.x, at.y - panel_centre.y});
}
Box box_on_panel(const Canvas& c, Point at, Size size) {
  return Box::around(on_panel(c, at), in_units(size));
}

void control_panel(Canvas& c) {
  const Vec size = c.size();
  // Its left and bottom edges are the screen's, so only the corner that stands free is rounded.
  const double corner = 9;
  const Path outline = Path{{0, size.y}, {0, 0}} +
                       arc({size.x - corner, corner}, corner, corner, 270, 360) +
                       Path{{size.x, size.y}};
  lacquer(c, outline);
  const double border = 1.4;
  inlay(c,
        Path{{0, border}} +
            arc({size.x - corner, corner}, corner - border, corner - border, 270, 360) +
            Path{{size.x - border, size.y}},
        0.7);
  cloud_curl(c, {30, 40}, 40, paint::gold, 0.45);

  const Box note{on_panel(c, {tooltip.left, tooltip.top}),
                 on_panel(c, {tooltip.right, tooltip.bottom})};
  paper_sheet(c, notched(note, 3), mix(paint::paper, paint::white, 0.3));
  inlay(c, closed(notched(note.inset(1.2), 2.4)), 0.5, paint::umber);

  for (const Point at : {view_attributes_at, escape_at, switch_at, attack_at})
    round_well(c, on_panel(c, at), round_button.width / 2 + 1.5);

  const Size tabs{5 * tab_size.width + 4 * tab_spacing, tab_size.height};
  recess(c, box_on_panel(c, tabs_at, tabs).inset(-1.5), 2.5);

  for (int slot = 0; slot < 6; ++slot) {
    const Point at{slots_at.x + (slot - 2.5) * (slot_size.width + slot_spacing), slots_at.y};
    recess(c, box_on_panel(c, at, slot_size).inset(-1), 2);
  }
  for (const Point at : {previous_page_at, next_page_at})
    recess(c, box_on_panel(c, at, page_button).inset(-1), 3);

  // Each sixth of the gauge is marked above it as well as in it, since the fill covers the groove.
  const Box gauge = box_on_panel(c, charge_at, {charge_length * charge_scale, charge_height});
  recess(c, gauge.inset(-1), 2);
  for (int mark = 1; mark < 6; ++mark) {
    const double x = std::lerp(gauge.low.x, gauge.high.x, mark / 6.0);
    inlay(c, {{x, gauge.low.y + 1}, {x, gauge.high.y - 0.5}}, 0.6,
          mix(trough_color, paint::gold, 0.35));
    inlay(c, {{x, gauge.low.y - 3.6}, {x, gauge.low.y - 1.6}}, 0.8);
  }
  c.grain();
}

void charge_fill(Canvas& c) {
  glowing_bar(c, mix(vivid::gold, paint::white, 0.5), mix(vivid::gold, vivid::orange, 0.35),
              deep(mix(vivid::orange, vivid::red, 0.6), 0.25));
}

// --- Buttons and tabs

enum class State { normal, pressed, disabled };

struct RoundFace {
  std::string_view word;
  Rgb face, letter;
  bool lacquered;
  picture::CombatButton ids;
};

// A disc of lacquer with a face inlaid in gold. A pressed one sinks into its well.
void disc_button(Canvas& c, const RoundFace& look, State state) {
  const bool pressed = state == State::pressed, disabled = state == State::disabled;
  const Vec centre = c.size() * 0.5 + Vec{0, pressed ? 0 : -0.5};
  const double radius = 18.8, face = 15.6;
  const Rgb dull = mix(paint::paper, paint::grey_ink, 0.45);
  if (!pressed) drop_shadow(c, ellipse(centre, radius, radius), 1);
  lacquer(c, ellipse(centre, radius, radius),
          disabled  ? mix(paint::lacquer, paint::grey_ink, 0.6)
          : pressed ? deep(paint::cinnabar, 0.25)
                    : paint::lacquer);
  const Rgb ground = disabled ? dull : pressed ? mix(look.face, paint::umber, 0.25) : look.face;
  if (look.lacquered)
    lacquer(c, ellipse(centre, face, face), ground);
  else
    paper_sheet(c, ellipse(centre, face, face), ground);
  inlay(c, closed(ellipse(centre, face + 0.9, face + 0.9)), 0.9,
        disabled  ? mix(paint::gold, paint::grey_ink, 0.6)
        : pressed ? paint::gamboge
                  : paint::gold);
  // Two characters, six bytes, share the face that one would fill.
  const bool two = look.word.size() > 3;
  write(c, look.word, centre + Vec{0, 0.3}, {.size = two ? 12.5 : 21, .spacing = two ? 0.5 : 0},
        disabled ? mix(paint::grey_ink, dull, 0.35) : look.letter);
  if (pressed) {
    c.wash(
        ellipse(centre, face, face),
        {.opacity = 0.18, .wobble = 0, .mottle = 0, .fade = Ramp{centre - Vec{0, face}, centre}});
  }
  c.grain();
}

void add_round_button(Catalogue& catalogue, const RoundFace& look) {
  const auto add = [&](ResourceId id, State state) {
    catalogue.picture(id, in_units(round_button), [=, seed = bits_of(look.ids.normal)](Canvas& c) {
      // The same grain in every look, or the wood would seem to crawl under the pointer.
      c.chance = Chance(seed);
      disc_button(c, look, state);
    });
  };
  add(look.ids.normal, State::normal);
  add(look.ids.pressed, State::pressed);
  if (look.ids.disabled) add(*look.ids.disabled, State::disabled);
}

// A chosen tab is lit cinnabar with a gold letter; the others are dark wood with a pale one.
void style_tab(Canvas& c, std::string_view word, bool chosen) {
  const Box body{{0.5, 0.5}, c.size() - Vec{0.5, 0.5}};
  lacquer(c, notched(body, 3),
          chosen ? mix(paint::cinnabar, paint::gamboge, 0.12) : deep(paint::lacquer, 0.1));
  inlay(c, closed(notched(body.inset(1.5), 2)), chosen ? 0.9 : 0.5,
        chosen ? paint::gamboge : deep(paint::gold, 0.3));
  write(c, word, body.centre() + Vec{0, 0.3}, {.size = 15},
        chosen ? mix(paint::gamboge, paint::white, 0.35) : pale(paint::silk, 0.2));
  c.grain();
}

}  // namespace

void add_combat_pictures(Catalogue& catalogue) {
  catalogue.picture(picture::status_plate, in_units(plate_size), status_plate);
  catalogue.picture(picture::bars_holder, in_units(bars_holder_size), bars_holder);
  catalogue.picture(picture::force_bar, {bar_length, bar_height}, force_bar);
  catalogue.picture(picture::gauge_frame, in_units(gauge_frame_size), gauge_frame);
  catalogue.picture(picture::art_banner, in_units(banner_size), art_banner);
  catalogue.picture(picture::control_panel, in_units(panel_size), control_panel);
  catalogue.picture(picture::charge_fill, {charge_length, charge_height}, charge_fill);

  const Rgb paper_face = mix(paint::paper, paint::silk, 0.35);
  const Rgb ink_letter = deep(paint::lacquer, 0.35);
  for (const RoundFace& look :
       {RoundFace{"属性", paper_face, ink_letter, false, picture::view_attributes},
        RoundFace{"逃", paper_face, deep(paint::indigo, 0.3), false, picture::escape},
        RoundFace{"物品", paper_face, ink_letter, false, picture::switch_to_items},
        RoundFace{"攻", paint::cinnabar, mix(paint::gamboge, paint::white, 0.45), true,
                  picture::attack}})
    add_round_button(catalogue, look);

  // The same tabs as on the styles page, in the same order.
  for (int index = 0; const std::string_view word : style_page::tabs) {
    for (const bool chosen : {false, true}) {
      const ResourceId id = chosen ? picture::style_tab_pressed(index) : picture::style_tab(index);
      catalogue.picture(id, in_units(tab_size),
                        [=, seed = bits_of(picture::style_tab(index))](Canvas& c) {
                          c.chance = Chance(seed);
                          style_tab(c, word, chosen);
                        });
    }
    ++index;
  }
}

}  // namespace lanchuan::pack
