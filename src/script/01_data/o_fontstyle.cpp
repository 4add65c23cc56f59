// The text styles, which a text node's `style` and codes such as "[03]" name by number.
#include "framework/store/data_module.hpp"
#include "platform/node/geometry.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {
namespace {

struct FontStyle {
  std::uint32_t id;
  std::string_view showname;
  Color color;
};

// clang-format off
constexpr FontStyle styles[] = {
    {1, "白色", 0xFFFFFF},
    {2, "黑色", 0x000000},
    {3, "红色", 0x000099},
    {4, "蓝色", 0xFF3300},
    {5, "黄色", 0x74DBE6},
    {6, "绿色", 0x2AE2A6},
    {7, "紫色", 0xFF81AE},
    {8, "橙色", 0x1F97FD},
    {9, "灰色", 0x7F7F7F},
    {10, "深蓝", 0x783314},
    {11, "深红", 0x500AAE},
};
// clang-format on

TableRef to_row(const FontStyle& style) {
  return make_record({{"name", make_object_id(0x1f05, style.id)},
                      {"showname", style.showname},
                      {"id", style.id},
                      {"color", style.color}});
}

}  // namespace

TableRef build_o_fontstyle() { return make_rows(styles, to_row); }

}  // namespace lanchuan
