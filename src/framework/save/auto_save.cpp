/*
 * Carries out a requested save, or failing that a verification pass, in a per-frame step; a
 * request itself only stores its data and sets a flag.
 */
#include "framework/save/auto_save.hpp"

#include <utility>

#include "framework/calls/calls.hpp"
#include "framework/events/raising.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_flags.hpp"

namespace lanchuan {
namespace {

bool auto_save_step(std::optional<double> /*time*/, int /*position*/) {
  AutoSave& save = GF::auto_save();
  // Cleared before the save runs, so a request made during it holds for the next frame.
  // `verify_save` stays set meanwhile, and is taken up in a frame without a request.
  if (std::exchange(save.requested, false)) {
    const bool allowed = GF::GetCanSave() && !GF::call("动画是否正在播放").is_true();
    if (allowed && save.save_slot) save.save_slot();
    GF::trig_event("saved");
  } else if (std::exchange(save.verify_save, false) && save.verify_slot) {
    save.verify_slot();
  }
  return false;
}

}  // namespace

void load_gfsave() {
  GF::journal().needLoadEventFile = true;
  GF::update().push_back(auto_save_step);
}

namespace GF {

AutoSave& auto_save() { return state<AutoSave>(); }

void PrepareSave(Value extra_data) {
  auto_save().extra_data = std::move(extra_data);
  auto_save().requested = true;
}

}  // namespace GF
}  // namespace lanchuan
