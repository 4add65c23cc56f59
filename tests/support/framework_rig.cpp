/*
 * Turns plain functions into framework programs and steps them on a clock moved by hand.
 */
#include "support/framework_rig.hpp"

#include "script/01_data/data_modules.hpp"

namespace lanchuan {

FrameworkRig::FrameworkRig() {
  load_gf();
  load_o_misc();
}

StartRef FrameworkRig::start(std::string_view name, std::function<void()> body, CallSite at) {
  GF::api().add(
      name, [body = std::move(body)](Args) { return body(), Value(); }, {}, at);
  return GF::start_program(name, {}, at);
}

void FrameworkRig::frame(double milliseconds) {
  // The clock moves first, so the frame already runs at the new time.
  host.clock.advance(milliseconds);
  GF::main(host.clock.game_time());
}

}  // namespace lanchuan
