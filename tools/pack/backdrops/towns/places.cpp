/*
 * Pairs each backdrop's id with the function that paints it and adds them all to the catalogue
 * through add_on_paper.
 */
#include "backdrops/towns/places.hpp"

#include "backdrops/backdrops.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {

void add_towns_and_temples(Catalogue& catalogue) {
  // Built at compile time and kept for the whole run, so the table is still there after this
  // function returns.
  static constexpr Backdrop places[] = {
      {backdrop::主地图, paint_world_map},
      {backdrop::衡阳街市, paint_hengyang_street},
      {backdrop::福威镖局, paint_escort_agency},
      {backdrop::天龙寺, paint_tianlong_temple},
      {backdrop::青城派, paint_qingcheng},
      {backdrop::襄阳城, paint_xiangyang},
      {backdrop::武当派, paint_wudang},
      {backdrop::聚贤庄, paint_juxian_manor},
      {backdrop::黑木崖山门, paint_black_cliff_gate},
      {backdrop::比武场, paint_contest_ground},
      {backdrop::绿竹巷, paint_bamboo_lane},
      {backdrop::少林山门, paint_shaolin_gate},
  };
  add_on_paper(catalogue, places);
}

}  // namespace lanchuan::pack
