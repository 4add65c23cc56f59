/*
 * Registers the sample tables, a save configuration and recording callbacks with the framework,
 * then starts a new save on top of them.
 */
#include "support/slot_host.hpp"

#include "framework/actions/actions.hpp"
#include "framework/calls/calls.hpp"
#include "framework/save/global_save.hpp"
#include "framework/save/save_host.hpp"
#include "framework/save/slots.hpp"
#include "support/sample_tables.hpp"

namespace lanchuan {

void SlotHost::install(std::int64_t script, std::int64_t slot) {
  sample::add_tables();
  // The callbacks capture this, so game_mode is read afresh at each call and may be changed after
  // install().
  GF::save_host() = {
      .static_config =
          [] {
            return make_record({{"Version", 3}, {"week_ver", 2}, {"save_o_listp", "o_item"}});
          },
      .gameMode = [this] { return game_mode; },
      .req_save = [this](std::string_view bytes) { uploads.emplace_back(bytes); },
  };
  // Keeps the first argument and upgrades nothing.
  GF::api().add("upgrade", [this](Args given) { return upgrades.push_back(given[0]), Value(); });
  GF::act().add("update_等待所有动画结束", [](Args) { return Value(); });
  GF::Init_GlobalConfig();
  GF::NewSave(script, slot);
}

}  // namespace lanchuan
