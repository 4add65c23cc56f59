// The interface's pictures, a file for each screen or kind.
#pragma once

#include "catalogue.hpp"
#include "parts/mounting.hpp"
#include "platform/node/geometry.hpp"
#include "script/01_data/resources/pictures.hpp"

namespace lanchuan::pack {

inline Vec in_units(Size size) { return {size.width, size.height}; }
// Where a screen's definition puts something, on the picture that lies under it.
inline Vec place_on(const Canvas& c, Point at) { return c.size() * 0.5 + Vec{at.x, -at.y}; }
inline Box box_on(const Canvas& c, Point at, Size size) {
  return Box::around(place_on(c, at), in_units(size));
}

enum class Look { normal, hover, pressed };

// One picture for each look that has an identifier of its own.
void add_button(Catalogue& catalogue, const ButtonPictures& ids, Vec size,
                const std::function<void(Canvas&, Look)>& paint);

void add_announcement_pictures(Catalogue& catalogue);
void add_combat_pictures(Catalogue& catalogue);
void add_common_buttons(Catalogue& catalogue);
void add_common_boxes(Catalogue& catalogue);
void add_game_over(Catalogue& catalogue);
void add_pages(Catalogue& catalogue);
void add_start_menu(Catalogue& catalogue);
void add_scene_pictures(Catalogue& catalogue);
void add_toolkit_pictures(Catalogue& catalogue);

}  // namespace lanchuan::pack
