// The automatic-save step. It stands first in the frame, where no program is half-way through
// changing the records.
#pragma once

#include <functional>

#include "platform/value/value.hpp"

namespace lanchuan {

struct AutoSave {
  // Set by the slot save system: each acts on the current slot.
  std::function<void()> save_slot;
  std::function<void()> verify_slot;

  bool requested = false;
  // The fields that the request wants in its generation's entry.
  Value extra_data;
  // Asks for a verification pass at the next frame that has no save to make.
  bool verify_save = false;
};

// Adds the step to the per-frame list.
void load_gfsave();

namespace GF {

AutoSave& auto_save();

// Asks for a save at the next frame. The event `saved` follows, whether or not one was allowed.
void PrepareSave(Value extra_data = {});

}  // namespace GF
}  // namespace lanchuan
