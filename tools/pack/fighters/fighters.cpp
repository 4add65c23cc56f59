// The actions of the heroine and of her human opponents.
#include <algorithm>

#include "families.hpp"
#include "fighters/figure.hpp"
#include "fighters/headroom.hpp"
#include "fighters/opponents.hpp"
#include "fighters/stances.hpp"
#include "script/01_data/fight_models.hpp"
#include "script/01_data/resources/frame_lists.hpp"

namespace lanchuan::pack {
namespace {

using namespace puppet;

// In milliseconds, for the heroine and her opponents alike.
constexpr int defeat_lasts = 1000;
// For an ultimate that no sequence plays.
constexpr int usual_ultimate_strikes_at = 750;

constexpr Look heroine{{0.98, 0.8},
                       {Face::woman, Hair::ponytail},
                       {paint::white, paint::cinnabar, rgb(0x9E3428), 56, 17}};

// What stays the same through a fighter's actions. The guard is the pose that the motions are
// built from, and facing multiplies distances across.
struct Role {
  Look look;
  Pose guard;
  double facing;  // 1 to the right, -1 to the left
  std::uint64_t seed;
  double headroom;
};

// An empty holding keeps the fighter's own weapon in hand. Prop::none is different: it empties the
// hands, and the weapon is planted in the ground meanwhile. One that vanishes fades over the last
// four frames.
struct Action {
  int number;
  Motion motion;
  std::optional<Prop> holding;
  bool vanishes = false;
};

// No larger than the action needs, since every pixel of every frame costs time.
Animation animation_of(const Role& role, const Action& action) {
  // The longer of the two, since the fighter's own weapon is still shown while another prop is
  // held.
  const double weapon = std::max(length_of_prop(role.look.weapon),
                                 length_of_prop(action.holding.value_or(Prop::none)));
  Vec low, high;
  for (int frame = 0; frame < action.motion.frames(); ++frame) {
    const Vec hip = action.motion.pose_at(frame).stance.hip;
    // Just the hip's travel is measured; limbs and weapons are covered by the margins below.
    // Facing is applied first, so that low is the left of the picture: a hip at 40 facing left
    // counts as -40 and widens the left side.
    low = {std::min(low.x, hip.x * role.facing), std::min(low.y, hip.y)};
    high.x = std::max(high.x, hip.x * role.facing);
  }
  // At least 150 to either side. A weapon of 60 asks for 175.
  const double scale = role.look.build.height, aside = std::max(150.0, 115 + weapon);
  const double left = std::ceil((aside - low.x) * scale),
               right = std::ceil((aside + high.x) * scale);
  // Up is negative, so a leap's low.y adds height. Below the soles there is a fixed strip of 24.
  const double above = std::ceil((125 + weapon * 0.8 - low.y) * scale);
  return {.list = frame_list::fighters,
          .action = action.number,
          .frames = action.motion.frames(),
          .rate = action.motion.rate(),
          .loop = action.motion.loops(),
          .size = {left + right, above + 24},
          .origin = {left + role.facing * figure_stands_back, above - soles_below_origin},
          .seed = role.seed};
}

void paint_frame(Canvas& c, const Role& role, const Action& action, int frame, double scale = 1) {
  const Look& look = role.look;
  const Motion& motion = action.motion;
  const int last = motion.frames() - 1;
  // Undoes the offsets that animation_of put into the origin, which sets the soles at {left,
  // above} of the frame. Change the two together.
  const auto standing = c.at({-role.facing * figure_stands_back, soles_below_origin},
                             role.facing * look.build.height * scale);
  // With 20 frames the figure is whole up to frame 15 and gone at 19.
  const auto leaving = c.faint(action.vanishes ? ease(last, last - 4, frame) : 1);

  Pose pose = motion.pose_at(frame);
  // The stoop counts in full down to a lean of -20 and not at all beyond -60, so that a fighter
  // who falls backwards lies straight.
  pose.stance.lean += look.build.stoop * ease(-60, -20, pose.stance.lean);
  const Air air = motion.air_at(frame);
  // The first and the last frame are the idle's. Between them a weapon that is not wanted stands
  // in the ground.
  const Prop held = frame > 0 && frame < last ? action.holding.value_or(look.weapon) : look.weapon;
  // Points almost straight down, with the grip placed so that the tip ends 8 below the soles'
  // line: a weapon of 70 has its grip at -62.
  if (held != look.weapon)
    paint_prop(c, look.weapon, {-30, 8 - length_of_prop(look.weapon)}, 86, air);
  // The figure builds its bones from the pose it is given here, so the stoop has to be in the pose
  // by now.
  paint_figure(c, {look, pose, air, held, motion.smear_at(frame)});
}

// The scales are found when the action is made, on the thread that makes it, which paints its
// frames in order.
void add(Catalogue& catalogue, const Role& role, const Action& action) {
  const Animation animation = animation_of(role, action);
  // Shared, because the painter's captures are constant copies: through the pointer the first call
  // can still store the scales, and copies of the painter see them too. Role and action are
  // captured by value, as the caller's are locals.
  const auto scales = std::make_shared<std::vector<double>>();
  catalogue.animation(animation, [=](Canvas& c, int frame) {
    // Empty means not yet measured. The trial paints each frame at scale 1, and there must be one
    // scale for each frame, since at() throws beyond the end.
    if (scales->empty()) {
      *scales = scales_for(animation, role.headroom, [&](Canvas& trial, int each) {
        paint_frame(trial, role, action, each);
      });
    }
    paint_frame(c, role, action, frame, scales->at(static_cast<std::size_t>(frame)));
  });
}

Action blow(const Role& role, Move move, const Deed& deed) {
  return {move.action, Motion::striking(role.guard, technique_of(deed.form), move.strikes_at),
          deed.holding};
}

// Leaves holding empty, so a fighter keeps the weapon in hand while falling or saluting.
Action gesture(const Role& role, int number, Form form, int milliseconds) {
  return {number, Motion::ending(role.guard, technique_of(form), milliseconds)};
}

void add_heroine(Catalogue& catalogue) {
  const Role role{heroine, guard::swallow, -1, 1, headroom_over(heroine_stands_at)};
  add(catalogue, role, {move::idle.action, Motion::breathing(role.guard)});
  add(catalogue, role, gesture(role, move::guard.action, Form::block, 750));
  add(catalogue, role, gesture(role, move::struck_down.action, Form::fall, defeat_lasts));
  add(catalogue, role, gesture(role, move::victory.action, Form::salute, 1250));
  Action escape = gesture(role, move::escape.action, Form::flee, 1000);
  // Set before add, which takes a copy.
  escape.vanishes = true;
  add(catalogue, role, escape);

  // A prop named here is in her hand only between the first and the last frame, as paint_frame
  // decides.
  constexpr std::pair<Move, Deed> moves[] = {
      {move::punch, {Form::punch}},
      {move::chain_of_punches, {Form::chain_of_punches}},
      {move::stamping_fist, {Form::stamping_fist}},
      {move::circling_push, {Form::circling_push}},
      {move::leaping_strike, {Form::leaping_strike}},
      {move::palm, {Form::palm}},
      {move::double_palm, {Form::double_palm}},
      {move::pointing_finger, {Form::pointing}},
      {move::volley_of_fingers, {Form::volley}},
      {move::sword_thrust, {Form::thrust, Prop::sword}},
      {move::sword_slash, {Form::slash, Prop::sword}},
      {move::sword_cleave, {Form::leaping_cut, Prop::sword}},
      {move::sword_dance, {Form::whirl, Prop::sword}},
      {move::gather_breath, {Form::gather_breath}},
      {move::drawing_claw, {Form::claw}},
      {move::throw_dart, {Form::throwing}},
      {move::take_medicine, {Form::drink, Prop::gourd}},
  };
  for (const auto& [move, deed] : moves) add(catalogue, role, blow(role, move, deed));
}

void add_opponent(Catalogue& catalogue, const Opponent& opponent) {
  // Each opponent's model must have a row in the table, since the result of the search is used as
  // it is.
  const FightModelRow& row =
      *std::ranges::find(fight_model_rows, opponent.model, &FightModelRow::id);
  const Role role{opponent.look, opponent.guard, 1, static_cast<std::uint32_t>(row.id),
                  headroom_over(opponent_stands_at)};
  // A row without an ultimate still gets an animation for one, with its number derived from the
  // row's id and the usual time for the blow.
  const Move ultimate = row.绝招动作.empty()
                            ? Move{action_of(row.id, 战斗动作::绝招动作), usual_ultimate_strikes_at}
                            : row.绝招动作.move();
  add(catalogue, role, {row.待机动作.move().action, Motion::breathing(role.guard)});
  add(catalogue, role, blow(role, row.攻击动作.move(), opponent.attack));
  add(catalogue, role, blow(role, ultimate, opponent.ultimate));
  add(catalogue, role, gesture(role, row.失败动作.move().action, opponent.defeat, defeat_lasts));
}

}  // namespace

void add_fighters(Catalogue& catalogue) {
  add_heroine(catalogue);
  for (const Opponent& opponent : opponents()) add_opponent(catalogue, opponent);
}

}  // namespace lanchuan::pack
