#include "app/boot.hpp"

#include "devtools/git/git_queue.hpp"
#include "devtools/online/online_client.hpp"
#include "framework/engine_access.hpp"
#include "framework/gf.hpp"
#include "framework/store/data_module.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/04_program/p_init.hpp"
#include "script/modules.hpp"
#include "ui/gfview.hpp"
#include "ui/presentation.hpp"

namespace lanchuan {
namespace {

DECLARE_PROGRAM(init, void());

}  // namespace

void gameinit() {
  GF::require("gf", load_gf);
  // The online client's poll and then the git queue's end the per-frame list; both are idle
  // until a host game or a tool uses them.
  GF::require("gfclient", load_gfclient);
  GF::require("gfgit", load_gfgit);
  GF::require("gfview", load_gfview);
  GF::engine().set_screen_size({Config::W, Config::H});
  GF::engine().images().add(plain_image);
  GF::require("data", load_data_modules);
  GF::loadGrid9(GF::DBLoad("o_image"));
  GF::loadFont(GF::DBLoad("o_font"));
  GF::loadFontStyle(GF::DBLoad("o_fontstyle"));
  load_programs();
  load_actions_and_handlers();
  load_screens();
  GF::host().texts.set_recording(true);
  GF::engine().frame_lists().set_default_animation("prepare");
  GF::engine().set_frame_callback(GF::main);
}

void gamestart() {
  GF::define(init, [] { 初始化(); });
  GF::start_program(init);
}

}  // namespace lanchuan
