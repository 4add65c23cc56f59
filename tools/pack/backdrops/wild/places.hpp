// Mountains, valleys, shores and caves.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

void paint_mountain_valley(Canvas& c);
void paint_huashan(Canvas& c);
void paint_reflection_cliff(Canvas& c);
void paint_summit(Canvas& c);
void paint_sword_tomb(Canvas& c);
void paint_jade_cave(Canvas& c);
void paint_valley_mouth(Canvas& c);
void paint_flower_valley(Canvas& c);
void paint_ferry(Canvas& c);
void paint_forge_valley(Canvas& c);
void paint_changbai(Canvas& c);
void paint_island(Canvas& c);
void paint_mountain_path(Canvas& c);
void paint_secret_passage(Canvas& c);
void paint_bright_peak(Canvas& c);
void paint_woods(Canvas& c);

// Battlefields: level ground from y = 255 down, and a pale, quiet middle behind the fighters.
void paint_open_country(Canvas& c);
void paint_courtyard_ground(Canvas& c);
void paint_high_ground(Canvas& c);
void paint_bamboo_clearing(Canvas& c);
void paint_snowfield(Canvas& c);

}  // namespace lanchuan::pack
