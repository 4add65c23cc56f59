// The boxes in which people speak and the game asks.
#include "interface/interface.hpp"
#include "parts/land.hpp"
#include "parts/mounting.hpp"
#include "parts/trees.hpp"
#include "script/01_data/resources/menu_pictures.hpp"

namespace lanchuan::pack {
namespace {

// So faint that text reads over it.
void watermark(Canvas& c, const Box& sheet) {
  const auto inside = c.clip(box(sheet.low, sheet.high));
  const auto here = c.at(sheet.high, sheet.size().y / 120);
  far_ridge(c, {{-260, 0}, {-190, -30}, {-150, -18}, {-90, -58}, {-40, -34}, {40, -50}},
            {.opacity = 0.07, .depth = 50});
  far_ridge(c, {{-170, 6}, {-110, -18}, {-60, -10}, {-10, -30}, {50, -16}},
            {.opacity = 0.08, .depth = 40});
}

// 580 × 147, and mirrored for a speaker on the right. The portrait stands at the left, the name on
// the ribbon beside it, and three rows of text under that.
void dialogue_box(Canvas& c) {
  const Box all{{1, 2}, c.size() - Vec{1, 2}};
  drop_shadow(c, rounded(all, 4), 1.5);
  panel(c, all, 3, 2.5);
  watermark(c, all.inset(6));

  const Box portrait = Box::around({52, 60.5}, {83, 99});
  lacquer(c, rounded(portrait.inset(-2.2), 1.5));
  paper_sheet(c, box(portrait.low, portrait.high), paint::silk);
  cloud_curl(c, {48, 125}, 44, paint::cinnabar, 0.55);

  // The name is written in white, so its ribbon is dark.
  const Path ribbon = notched(Box::around({161, 25.5}, {126, 29}), 4);
  lacquer(c, ribbon, deep(paint::cinnabar, 0.45));
  inlay(c, closed(notched(Box::around({161, 25.5}, {123, 26}), 4)), 0.5);
  c.stroke(
      {{229, 25.5}, {380, 25.5}},
      {.width = 1, .color = paint::cinnabar, .opacity = 0.6, .taper = Taper::nail, .dry = 0.2});
  c.grain();
}

void plain_box(Canvas& c) {
  const Box all{{2, 1.5}, c.size() - Vec{2, 2.5}};
  drop_shadow(c, rounded(all, 4));
  panel(c, all, 3.5, 3);
  watermark(c, all.inset(7));
  corner_frets(c, all.inset(10.5), 11, pale(paint::cinnabar, 0.25));
  c.grain();
}

// One turn of the brush.
void highlight_circle(Canvas& c) {
  const Vec centre = c.size() * 0.5;
  Path turn;
  for (double t = 0; t <= 1; t += 0.01)
    turn.push_back(centre + heading(-130 + 385 * t) * (centre.x * (0.93 - 0.05 * t)));
  c.stroke(turn, {.width = centre.x * 0.12,
                  .color = {1, 1, 1},
                  .opacity = 1,
                  .dry = 0.15,
                  .rough = 0.25,
                  .blend = Blend::cover});
}

}  // namespace

void add_common_boxes(Catalogue& catalogue) {
  catalogue.picture(picture::dialogue_box, {580, 147}, dialogue_box);
  catalogue.picture(picture::battle_dialogue_box, {420, 110}, plain_box);
  catalogue.picture(picture::tip_box, {389, 134}, plain_box);
  catalogue.picture(picture::list_box, {390, 250}, [](Canvas& c) {
    panel(c, {{}, c.size()}, 3, 2.5);
    watermark(c, Box{{}, c.size()}.inset(6));
    c.grain();
  });
  catalogue.picture(picture::highlight_circle, {96, 96}, highlight_circle);
}

}  // namespace lanchuan::pack
