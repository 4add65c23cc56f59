// The font faces, in the order of the slots by which text nodes name them.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {

TableRef build_o_font() {
  const TableRef rows = make_record({{"name", "inst"}});
  std::uint32_t id = 0;
  for (const char* face : {"楷体", "宋体", "隶书", "行书"}) {
    ++id;
    rows->append(make_record(
        {{"name", make_object_id(0x1f03, id)}, {"id", id}, {"fontname", face}, {"ttf", true}}));
  }
  return rows;
}

}  // namespace lanchuan
