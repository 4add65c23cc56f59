/*
 * Turns a form into a short list of keys, put together from the shared stances and arms, with
 * angles written in place where no shared arm fits. Within a list the times rise, and the first is
 * above 0 because the fighter sets out from a guard. The early keys wind up with little advance or
 * none, and the later ones carry the body forward into the strike. The switch has no default
 * label, so a value that is not one of the enumerators falls through to an empty Technique.
 */
#include "fighters/techniques.hpp"

#include "fighters/stances.hpp"

namespace lanchuan::pack::puppet {

// Each key: when, how far forward, {stance, near arm, far arm, grip, turn}, and its pace.
Technique technique_of(Form form) {
  using namespace stance;
  using namespace arm;
  // The names of both namespaces are used bare below, so a stance and an arm must not share one. A
  // key struck with the near arm takes `blow`, and one struck with the far arm `far_blow`. Where
  // both arms strike together, `twin_fists`, `double_palm`, `gale` and `volley` take the near pace
  // and `circling_push` the far one.
  constexpr Pace blow = Pace::near_blow, far_blow = Pace::far_blow, steady = Pace::steady;
  // The upper arm and forearm are those of `winged` less 360: 165 becomes -195 and 185 becomes
  // -175. From here `leaping_strike` goes on to -140 and then 20, so the numbers climb and the arm
  // comes down from overhead to the front.
  constexpr Arm rising{-195, -175, -150, Hand::palm};  // `winged`, reached over the top
  // clang-format off
  switch (form) {
    // Bare hands.
    case Form::punch: return {
        {0.5, 0, {coiled, chambered, offered}},
        {1, 100, {bow, fist_out, chambered}, blow}};
    // The striking arm alternates near, far, near, and the pace changes with it. Each blow also
    // gains ground, 70, 90 and then 104, so the body keeps moving through the series.
    case Form::chain_of_punches: return {
        {0.25, 0, {coiled, chambered, fist_up}},
        {0.5, 70, {bow, fist_out, chambered}, blow},
        {0.75, 90, {horse, chambered, fist_out}, far_blow},
        {1, 104, {lunge, fist_out, swept}, blow}};
    // The front foot stays up through both `crane` keys and lands with the blow. Meanwhile the
    // upper arm goes from -140 back to -160 and then to 8, passing -90, straight up, on its way
    // down.
    case Form::stamping_fist: return {
        {0.2, 0, {coiled, chambered, pressing}},
        {0.55, 14, {crane, fist_high, offered}},
        {0.8, 30, {crane, {-160, -110, -110}, warding}},
        {1, 104, {lunge, {8, 10, 10}, swept}, blow}};
    case Form::twin_fists: return {
        {0.25, 0, {crane, fist_high, chambered}},
        {0.5, 60, {bow, chambered, fist_out}, far_blow},
        {0.8, 70, {crane, chambered, {165, 40, 40}}},
        {1, 104, {lunge, {18, 14, 14}, {-20, -16, -16}}, blow}};
    // The leg strikes here, not an arm, so the last key takes the steady pace. In `kicking` the
    // front sole is 106 up, a little above the hip at 104.
    case Form::flying_kick: return {
        {0.35, 0, {dropped, swept, fist_up}},
        {0.75, 45, {leaping, chambered, fist_up}},
        {1, 110, {kicking, swept, fist_up}, steady}};
    case Form::leaping_strike: return {
        {0.3, 0, {dropped, winged, palm_low}},
        {0.6, 35, {leaping, rising, lifted}},
        {0.8, 55, {leaping, {-140, -110, -110}, offered}, steady},
        {1, 108, {diving, {20, 20, 20}, winged}, blow}};
    // The small step back to -8 comes before the run. `running` and `passing` exchange the legs,
    // and the near arm stays `drawn` until the last key so that the cut is one movement.
    case Form::charge: return {
        {0.4, -8, {coiled, drawn, fist_up}},
        {0.6, 15, {running, drawn, fist_in}, steady},
        {0.8, 50, {passing, drawn, fist_in}, steady},
        {1, 92, {lunge, cut_level, swept}, blow}};
    case Form::slap: return {
        {0.6, 6, {cat, {-150, -110, -130, Hand::palm}, offered}},
        {1, 104, {bow, {2, 8, -10, Hand::palm}, swept}, blow}};
    case Form::palm: return {
        {0.35, 0, {cat, cocked, offered}},
        {0.7, 0, {coiled, cocked, palm_out}},
        {1, 88, {bow, palm_out, swept}, blow}};
    case Form::far_palm: return {
        {0.4, 0, {cat, swept, at_chest}},
        {0.75, 6, {crane, winged, warding}},
        {1, 84, {bow, winged, palm_out}, far_blow}};
    // Both `leaping` and `diving` have their soles off the ground, so the palm lands in mid-air.
    // Its advance of 120 is the longest of all the forms.
    case Form::hopping_palm: return {
        {0.3, 0, {coiled, cocked, offered}},
        {0.7, 40, {leaping, cocked, warding}},
        {1, 120, {diving, palm_out, winged}, blow}};
    case Form::double_palm: return {
        {0.35, 0, {easy, winged, lifted}},
        {0.75, 0, {coiled, cocked, {110, 50, -30, Hand::palm}}},
        {1, 84, {bow, palm_low, {-14, -14, -75, Hand::palm}}, blow}};
    // The near arm makes a full circle, so its angles run on past 360 instead of starting again.
    // The fourth key is `at_chest` plus 360 (95 becomes 455) and the last is `palm_low` plus 360
    // (22 becomes 382). With the plain arms in their place, the circle would unwind backwards.
    case Form::circling_push: return {
        {0.2, 0, {horse, pressing, lifted}},
        {0.4, 0, {dropped, winged, palm_low}, steady},
        {0.6, 6, {cat, {235, 290, 345, Hand::palm}, pressing}, steady},
        {0.8, 14, {coiled, {455, 335, 280, Hand::palm}, at_chest}},
        {1, 76, {bow, {382, 372, 315, Hand::palm}, palm_out}, far_blow}};
    case Form::gale: return {
        {0.3, 0, {horse, swept, palm_low}},
        {0.65, 0, {crane, {215, 235, 260, Hand::palm}, lifted}},
        {0.82, 0, {coiled, winged, overhead}},
        {1, 72, {lunge, palm_low, palm_out}, blow}};
    case Form::blessing: return {
        {0.3, 0, {upright, {110, 70, 100}, at_chest}},
        {0.75, 0, {bowing, {110, 70, 100}, {55, -50, -88, Hand::palm}}},
        {1, 24, {ready, {125, 90, 110}, palm_out}, far_blow}};
    case Form::pointing: return {
        {0.55, 0, {cat, {150, -20, -20, Hand::fingers}, offered}},
        {1, 70, {bow, pointing, trailing}, blow}};
    // The near hand points first, then the far one, then both, with the idle hand drawn back or
    // held in `charm`. The `cat` key at 0.8 gathers both hands before the double blow.
    case Form::volley: return {
        {0.25, 0, {crane, charm, trailing}},
        {0.45, 30, {bow, pointing, charm}, blow},
        {0.65, 46, {horse, trailing, pointing}, far_blow},
        {0.8, 52, {cat, charm, charm}},
        {1, 72, {lunge, {8, 6, 2, Hand::fingers}, {-16, -12, -6, Hand::fingers}}, blow}};
    case Form::claw: return {
        {0.35, 0, {cat, claw_in, offered}},
        {0.75, 8, {crane, {-140, -70, -20, Hand::claw}, claw_out}},
        {1, 84, {lunge, claw_out, claw_in}, blow}};
    // The near arm climbs from 148 through 225 to 440, which is 80 after a full turn, and so comes
    // up in front beside the far arm at 60. The advance is 0 throughout.
    case Form::gather_breath: return {
        {0.3, 0, {easy, swept, palm_low}},
        {0.65, 0, {upright, {225, 275, 320, Hand::palm}, lifted}},
        {1, 0, {horse, {440, 325, 272, Hand::palm}, {60, -40, -88, Hand::palm}}}};
    case Form::throwing: return {
        {0.55, 0, {coiled, {-150, -120, -140, Hand::fingers}, offered}},
        {1, 36, {bow, {-8, -8, -8, Hand::palm}, swept}, blow}};
    case Form::scatter: return {
        {0.35, 0, {cat, dragged, at_chest}},
        {0.75, 0, {crane, dragged, {-110, -150, -170, Hand::fingers}}},
        {1, 50, {bow, winged, {-8, -8, -8, Hand::palm}}, far_blow}};
    // The fifth value is the turn, and the 0 before it fills the place of the grip. The body is
    // half round at 0.5 and fully round at 0.8. The last key repeats 360 so that the throw is made
    // facing forward, with no turning left to do.
    case Form::spinning_throw: return {
        {0.2, 0, {coiled, at_chest, at_chest}},
        {0.5, 20, {crane, winged, flung, 0, 180}, steady},
        {0.8, 36, {leaping, winged, lifted, 0, 360}, steady},
        {1, 70, {bow, pointing, winged, 0, 360}, blow}};
    // The keys at 0.6 and 0.8 share a stance and an advance of 36, so the body holds still while
    // the near hand slowly lifts from a tilt of -80 to -72.
    case Form::blow_smoke: return {
        {0.2, 0, {easy, {80, -10, -90}, hanging}},
        {0.4, 10, {cat, {55, -35, -90}, lifted}},
        {0.6, 36, {bow, {30, -35, -80}, winged}},
        {0.8, 36, {bow, {24, -25, -72}, swept}},
        {1, 40, {lunge, {5, -15, -60}, winged}}};
    // The second stance is `easy` with a lean of -9 and a nod of -22. Its hip, soles and knee must
    // stay equal to those of `easy`, or the feet would slide as the head tips back.
    case Form::drink: return {
        {0.45, 0, {easy, {70, -30, -90}, behind}},
        {1, 0, {{{-2, -82}, -9, {22, 0}, {-22, 0}, 0.5, -22}, {15, -78, -200}, behind}}};

    // Blades and clubs.
    case Form::thrust: return {
        {0.55, 0, {coiled, drawn, pointing}},
        {1, 72, {lunge, fist_out, trailing}, blow}};
    case Form::slash: return {
        {0.6, 4, {cat, wound, offered}},
        {1, 78, {bow, cut_level, trailing}, blow}};
    case Form::cleave: return {
        {0.3, 0, {coiled, shouldered, offered}},
        {0.75, 16, {crane, wound, lifted}},
        {1, 76, {lunge, cut_low, swept}, blow}};
    // A `drawn` key stands between the cuts, since without it the arm would pass straight from one
    // cut to the next. The cuts go high, then low, then straight ahead.
    case Form::flurry: return {
        {0.25, 0, {coiled, drawn, pointing}},
        {0.45, 50, {bow, cut_high, trailing}, blow},
        {0.55, 54, {ready, drawn, charm}},
        {0.7, 62, {bow, cut_low, trailing}, blow},
        {0.85, 62, {cat, drawn, charm}},
        {1, 78, {lunge, fist_out, trailing}, blow}};
    case Form::leaping_cut: return {
        {0.3, 0, {dropped, shouldered, palm_low}},
        {0.75, 40, {leaping, wound, offered}},
        {1, 80, {lunge, cut_low, trailing}, blow}};
    case Form::leaping_thrust: return {
        {0.25, 0, {dropped, dragged, pointing}},
        {0.55, 26, {leaping, drawn, charm}},
        {0.7, 48, {diving, cut_low, trailing}, blow},
        {0.8, 58, {diving, drawn, charm}},
        {1, 82, {diving, cut_level, trailing}, blow}};
    // The turn passes 180 at 0.6 and is complete at 0.8, where the arm is wound again. The final
    // cut keeps 360, so only the arm and the step move during it.
    case Form::whirl: return {
        {0.2, 0, {coiled, drawn, offered}},
        {0.4, 22, {bow, cut_high, trailing}, blow},
        {0.6, 36, {crane, cut_level, winged, 0, 180}, steady},
        {0.8, 42, {cat, wound, offered, 0, 360}, steady},
        {1, 62, {lunge, cut_level, trailing, 0, 360}, blow}};
    // The near arm only ever turns one way: the upper arm goes -115, 28, 150, 245, 365. The last
    // three angles are `cut_level` plus 360 (5, 8 and 12 become 365, 368 and 372), which brings
    // the blade round a second time instead of back.
    case Form::wheel: return {
        {0.2, 0, {cat, wound, charm}},
        {0.4, 30, {bow, cut_low, trailing}, blow},
        {0.6, 44, {crane, {150, 170, 185}, charm}, blow},
        {0.8, 52, {cat, {245, 230, 215}, offered}, steady},
        {1, 78, {lunge, {365, 368, 372}, trailing}, blow}};

    // Long weapons.
    case Form::pole_thrust: return {
        {0.65, 0, {coiled, drawn, offered, 46}},
        {1, 70, {lunge, {55, -5, -8}, offered, 20}, blow}};
    // The far arm stays `offered` while the fourth value, the grip, changes from 46 to 16 at the
    // thrust. The legs run as in `charge`, after the same step back to -8.
    case Form::running_thrust: return {
        {0.35, -8, {coiled, drawn, offered, 46}},
        {0.6, 14, {running, levelled, offered, 40}, steady},
        {0.8, 44, {passing, drawn, offered, 46}, steady},
        {1, 84, {lunge, {40, -8, -8}, offered, 16}, blow}};
    case Form::pole_sweep: return {
        {0.3, 0, {ready, {100, 0, -70}, offered, 26}},
        {0.7, 0, {coiled, {50, -60, -150}, offered, 18}},
        {1, 72, {bow, {55, 5, 8}, offered, 18}, blow}};
    case Form::vault: return {
        {0.3, 6, {dropped, {70, 10, 35}, offered, 22}},
        {0.75, 44, {leaping, {-70, -110, -170}, offered, 16}},
        {1, 78, {lunge, {45, 15, 16}, offered, 16}, blow}};
    // The legs hang alike in both keys. As the body advances 76, the far arm swings from 65 to
    // 105, from ahead of straight down to behind it.
    case Form::crutch_jab: return {
        {0.65, 0, {hung, drawn, {65, 50, 76}}},
        {1, 76, {hung, fist_out, {105, 95, 112}}, blow}};
    case Form::crutch_aim: return {
        {0.4, 0, {hung, {-20, -60, -75}, {75, 60, 84}}},
        {0.8, 0, {hung, drawn, {75, 60, 84}}},
        {1, 30, {hung, fist_out, {95, 85, 104}}, blow}};

    // These have no blow.
    case Form::block: return {
        {0.25, -4, {coiled, {45, -65, -80, Hand::palm}, warding}},
        {0.6, -6, {coiled, {50, -60, -75, Hand::palm}, {12, -80, -105, Hand::palm}}},
        {1, 0, guard::swallow}};
    // The body gives ground all the way, from -6 to -17, and `bounced` between the two `lying`
    // keys makes it rebound once. The list ends at 0.9 instead of 1, with both arms limp.
    case Form::fall: return {
        {0.18, -6, {reeling, {60, 10, -20, Hand::palm}, flung}},
        {0.42, -10, {toppled, flung, lifted}, steady},
        {0.6, -14, {lying, limp, flung}, steady},
        {0.7, -16, {bounced, {0, -20, -12, Hand::palm}, limp}},
        {0.9, -17, {lying, limp, limp}}};
    // The hip sinks from 76 up to 66 and then 44, while the body stays at -12 once it has reached
    // it. The last key comes at 0.82, with the near arm `propped`, its tilt of 82 almost straight
    // down.
    case Form::kneel: return {
        {0.18, -6, {reeling, {70, 30, 20, Hand::palm}, flung}},
        {0.5, -12, {sagging, {70, 30, 60, Hand::palm}, at_chest}},
        {0.82, -12, {kneeling, propped, {80, 85, 82, Hand::palm}}}};
    // She is gone before she reaches the edge of the field, so that no stride of her is cut off there.
    case Form::flee: return {
        {0.2, 0, {coiled, cocked, warding}},
        {0.35, -18, {running, swept, fist_up, 0, 180}, steady},
        {0.55, -50, {passing, swept, swept, 0, 180}, steady},
        {0.75, -80, {running, winged, swept, 0, 180}, steady},
        {1, -110, {diving, winged, swept, 0, 180}, steady}};
    // Fist and palm sink together in the bow: both upper arms lose 10, from 50 to 40 and from 58
    // to 48. Changing one arm alone would part the hands.
    case Form::salute: return {
        {0.28, 0, {crane, winged, lifted}},
        {0.58, 0, {upright, {50, -28, -28}, {58, -42, -70, Hand::palm}}},
        {0.85, 0, {bowing, {40, -22, -22}, {48, -34, -70, Hand::palm}}}};
  }
  // clang-format on
  return {};
}

}  // namespace lanchuan::pack::puppet
