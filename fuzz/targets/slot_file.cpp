// A slot file as the save page reads it: unpacked, decoded and checked, summed up on the page, and,
// if it holds a game, loaded into a fresh one whose pages of the heroine, her styles, her items and
// her scriptures are then filled. A file that passes the checks must never break a page: any error
// that the game raises is a finding, as is a page that shows a number no game can reach.
//
// An input whose first byte is 0 is the rest packed first: a change to packed bytes almost always
// breaks the checksum, so this is how changes reach the decoding and the checks behind it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/03_ui_component/c_mainpanel.hpp"
#include "script/03_ui_component/c_mainpanel_save.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {
namespace {

GameDriver* game = nullptr;

[[noreturn]] void finding(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}

void read_the_pages() {
  通用_更新人物装备属性();
  通用_显示人物界面();
  for (int tab = 1; tab <= style_tabs; ++tab) 通用_显示武功界面(styles_of_tab(tab));
  for (const 物品页 page : {物品页::装备, 物品页::丹药, 物品页::剧情}) 通用_显示物品界面(page);
  通用_显示秘籍界面();
  // The sums in effect are what the page of the heroine shows.
  for (const 属性 shown : {属性::力道1, 属性::护体1, 属性::身法1}) {
    const std::int64_t value = 主角()[shown];
    if (value < 0 || value > 1'000'000) finding(fmt::format("{} is {}", name_of(shown), value));
  }
}

}  // namespace
}  // namespace lanchuan

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lanchuan::game = new lanchuan::GameDriver();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lanchuan;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string packed;
  if (!bytes.empty() && bytes.front() == '\0') {
    bytes.remove_prefix(1);
    if (bytes.size() > max_slot_size) return 0;
    packed = compress(bytes);
    bytes = packed;
  }
  // Each input starts from a new game, so that none depends on the one before.
  GF::clearDynamic();
  if (!GF::host().files.write(slot_path(1), bytes)) finding("the slot cannot be written");

  c_mainpanel_save& page = *main_panel().存档界面->component<c_mainpanel_save>();
  page.获取存档信息();
  const SaveSlot slot = read_slot(1);
  if (slot.lv < 0 || slot.lv > 100) finding(fmt::format("the summary shows level {}", slot.lv));
  if (!slot.savedata.is_nothing()) {
    if (!page.loadFile(1)) finding("a slot that reads as sound does not load");
    read_the_pages();
  }
  for (const std::string& error : game->take_errors()) finding("the game failed: " + error);
  return 0;
}
