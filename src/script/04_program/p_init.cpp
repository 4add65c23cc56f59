#include "script/04_program/p_init.hpp"

#include <fmt/core.h>

#include "framework/gf.hpp"
#include "framework/log/log.hpp"
#include "platform/text/markup.hpp"
#include "script/01_data/resources/backdrops.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/interaction.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

int width_of(char32_t code) { return is_half_width(code) ? 1 : 2; }

// The tip box holds a title and three lines of about thirty letters, the last of which ends under
// the box's arrow. What does not fit of the folder is its beginning, which says least; the log has
// it whole.
std::string where_the_saves_would_go(const std::filesystem::path& folder) {
  constexpr int line_room = 30, lines = 2, arrow = 3;
  constexpr int most = line_room * lines - arrow;
  const std::u32string heading = U"存档位置：";
  std::u32string codes = heading + decode_utf8(folder.string());
  int width = 0;
  for (const char32_t code : codes) width += width_of(code);
  if (width > most) {
    const char32_t mark = U'…';
    std::size_t dropped = heading.size();
    for (width += width_of(mark); width > most; ++dropped) width -= width_of(codes[dropped]);
    codes.replace(heading.size(), dropped - heading.size(), 1, mark);
  }

  std::string shown;
  while (!codes.empty()) {
    std::size_t taken = 0;
    for (int room = line_room; taken < codes.size() && width_of(codes[taken]) <= room; ++taken)
      room -= width_of(codes[taken]);
    shown += encode_utf8(std::u32string_view(codes).substr(0, taken));
    codes.erase(0, taken);
    if (!codes.empty()) shown += "[br]";
  }
  return shown;
}

// Better said now than at the first save, which may come an hour into the game.
void warn_if_saves_cannot_be_written() {
  const std::optional<UnwritableSlots> unwritable = unwritable_slots();
  if (!unwritable) return;
  GF::Log(LogType::ERROR, {fmt::format("no game can be saved in {}: {}",
                                       unwritable->folder.string(), unwritable->reason)});
  通知系统_显示系统提示(
      "存档无法写入，进度将不能保存。[br]" + where_the_saves_would_go(unwritable->folder),
      "无法存档");
}

}  // namespace

void load_p_init() {
  GF::define(初始化, [] {
    运算_初始化随机数();
    场景系统_初始化();
    场景系统_初始化剧本();
    战斗系统_初始化(battlefield::郊野);
    GF::start_program(通用_UI交互响应);
    通用_显示开始菜单();
    warn_if_saves_cannot_be_written();
  });
}

}  // namespace lanchuan
