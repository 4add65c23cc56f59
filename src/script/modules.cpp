#include "script/modules.hpp"

#include "framework/runtime.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_init.hpp"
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
  load("p_common", {load_arithmetic, load_flags, load_sound, load_texts, load_waiting});
  load("p_init", {load_p_init});
}

void load_actions_and_handlers() { load("a_common", {load_delayed_event}); }

}  // namespace lanchuan
