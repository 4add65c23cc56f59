// The row behind the transient store. It gives no field a default: all are written while playing.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {

TableRef build_o_misc() { return make_list({make_record({{"name", ObjectId{0x100f0001}}})}); }

}  // namespace lanchuan
