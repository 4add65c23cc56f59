/*
 * Turns input on the battle screen into events. A click ends the battle dialogue if it is showing
 * and otherwise continues; the end of an animation is told apart by the node it ran on; a key
 * counts only if its control accepts clicks. The handlers compare and use the nodes that `init`
 * looks up, so it has to run first.
 */
#include "script/03_ui_component/c_combat.hpp"

#include "framework/events/raising.hpp"
#include "framework/runtime.hpp"
#include "script/01_data/events.hpp"
#include "script/04_program/p_combat.hpp"
#include "ui/components/c_handle_click.hpp"
#include "ui/screens.hpp"

namespace lanchuan {
namespace {

// A missing control, or one without a forwarder, counts as not clickable, so a key for an absent
// slot does nothing.
bool clickable(const NodeRef& control) {
  const auto forwarder = control ? control->component<c_handle_click>() : nullptr;
  return forwarder && forwarder->允许点击事件;
}

}  // namespace

void c_combat::init() {
  战场 = node().child("战场");
  对手状态 = node().child("对手状态");
  我方状态 = node().child("我方状态");
  气槽 = node().child("气槽");
  武功名称 = node().child("武功名称");
  操作面板 = node().child("操作面板");
  伤害数值 = node().child("伤害数值");
  战斗对话 = node().child("战斗对话");
  圆圈 = node().child("圆圈");
  战斗结果 = node().child("战斗结果");

  // These six lie under `战场`, which must therefore be found first.
  对手 = 战场->child("对手");
  我方 = 战场->child("我方");
  对手特效 = 战场->child("对手特效");
  我方特效 = 战场->child("我方特效");
  对手伤害 = 战场->child("对手伤害");
  我方伤害 = 战场->child("我方伤害");

  if (!GF::host().in_editor) node().set_visible(false);
}

void c_combat::click(Node&) {
  if (战斗对话->visible()) {
    GF::trig_event(event::战斗系统_显示战斗对话_结束);
    战斗对话->set_visible(false);
  } else {
    GF::trig_event(event::战斗系统_任意点击继续);
  }
}

void c_combat::onFrameEnd(Node& tar, int) {
  if (&tar == 我方.get()) return GF::trig_event(event::战斗_我方行动完毕);
  if (&tar == 对手.get()) return GF::trig_event(event::战斗_对手行动完毕);
  if (&tar == 战斗结果.get()) return GF::trig_event(event::战斗系统_显示战斗结果完毕);
  // An animation on any other node is over once it has played, so the node is hidden and no event
  // is raised.
  tar.set_visible(false);
}

// Keys 1 to 6 choose the slot of that number, 7 the attack button's art, each only while the
// control could be clicked.
void c_combat::keyDown(Node&, std::string_view info) {
  if (info.empty()) return;
  const int code = static_cast<unsigned char>(info.front());
  if (code >= '1' && code <= '6') {
    // Key '3' gives 3, which both names the node `武功3` and travels with the event; the attack
    // button uses 0.
    const std::int64_t slot = code - '0';
    const NodeRef control = 操作面板->child("选择武功")->find_child("武功" + std::to_string(slot));
    if (clickable(control)) GF::trig_event(event::战斗_操作面板_选择武功, slot);
  } else if (code == '7') {
    if (clickable(操作面板->find_child("按钮_攻击")))
      GF::trig_event(event::战斗_操作面板_选择武功, std::int64_t{0});
  }
}

c_combat& combat_screen() { return GF::screen<c_combat>("v_combat"); }

}  // namespace lanchuan
