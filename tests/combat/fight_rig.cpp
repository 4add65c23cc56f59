/*
 * Runs the game until the named control exists and its click forwarder accepts clicks, so that the
 * click is not sent too early.
 */
#include "combat/fight_rig.hpp"

#include "ui/components/c_handle_click.hpp"

namespace lanchuan {

FightRig& FightRig::click_when_usable(const std::string& control, double limit_ms) {
  run_until(
      [&] {
        const NodeRef found = Target(control).find(engine());
        const auto forwarder = found ? found->component<c_handle_click>() : nullptr;
        return forwarder && forwarder->允许点击事件;
      },
      limit_ms);
  click(control);
  return *this;
}

}  // namespace lanchuan
