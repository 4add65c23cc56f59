// The battle's effects: which painter shows each, in what colour and for how long.
#include "effects/painters.hpp"
#include "families.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/moves.hpp"

namespace lanchuan::pack {
namespace effects {
namespace {

struct Pace {
  double rate;
  int frames;
  int lead = effect_lead;
};

// Wide effects take fewer frames a second, to keep their sheets small.
constexpr Pace quick{24, 13}, steady{20, 13}, wide{16, 10}, widest{12, 8}, creeping{12, 15, 833};

// Effects may share a painter and differ only in colour and pace. The painter is also compared in
// add, to tell which effects show on the caster.
struct Row {
  Effect effect;
  Painter* paint;
  Rgb accent;
  Pace pace;
};

// clang-format off
constexpr Row rows[] = {
    {Effect::impact,             impact,          vivid::orange, quick},
    {Effect::heavy_impact,       heavy_impact,    vivid::red,    wide},
    {Effect::flurry,             flurry_of_blows, vivid::gold,   steady},
    {Effect::taiji,              taiji,           vivid::blue,   wide},
    {Effect::seven_ruptures,     seven_ruptures,  vivid::red,    wide},
    {Effect::palm_wave,          palm_wave,       vivid::blue,   wide},
    {Effect::soft_ripples,       soft_ripples,    vivid::jade,   steady},
    {Effect::blazing_palm,       blazing_palm,    vivid::red,    wide},
    {Effect::falling_petals,     falling_petals,  vivid::pink,   widest},
    {Effect::dragon,             dragon,          vivid::gold,   widest},
    {Effect::finger_beam,        finger_beam,     vivid::blue,   quick},
    {Effect::golden_beam,        golden_beam,     vivid::gold,   steady},
    {Effect::six_beams,          six_beams,       vivid::jade,   wide},
    {Effect::lotus,              lotus,           vivid::pink,   steady},
    {Effect::sword_arc,          sword_arc,       vivid::blue,   quick},
    {Effect::crossed_arcs,       crossed_arcs,    vivid::red,    wide},
    {Effect::golden_serpent,     golden_serpent,  vivid::gold,   steady},
    {Effect::heavy_blade,        heavy_blade,     vivid::orange, wide},
    {Effect::rain_of_swords,     rain_of_swords,  vivid::blue,   wide},
    {Effect::needles,            needles,         vivid::red,    steady},
    {Effect::frost,              frost,           vivid::ice,    steady},
    {Effect::poison,             poison,          vivid::venom,  steady},
    {Effect::drain,              drain,           vivid::blue,   wide},
    {Effect::purple_haze,        purple_haze,     vivid::purple, wide},
    {Effect::swirling_script,    swirling_script, vivid::gold,   widest},
    {Effect::darts,              darts,           vivid::red,    quick},
    {Effect::ice_shards,         ice_shards,      vivid::ice,    quick},
    {Effect::healing,            healing,         vivid::jade,   steady},
    {Effect::restoring_force,    restoring_force, vivid::blue,   steady},

    {Effect::foe_impact,         impact,          vivid::red,    quick},
    {Effect::foe_heavy_impact,   heavy_impact,    vivid::orange, wide},
    {Effect::foe_claws,          claws,           vivid::red,    quick},
    {Effect::foe_sword_arc,      sword_arc,       vivid::red,    quick},
    {Effect::foe_rain_of_swords, rain_of_swords,  vivid::purple, wide},
    {Effect::foe_palm_wave,      palm_wave,       vivid::orange, wide},
    {Effect::foe_finger_beam,    golden_beam,     vivid::orange, steady},
    {Effect::foe_poison,         poison,          vivid::venom,  creeping},
    {Effect::foe_frost,          frost,           vivid::ice,    steady},
    {Effect::foe_drain,          drain,           vivid::purple, wide},
    {Effect::foe_flame,          wildfire,        vivid::red,    wide},
    {Effect::foe_dragon,         dragon,          vivid::orange, widest},
    {Effect::foe_needles,        needles,         vivid::pink,   steady},
    {Effect::foe_taiji,          taiji,           vivid::jade,   wide},
    {Effect::foe_golden_palm,    golden_palm,     vivid::gold,   widest},
    {Effect::foe_twin_fists,     twin_fists,      vivid::orange, steady},
    {Effect::foe_ink_splash,     ink_splash,      paint::indigo, wide},
    {Effect::foe_gale,           gale,            vivid::ice,    wide},
    {Effect::foe_healing,        healing,         vivid::jade,   steady},
};
// clang-format on

constexpr Vec sheet_size{480, 320};
// The figure that an effect of the heroine's shows on, on its sheet.
constexpr Vec target{170, 170};

// Turns one row into an animation whose action number is the effect's value. It works out where
// the figure stands on the sheet, and hands the catalogue a function that paints any one frame.
void add(Catalogue& catalogue, const Row& row) {
  const int action = static_cast<int>(row.effect);
  // Relies on the order of the enumeration: each effect of the heroine's must stand before
  // foe_impact, and each of the foes' from there on.
  const bool hers = row.effect < Effect::foe_impact;
  const bool on_caster = row.paint == healing || row.paint == restoring_force;
  const double side = hers ? 1 : -1;
  // Where the caster stands as seen from the target, which is the painters' origin. The height
  // changes sign with the side, as the roles of the two are then swapped.
  const Vec caster{heroine_stands_at.x - opponent_stands_at.x,
                   side * (opponent_stands_at.y - heroine_stands_at.y)};
  const Vec shown_on = on_caster ? caster : Vec();
  const Vec middle{side * (shown_on.x - figure_stands_back), shown_on.y};
  // Puts the figure's middle at x 170 on the heroine's sheets and at 480 - 170 = 310 on the foes',
  // leaving the wider part of the sheet to the side that the attack comes from.
  const Vec origin = Vec{hers ? target.x : sheet_size.x - target.x, target.y} - middle;
  // The number of the frame in which the blow lands. The creeping pace gives 833 * 12 / 1000 =
  // 9.996, so 10.
  const double height = std::round(row.pace.lead * row.pace.rate / 1000);

  // The function below captures by value, the row included, so it depends on nothing local to this
  // call.
  catalogue.animation(
      {.list = frame_list::effects,
       .action = action,
       .frames = row.pace.frames,
       .rate = row.pace.rate,
       .size = sheet_size,
       .origin = origin},
      [=](Canvas& c, int frame) {
        {
          // Moves the painter's origin to the middle for this block only. It must end before the
          // flaking, which is given the origin of the sheet.
          const auto facing = c.at(middle, side);
          // The age is 1 in the landing frame and never 0. At the creeping pace frame 0 has 1/11,
          // frame 10 has 1 and the last, 14, has 15/11, or about 1.36. The last value is the
          // caster's hand, held out towards the target.
          row.paint(c, {(frame + 1) / (height + 1), row.accent, caster + Vec{-62, -26}});
        }
        // Starts after the landing frame and ends just past the last one. For the creeping pace
        // the bounds are 11.5 and 14.7, so frame 14 still shows some of the effect.
        flake_away(c, origin, share_of(height + 1.5, row.pace.frames - 0.3, frame));
      });
}

}  // namespace
}  // namespace effects

void add_effects(Catalogue& catalogue) {
  // An effect without a row gets no animation here.
  for (const effects::Row& row : effects::rows) effects::add(catalogue, row);
}

}  // namespace lanchuan::pack
