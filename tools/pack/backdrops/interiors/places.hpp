// Halls and rooms, seen from inside.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// These functions are passed to vignette as template arguments, so they must keep exactly this
// form, taking a Canvas& and returning nothing. A function added here is not painted until
// places.cpp gives it a row in its table.
void paint_clinic(Canvas& c);
void paint_home(Canvas& c);
void paint_hall(Canvas& c);
void paint_ruined_temple(Canvas& c);
void paint_stone_hut(Canvas& c);
void paint_songshan_hall(Canvas& c);
void paint_pleasure_house(Canvas& c);
void paint_scripture_hall(Canvas& c);
void paint_shaolin_hall(Canvas& c);
void paint_kitchen(Canvas& c);
void paint_liu_mansion(Canvas& c);
void paint_kunlun_hall(Canvas& c);
void paint_black_cliff_hall(Canvas& c);
void paint_black_cliff_throne(Canvas& c);
void paint_fire_hall(Canvas& c);
void paint_inn(Canvas& c);
void paint_inn_upstairs(Canvas& c);
void paint_gaol(Canvas& c);
void paint_yamen(Canvas& c);

}  // namespace lanchuan::pack
