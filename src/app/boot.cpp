#include "app/boot.hpp"

#include "framework/engine_access.hpp"
#include "framework/gf.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/04_program/p_init.hpp"

namespace lanchuan {
namespace {

DECLARE_PROGRAM(init, void());

}  // namespace

void gameinit() {
  GF::require("gf", load_gf);
  GF::engine().set_screen_size({Config::W, Config::H});
  GF::engine().images().add(plain_image);
  GF::require("data", load_data_modules);
  GF::require("p_init", load_p_init);
  GF::host().texts.set_recording(true);
  GF::engine().frame_lists().set_default_animation("prepare");
  GF::engine().set_frame_callback(GF::main);
}

void gamestart() {
  GF::define(init, [] { 初始化(); });
  GF::start_program(init);
}

}  // namespace lanchuan
