/*
 * Builds one row per story flag, each starting at 0, with an id made from its position in the
 * list.
 */
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {

TableRef build_o_flag() {
  // In the order of flag_ids.hpp.
  constexpr std::string_view names[] = {
      "武当派",   "华山",   "衡山",     "恒山",   "昆仑派", "无量山洞", "剑冢",   "万劫谷",
      "天龙寺",   "仪琳",   "田伯光",   "林平之", "岳不群", "令狐冲",   "岳灵珊", "五岳掌门",
      "左右互搏", "侠客岛", "左冷禅",   "破庙",   "明教",   "黑木崖",   "衙门",   "少林",
      "阿紫",     "乔峰",   "逍遥二女", "打墨叟", "拜墨叟", "华山",     "武当"};
  // Raised before use, so the first flag gets 1. Inserting a name midway would renumber all later
  // flags. 华山 stands at both 2 and 30, so only the id tells those two apart.
  std::uint32_t row = 0;
  return make_rows(names, [&](std::string_view name) {
    return make_record({{"name", make_object_id(0x1007, ++row)}, {"名称", name}, {"值", 0}});
  });
}

}  // namespace lanchuan
