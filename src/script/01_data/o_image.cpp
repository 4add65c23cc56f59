// The nine-grid insets of stretchable pictures. The game stretches none that way.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {

TableRef build_o_image() { return make_record({{"name", "image/"}}); }

}  // namespace lanchuan
