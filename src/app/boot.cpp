#include "app/boot.hpp"

#include "framework/gf.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/04_program/p_init.hpp"

namespace lanchuan {
namespace {

DECLARE_PROGRAM(init, void());

}  // namespace

void gameinit() {
  GF::require("gf", load_gf);
  GF::require("data", load_data_modules);
  GF::require("p_init", load_p_init);
  GF::host().texts.set_recording(true);
}

void gamestart() {
  GF::define(init, [] { 初始化(); });
  GF::start_program(init);
}

}  // namespace lanchuan
