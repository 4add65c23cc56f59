// The frame animations that `c_animation` can show.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {

// Builds a record named "inst" and appends the animation to it as a list element, with its seven
// pictures in playing order in a nested list.
TableRef build_o_animation() {
  const TableRef frames = make_list(
      {0x56030001, 0x56030002, 0x56030003, 0x56030004, 0x56030005, 0x56030006, 0x56030007});
  const TableRef rows = make_record({{"name", "inst"}});
  rows->append(make_record({{"name", ObjectId{0x1f090001}},
                            {"rate", 30},
                            {"循环", 1},
                            {"类别", "effect"},
                            {"图像", frames}}));
  return rows;
}

}  // namespace lanchuan
