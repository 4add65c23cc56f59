#include "backdrops/wild/places.hpp"

#include "backdrops/backdrops.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {

void add_wild_places(Catalogue& catalogue) {
  static constexpr Backdrop places[] = {
      {backdrop::山谷, paint_mountain_valley},
  };
  add_on_paper(catalogue, places);
}

}  // namespace lanchuan::pack
