/*
 * Calls the load functions of the game's script files, grouped by module, and enters the screens
 * by name. Programs, actions and handlers go through the local `load`, which wraps a list of
 * functions in one `GF::require` under the module's name. Loading itself mostly registers things,
 * as the `GF::define_handler` calls in the notify files do; the handlers run later, when they are
 * notified. A provider for the debugger is registered along with the programs.
 */
#include "script/modules.hpp"

#include "framework/runtime.hpp"
#include "framework/store/records.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/02_ui_view/views.hpp"
#include "script/04_program/p_combat.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/attributes.hpp"
#include "script/04_program/p_common/flags.hpp"
#include "script/04_program/p_common/interaction.hpp"
#include "script/04_program/p_common/items.hpp"
#include "script/04_program/p_common/preset_steps.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/04_program/p_common/styles.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "script/04_program/p_init.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"
#include "script/05_anim/a_combat.hpp"
#include "script/05_anim/a_common.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

// A module is a folder, and each file in it has a load function.
void load(std::string_view module, std::initializer_list<void (*)()> files) {
  // The functions run in the order of the list. The lambda holds `files` by reference, and the
  // array behind that list lives only until the caller's statement ends, so the lambda must run
  // inside this call and must not be kept for later.
  GF::require(module, [&] {
    for (const auto load_file : files) load_file();
  });
}

// Every frame of the story sees the game's record and the heroine, so a debugger shows them
// beside its arguments. They are read as they are stored: reading must run no game code.
std::vector<CapturedVariable> story_variables(const CallFrame&) {
  std::vector<CapturedVariable> captured;
  const Value record = GF::QueryName(GameRecord::id);
  // Without a record there is nothing to look into, and the frame simply gets no extra variables.
  // The test must precede `as_table` below.
  if (!record.is_table()) return captured;
  captured.push_back({"游戏数据", record});
  // `raw_get` reads the stored entry without going through metamethods, which could run game code
  // in the middle of a debugger's stop. A record that has no heroine yet is still shown by itself.
  if (const Value heroine = record.as_table()->raw_get("主角"); heroine.is_table()) {
    captured.push_back({"主角", heroine});
  }
  return captured;
}

}  // namespace

// A new script file takes part only once its load function stands in one of these lists; one that
// is left out compiles without complaint, but what it would register is absent. The module names
// are plain strings, which the compiler does not check either.
void load_programs() {
  load("p_common", {load_arithmetic, load_attributes, load_flags, load_interaction, load_items,
                    load_preset_steps, load_screen_programs, load_sound, load_styles, load_texts,
                    load_waiting});
  load("p_combat", {load_battle_flow, load_gauges, load_control_panel, load_enemy_action,
                    load_player_action, load_battle_changes, load_sequence_steps, load_tour_aids});
  load("p_dialogue", {load_lines, load_pager});
  // One load function per place or episode of the story, listed singly so that an added one
  // changes a single line.
  load("p_drama", {load_prologue,
                   load_departure,
                   load_template,
                   load_world_map,
                   load_roadside_master,
                   load_sword_tomb,
                   load_flower_valley,
                   load_ferry,
                   load_xiake_island,
                   load_own_sect,
                   load_summit,
                   load_markers,
                   load_hengyang,
                   load_hengyang_martial_hall,
                   load_hengyang_clinic,
                   load_shaolin_gate,
                   load_shaolin_apprenticeship,
                   load_shaolin_daily_life,
                   load_shaolin_penance,
                   load_wudang_router,
                   load_wudang_apprenticeship,
                   load_wudang_daily_life,
                   load_wudang_expedition,
                   load_wudang_rescue,
                   load_wudang_head,
                   load_xiangyang,
                   load_yue_maiden,
                   load_bamboo_lane,
                   load_xiangyang_yamen,
                   load_xiangyang_brothel,
                   load_hengyang_liu_mansion,
                   load_duet_in_the_woods,
                   load_hengyang_inn,
                   load_five_mountains_merger,
                   load_songshan,
                   load_huashan_router,
                   load_huashan_daily_life,
                   load_huashan_cliff,
                   load_huashan_test_and_end,
                   load_black_cliff,
                   load_ming_mountain_path,
                   load_ming_secret_passage,
                   load_bright_peak,
                   load_ming_headquarters,
                   load_ruined_temple,
                   load_poison_training,
                   load_qingcheng,
                   load_home,
                   load_kunlun,
                   load_kunlun_valley,
                   load_wanjie_valley,
                   load_tianlong_temple,
                   load_juxian_manor,
                   load_changbai,
                   load_escort_agency,
                   load_jade_cave,
                   load_sword_casting_valley});
  load("p_drama_combat", {load_story_battles, load_battle_tour});
  load("p_init", {load_p_init});
  load("p_notification", {load_p_notification});
  load("p_scene", {load_scenario_manager, load_scene_programs});
  // This one does not use `load`, since it registers a callback instead of running a file's load
  // function. `story_variables` is handed over here and called later, with a call frame.
  GF::require("captured_variables", [] { GF::add_capture_provider(story_variables); });
}

// The names with `a_` are actions, those with `n_` the handlers that put programs' notices on the
// screen.
void load_actions_and_handlers() {
  load("a_combat", {load_move_player, load_damage_numbers});
  load("a_common", {load_delayed_event, load_floating_text, load_menu_entrances, load_presets});
  load("n_combat", {load_combat_moves, load_combat_numbers, load_combat_panel, load_combat_screen,
                    load_combat_tour});
  load("n_common", {load_menu_handlers, load_page_handlers});
  load("n_dialogue", {load_n_dialogue});
  load("n_notification", {load_n_notification});
  // The order of these two does not matter: the handler of `场景系统_初始化` in the second notifies
  // `场景系统_清空`, which the first handles, but only when it runs, long after both are registered.
  load("n_scene", {load_scene_composition, load_scene_visibility});
}

// The quoted name is what a screen is registered under. It is typed by hand beside the view, so a
// slip in the string would go unnoticed until something asks for the screen.
void load_screens() {
  GF::define_screen("v_bulletin", v_bulletin);
  GF::define_screen("v_combat", v_combat);
  GF::define_screen("v_dialogue", v_dialogue);
  GF::define_screen("v_game_over", v_game_over);
  GF::define_screen("v_game_start", v_game_start);
  GF::define_screen("v_grocery", v_grocery);
  GF::define_screen("v_info", v_info);
  GF::define_screen("v_mainpanel", v_mainpanel);
  GF::define_screen("v_notification", v_notification);
  GF::define_screen("v_scene", v_scene);
}

}  // namespace lanchuan
