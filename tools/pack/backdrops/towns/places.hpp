// The world map, and streets, gates and temples, seen from outside.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void paint_world_map(Canvas& c);
void paint_hengyang_street(Canvas& c);
void paint_escort_agency(Canvas& c);
void paint_tianlong_temple(Canvas& c);
void paint_qingcheng(Canvas& c);
void paint_xiangyang(Canvas& c);
void paint_wudang(Canvas& c);
void paint_juxian_manor(Canvas& c);
void paint_black_cliff_gate(Canvas& c);
void paint_contest_ground(Canvas& c);
void paint_bamboo_lane(Canvas& c);
void paint_shaolin_gate(Canvas& c);

}  // namespace lanchuan::pack
