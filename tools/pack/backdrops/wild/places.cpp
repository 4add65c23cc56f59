/*
 * Enters the outdoor backdrops in the catalogue, from two tables that pair an identifier with the
 * function that paints it.
 */
#include "backdrops/wild/places.hpp"

#include "backdrops/backdrops.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {

void add_wild_places(Catalogue& catalogue) {
  // A new place needs a row here besides its declaration in places.hpp; without one, this function
  // does not enter it.
  static constexpr Backdrop places[] = {
      {backdrop::山谷, paint_mountain_valley},
      {backdrop::华山, paint_huashan},
      {backdrop::思过崖, paint_reflection_cliff},
      {backdrop::华山之巅, paint_summit},
      {backdrop::剑冢, paint_sword_tomb},
      {backdrop::无量山洞, paint_jade_cave},
      {backdrop::万劫谷口, paint_valley_mouth},
      {backdrop::百花谷, paint_flower_valley},
      {backdrop::渡口, paint_ferry},
      {backdrop::铸剑谷, paint_forge_valley},
      {backdrop::长白山, paint_changbai},
      {backdrop::侠客岛, paint_island},
      {backdrop::山道, paint_mountain_path},
      {backdrop::密道, paint_secret_passage},
      {backdrop::光明顶, paint_bright_peak},
      {backdrop::树林, paint_woods},
  };
  add_on_paper(catalogue, places);

  // Kept in a table of their own because they are added with {600, 420} as a further argument,
  // which the call above leaves out.
  static constexpr Backdrop battlefields[] = {
      {battlefield::郊野, paint_open_country}, {battlefield::庭院, paint_courtyard_ground},
      {battlefield::山巅, paint_high_ground},  {battlefield::竹林, paint_bamboo_clearing},
      {battlefield::雪原, paint_snowfield},
  };
  add_on_paper(catalogue, battlefields, {600, 420});
}

}  // namespace lanchuan::pack
