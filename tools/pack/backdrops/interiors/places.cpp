#include "backdrops/interiors/places.hpp"

#include "backdrops/backdrops.hpp"
#include "script/01_data/resources/backdrops.hpp"

namespace lanchuan::pack {

void add_interiors(Catalogue& catalogue) {
  static constexpr Backdrop places[] = {
      {backdrop::厅堂, paint_hall},
  };
  add_on_paper(catalogue, places);
}

}  // namespace lanchuan::pack
