// The way up 武当山 leads wherever her story in the sect has got to. Nothing is drawn here: the
// stage alone decides, whatever sect she claims, since the orthodox side of Bright Peak writes it
// for any heroine who fought there.
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"

namespace lanchuan {
namespace {

enum Stage { outsider, disciple, expedition_due, ordered_out, back_from_the_siege, head };

// Bright Peak is besieged only once; after the battle the call to arms never comes.
bool the_expedition_falls_due() { return within(属性::等级, 30, 100) && value_of(flag::明教) == 0; }

void up_the_mountain() {
  switch (value_of(flag::武当派)) {
    case outsider: return go_to(剧情_武当派_拜师);
    case disciple:
      if (!the_expedition_falls_due()) return go_to(剧情_武当派_日常);
      set_flag(flag::武当派, expedition_due);
      return go_to(剧情_武当派_远征);
    case expedition_due:
    case ordered_out: return go_to(剧情_武当派_远征);
    case back_from_the_siege: return go_to(剧情_武当派_救难);
    case head: return go_to(剧情_武当派_掌门);
  }
}

}  // namespace

void load_wudang_router() { GF::define(剧情_武当派, up_the_mountain); }

}  // namespace lanchuan
