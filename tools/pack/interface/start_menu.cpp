// The title scene, its menu, and the panel on which the heroine is made.
#include "interface/interface.hpp"
#include "kit/lettering.hpp"
#include "parts/land.hpp"
#include "parts/mounting.hpp"
#include "parts/trees.hpp"
#include "script/01_data/resources/menu_pictures.hpp"

namespace lanchuan::pack {
namespace {

using namespace start_menu;

// She stands in the bow of a skiff, too far off to have a face.
void lone_boat(Canvas& c) {
  c.wash(ellipse({0, 6}, 40, 3), {.color = paint::indigo, .opacity = 0.3, .soft = 2});
  c.fill(blob({{-14, -1}, {-12, -11}, {0, -14}, {12, -11}, {14, -1}}), deep(paint::ochre, 0.3));
  for (const double x : {-7, 0, 7})
    c.stroke(curve({{x - 1, -1}, {x - 1, -8}, {x + 1, -13}}), {.width = 0.6});
  // Two curves share their ends at (40, -8) and (-44, -7) to make the closed hull, which covers
  // the foot of the cabin painted before it.
  c.fill(curve({{-44, -7}, {-20, -2}, {20, -2}, {40, -8}}) +
             curve({{40, -8}, {24, 3}, {-24, 4}, {-44, -7}}),
         deep(paint::umber, 0.5));
  c.stroke({{-22, -8}, {-35, -20}}, {.width = 1, .taper = Taper::none});
  c.fill(blob({{-29, -24}, {-26, -20}, {-25, -12}, {-20, -4}, {-33, -4}, {-32, -14}}),
         paint::white);
  c.stroke(curve({{-30, -24}, {-32, -14}, {-33, -4}}), {.width = 0.7});
  c.stroke(curve({{-27, -22}, {-25, -12}, {-20, -4}}), {.width = 0.7});
  c.dab({-29, -26.5}, 2.6);
  c.stroke(curve({{-28, -29}, {-23, -29}, {-19, -24}}), {.width = 2, .taper = Taper::nail});
  c.stroke(curve({{-32, -16}, {-25, -16}, {-19, -18}, {-12, -16}}),
           {.width = 2, .color = paint::cinnabar, .taper = Taper::nail, .blend = Blend::cover});
}

// The sky is left empty for the title, and the middle of the river for the scroll.
void title_scene(Canvas& c) {
  c.ground();
  sky(c, mix(paint::gamboge, paint::rouge, 0.3), 0.2, 300);
  // Painted from far to near, each layer over the last: the ridges are faintest and the ink of the
  // mountains rises from 0.5 to 0.8. Mist and water come after, so that they lie over the
  // mountains' feet.
  far_ridge(c, {{-20, 230}, {70, 186}, {150, 214}, {230, 196}, {330, 236}, {470, 214}, {620, 190}},
            {.opacity = 0.18});
  far_ridge(c, {{60, 270}, {170, 228}, {260, 252}, {380, 232}, {520, 262}}, {.opacity = 0.26});
  birds(c, {196, 186}, 5);
  mountain(c, {590, 96}, 150, 250, {.ink = 0.5, .top = paint::azurite, .tint = 0.4, .craggy = 1.6});
  mountain(c, {6, 120}, 160, 230, {.ink = 0.6, .top = paint::azurite, .tint = 0.5, .craggy = 1.6});
  mountain(c, {540, 206}, 190, 150, {.ink = 0.8, .tint = 0.6});
  mountain(c, {66, 226}, 170, 120, {.ink = 0.8, .tint = 0.6});
  mist(c, {300, 330}, 700, 80);
  water(c, {-20, 318}, {620, 500}, 0.34);
  {
    // Places the boat's own origin on the river at 1.25 times its size; the braces end this, so
    // the bank is again in the sheet's coordinates.
    const auto afloat = c.at({512, 396}, 1.25);
    lone_boat(c);
  }
  bank(c, {{-40, 416}, {50, 418}, {130, 446}, {220, 490}}, 90);
  leafy_tree(c, {44, 440}, 150, 0.3,
             {.color = mix(paint::rouge, paint::white, 0.3), .blend = Blend::cover});
  boulder(c, {30, 466}, 96, 52);
  boulder(c, {100, 474}, 48, 24);
  for (const Vec at : {Vec{136, 462}, {158, 474}, {74, 478}}) grass(c, at, 16);
  c.grain();
}

void cloud_band(Canvas& c) {
  const Vec middle = c.size() * 0.5;
  for (const Vec off : {Vec{-130, 10}, {20, -8}, {140, 12}})
    mist(c, middle + off, 300, 56, 0.5, paint::white);
}

void menu_word(Canvas& c, std::string_view word, Look look) {
  const Vec middle = c.size() * 0.5;
  // Hover and pressed are not told apart: both give the glow and the red word.
  const bool lit = look != Look::normal;
  if (lit) {
    c.stroke(
        {{middle.x, 4}, {middle.x, c.size().y - 3}},
        {.width = 36, .color = paint::gamboge, .opacity = 0.35, .taper = Taper::none, .dry = 0.4});
  }
  write(c, word, middle, {.size = 28, .spacing = 2, .vertical = true},
        lit ? paint::cinnabar : paint::ink);
}

void creation_panel(Canvas& c) {
  const Box all{{}, c.size()};
  c.ground(paint::lacquer);
  panel(c, all, 5, 6);
  {
    // Keeps the landscape off the panel's border and the help sheet, which begins at x = 400. Clip
    // and faintness apply together and end with the braces.
    const auto inside = c.clip(box({13, 13}, {390, 467}));
    // Multiplies the opacities in this block: the ridge's 0.3 ends up at 0.165.
    const auto distant = c.faint(0.55);
    far_ridge(c, {{0, 420}, {70, 386}, {150, 420}, {240, 404}, {400, 450}}, {.opacity = 0.3});
    mountain(c, {64, 338}, 150, 130, {.ink = 0.6});
    mountain(c, {150, 394}, 130, 76, {.ink = 0.5});
    birds(c, {168, 352}, 3);
  }
  corner_frets(c, all.inset(17), 14, pale(paint::cinnabar, 0.25));

  // Given straight in the sheet's coordinates, unlike the fields below, whose places come from the
  // screen's definition through box_on.
  const Box help{{400, 26}, {584, 402}};
  paper_sheet(c, notched(help, 4), mix(paint::paper, paint::silk, 0.45));
  inlay(c, closed(notched(help, 4)), 0.7);

  const Lettering caption{.size = 21};
  for (const auto& [word, at] : {std::pair{"姓", surname_at}, {"名", given_name_at}}) {
    const Box field = box_on(c, at, name_field);
    paper_sheet(c, rounded(field, 2), paint::white);
    inlay(c, closed(rounded(field, 2)), 1, paint::lacquer);
    write(c, word, {field.low.x - 16, field.centre().y}, caption, deep(paint::cinnabar, 0.2));
  }
  // 22 right of the middle, x = 322 on this sheet of 600, level with the surname field.
  write(c, "各限两字", place_on(c, {22, surname_at.y}), {.size = 13, .hand = Hand::regular},
        paint::grey_ink);
  c.stroke({{40, 104}, {380, 104}},
           {.width = 1.2, .color = paint::cinnabar, .opacity = 0.6, .dry = 0.2});

  for (int i = 0; const std::string_view attribute : attributes) {
    // Two columns: i = 3 gives column 1 and row 1. Only the first place is converted; the pitch is
    // added afterwards in sheet coordinates, where adding goes down.
    const Vec at =
        place_on(c, first_value_at) + Vec{i % 2 * value_pitch.width, i / 2 * value_pitch.height};
    write(c, attribute, at - Vec{46, 0}, {.size = 19}, paint::umber);
    c.stroke({at + Vec{-21, 14}, at + Vec{21, 14}},
             {.width = 1, .color = paint::ochre, .opacity = 0.8});
    ++i;
  }
  c.grain();
}

}  // namespace

void add_start_menu(Catalogue& catalogue) {
  // The painter's coordinates are written for this size, so changing it alone would leave the
  // scene out of place.
  catalogue.picture(picture::title_scene, {600, 480}, title_scene);
  catalogue.picture(picture::cloud_band, in_units(cloud_size), cloud_band);
  catalogue.picture(picture::subtitle, in_units(subtitle_size), [](Canvas& c) {
    write(c, "一剑一舟一江湖", c.size() * 0.5, {.size = 22, .spacing = 4},
          deep(paint::indigo, 0.3));
  });
  for (std::uint32_t index = 0; const std::string_view word : words) {
    // index++ gives each word the picture of the same position, so the order of `words` decides
    // which is which. The painter copies the string_view, not its characters, which must therefore
    // outlive it.
    add_button(catalogue, word_pictures(index++), in_units(word_size),
               [word](Canvas& c, Look look) { menu_word(c, word, look); });
  }
  catalogue.picture(picture::creation_panel, {600, 480}, creation_panel);
}

}  // namespace lanchuan::pack
