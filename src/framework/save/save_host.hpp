// What the slot save system needs from outside the framework. A host game hands in its part; this
// game hands in none, so its saves go through the save page and never through the slots.
//
// The host game also registers the program `upgrade` (called with the playthrough version after
// every restore), the program `动画是否正在播放` (consulted by the automatic save) and the action
// `update_等待所有动画结束` (awaited by the replay after a load).
#pragma once

#include <functional>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

struct SaveHost {
  // The configuration module: a record of `Version` (of the global info), `week_ver` (the
  // playthrough version) and `save_o_listp` (the table whose records outlive a playthrough).
  std::function<Value()> static_config;
  // 1 to 4 once the playthrough has ended.
  std::function<Value()> gameMode;
  // Receives each generation written, compressed, for a host game that keeps a copy elsewhere.
  std::function<void(std::string_view bytes)> req_save;

  // Set by the UI layer when it loads, since the framework cannot reach the screens itself.
  std::function<TableRef()> save_ui;
  std::function<void(TableRef)> load_ui;
};

namespace GF {

SaveHost& save_host();

}  // namespace GF
}  // namespace lanchuan
