#include "script/01_data/data_modules.hpp"

#include "framework/store/data_module.hpp"

namespace lanchuan {

void load_data_modules() {
  GF::add_data_module({.name = "o_misc", .number = 0x100f, .build = build_o_misc});
  GF::add_data_module({.name = "o_typedef", .number = 0x1f01, .build = build_o_typedef});
}

}  // namespace lanchuan
