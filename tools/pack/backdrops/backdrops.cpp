/*
 * Registers the backdrops in the catalogue, group by group. add_on_paper() wraps each painter so
 * that the paper goes down first and the grain last, over the finished picture.
 */
#include "backdrops/backdrops.hpp"

#include "families.hpp"

namespace lanchuan::pack {

void add_on_paper(Catalogue& catalogue, std::span<const Backdrop> backdrops, Vec size) {
  for (const auto& [id, paint] : backdrops) {
    // Copies the function pointer, so the stored painter does not need the table to outlive this
    // call.
    catalogue.picture(id, size, [paint = paint](Canvas& c) {
      c.ground();
      paint(c);
      c.grain();
    });
  }
}

void add_backdrops(Catalogue& catalogue) {
  add_wild_places(catalogue);
  add_towns_and_temples(catalogue);
  add_interiors(catalogue);
}

}  // namespace lanchuan::pack
