#include "backdrops/towns/places.hpp"

#include "backdrops/backdrops.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {

void add_towns_and_temples(Catalogue& catalogue) {
  static constexpr Backdrop places[] = {
      {backdrop::主地图, paint_world_map},
      {backdrop::少林山门, paint_shaolin_gate},
  };
  add_on_paper(catalogue, places);
}

}  // namespace lanchuan::pack
