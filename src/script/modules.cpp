#include "script/modules.hpp"

#include "framework/runtime.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_init.hpp"
#include "script/04_program/p_notification/floating_text.hpp"
#include "script/04_program/p_scene/status_bar.hpp"
#include "script/05_anim/a_common/delayed_event.hpp"

namespace lanchuan {
namespace {

// A module is a folder, and each file in it has a load function.
void load(std::string_view module, std::initializer_list<void (*)()> files) {
  GF::require(module, [&] {
    for (const auto load_file : files) load_file();
  });
}

}  // namespace

void load_programs() {
  load("p_common", {load_arithmetic, load_attributes, load_flags, load_items, load_sound,
                    load_styles, load_texts, load_waiting});
  load("p_init", {load_p_init});
  load("p_notification", {load_floating_text});
  load("p_scene", {load_status_bar});
}

void load_actions_and_handlers() { load("a_common", {load_delayed_event}); }

}  // namespace lanchuan
