// The beasts' actions, and their portraits, which are the same puppets seen close.
#include <algorithm>

#include "beasts/beast.hpp"
#include "families.hpp"
#include "fighters/headroom.hpp"
#include "portraits/sitter.hpp"
#include "script/01_data/fight_models.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/portraits.hpp"

namespace lanchuan::pack {
namespace {

using namespace beasts;

// One row for each beast. The portrait and action lambdas keep references to these rows and run
// long after add_beasts has returned, so the table must keep static storage.
struct Beast {
  ModelId model;
  void (*paint)(Canvas&, const Stir&);
  ResourceId portrait;
  Vec face;  // the point of the resting puppet that the portrait is centred on
  // The scale of the portrait, which add_portrait negates to turn the right-facing puppet to the
  // left.
  double closeness;
  Rgb ground;
};

// clang-format off
constexpr Beast all_beasts[] = {
    {model::白猿, paint_ape,   portrait::白猿,     {22, -126}, 1.4,  paint::malachite},
    {model::老虎, paint_tiger, portrait::老虎,     {58, -76},  1.2,  paint::sap_green},
    {model::蟒蛇, paint_snake, portrait::蟒蛇,     {24, -128}, 0.98, paint::ochre},
    {model::巨雕, paint_eagle, portrait::巨雕,     {24, -144}, 1.1,  paint::azurite},
    {model::朱蛤, paint_toad,  portrait::莽牯朱蛤, {24, -56},  0.98, paint::malachite},
};
// clang-format on

void add_portrait(Catalogue& catalogue, const Beast& beast) {
  catalogue.picture(beast.portrait, {83, 99}, [&beast](Canvas& c) {
    portraits::paint_ground(c, {.head = {.sex = portraits::Sex::man, .jaw = 1},
                                .grooming = {.hair = portraits::Hair::mane},
                                .ground = beast.ground});
    {
      // Every portrait looks to the left.
      const auto close = c.at(c.size() * 0.5, -beast.closeness);
      // Nested inside the scaled frame, so the offset is in the puppet's own units. It brings the
      // face to the middle of the picture, at {41.5, 49.5}.
      const auto centred = c.at(beast.face * -1);
      beast.paint(c, {});
    }
    c.grain(0.7);
  });
}

void add_actions(Catalogue& catalogue, const Beast& beast) {
  const auto add = [&](战斗动作 which, int frames, double rate, std::function<Stir(int)> stir_at) {
    const bool attacks = which == 战斗动作::攻击动作 || which == 战斗动作::绝招动作;
    // The blows reach far to the right and upwards, so they get a larger canvas.
    const Vec room = attacks ? Vec{380, 300} : Vec{290, 210};
    const Animation animation{
        .list = frame_list::fighters,
        .action = action_of(beast.model, which),
        .frames = frames,
        .rate = rate,
        .loop = which == 战斗动作::待机动作,
        .size = room,
        .origin = {150 + figure_stands_back, room.y - 12 - soles_below_origin},
        .seed = static_cast<std::uint32_t>(beast.model)};
    // The shift undoes the one in .origin, so the puppet's ground point lands at x = 150, 12 above
    // the canvas's lower edge, whatever the two constants are. The shadow goes down first, and
    // slides up to 60 forward with the strike.
    const auto paint = [&beast, stir_at](Canvas& c, int frame, double scale) {
      const Stir stir = stir_at(frame);
      const auto standing = c.at({-figure_stands_back, soles_below_origin}, scale);
      c.wash(ellipse({60 * stir.strike, -1}, 56, 4), {.opacity = 0.22, .soft = 4, .mottle = 0});
      beast.paint(c, stir);
    };
    // Found when the action is made, on the thread that makes it, which paints its frames in order.
    const auto scales = std::make_shared<std::vector<double>>();
    // The lambda is copied along with the piece, and the shared pointer lets all the copies see
    // one set of scales. The first frame painted fills it by trying the frames at scale 1.
    catalogue.animation(animation, [=](Canvas& c, int frame) {
      if (scales->empty()) {
        *scales = scales_for(animation, headroom_over(opponent_stands_at),
                             [&](Canvas& trial, int each) { paint(trial, each, 1); });
      }
      paint(c, frame, scales->at(static_cast<std::size_t>(frame)));
    });
  };
  // Times the action so that frame `blow` shows just when the move strikes. With no sequence, 0.75
  // s gives 11.25, so blow = 11, last = 17 and 18 frames at 14.67 a second, and 11 / 14.67 is 0.75
  // s again.
  const auto add_blow = [&](战斗动作 which, const Sequence& sequence) {
    const double seconds = sequence.empty() ? 0.75 : sequence.move().strikes_at / 1000.0;
    const int blow = static_cast<int>(std::lround(seconds * 15)), last = blow + 6;
    add(which, last + 1, blow / seconds, [=](int frame) {
      // With blow = 11 the wind-up is full by frame 6.05 and the strike rises from 6.6 to 11. The
      // second ease runs backwards, taking the strike from 1 at frame 12 to 0 at frame 17. The
      // wind-up is multiplied by the unfaded strike, so it does not return as the blow dies away,
      // and the action ends in the resting pose.
      const double strike = ease(blow * 0.6, blow, frame);
      return Stir{.wind_up = ease(0, blow * 0.55, frame) * (1 - strike),
                  .strike = strike * ease(last, blow + 1, frame),
                  .phase = 360.0 * frame / last,
                  .furious = which == 战斗动作::绝招动作};
    });
  };

  // Each model in all_beasts needs a row here, for the result is dereferenced at once.
  const FightModelRow& row = *std::ranges::find(fight_model_rows, beast.model, &FightModelRow::id);
  // Sixteen steps of 22.5 degrees make one whole breath, so the loop closes without a jump.
  add(战斗动作::待机动作, 16, 10, [](int frame) { return Stir{.phase = 22.5 * frame}; });
  add_blow(战斗动作::攻击动作, row.攻击动作);
  add_blow(战斗动作::绝招动作, row.绝招动作);
  // It starts back, and then sinks.
  add(战斗动作::失败动作, 12, 12, [](int frame) {
    // Full from frame 10, so the last two frames hold the fallen pose.
    const double fall = ease(3, 10, frame);
    return Stir{.wind_up = 0.6 * ease(0, 2, frame) * (1 - fall), .fall = fall};
  });
}

}  // namespace

// Only registers the pieces, five for each beast. The painting waits until their make functions
// are called.
void add_beasts(Catalogue& catalogue) {
  for (const Beast& beast : all_beasts) add_portrait(catalogue, beast);
  for (const Beast& beast : all_beasts) add_actions(catalogue, beast);
}

}  // namespace lanchuan::pack
