#include "app/boot.hpp"

#include "framework/engine_access.hpp"
#include "framework/gf.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/04_program/p_init.hpp"

namespace lanchuan {
namespace {

constexpr Size screen_size{640, 480};

DECLARE_PROGRAM(init, void());

}  // namespace

void gameinit() {
  GF::require("gf", load_gf);
  GF::engine().set_screen_size(screen_size);
  GF::require("data", load_data_modules);
  GF::require("p_init", load_p_init);
  GF::host().texts.set_recording(true);
  GF::engine().set_frame_callback(GF::main);
}

void gamestart() {
  GF::define(init, [] { 初始化(); });
  GF::start_program(init);
}

}  // namespace lanchuan
