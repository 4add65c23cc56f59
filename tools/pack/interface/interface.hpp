// The interface's pictures, a file for each screen or kind.
#pragma once

#include "catalogue.hpp"
#include "script/01_data/resources/pictures.hpp"

namespace lanchuan::pack {

enum class Look { normal, hover, pressed };

// One picture for each look that has an identifier of its own.
void add_button(Catalogue& catalogue, const ButtonPictures& ids, Vec size,
                const std::function<void(Canvas&, Look)>& paint);

void add_common_buttons(Catalogue& catalogue);
void add_common_boxes(Catalogue& catalogue);
void add_scene_pictures(Catalogue& catalogue);
void add_toolkit_pictures(Catalogue& catalogue);

}  // namespace lanchuan::pack
